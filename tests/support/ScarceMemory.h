#pragma once
// Pictures too large to make, without a test ever holding their memory: the memory the system
// can spare, read on its own here, tells which sizes are out of reach on this machine, and a
// limit on the address space makes the system refuse an allocation of a modest size.
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Types.h"

namespace zp::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// What the user reads when a picture of width x height pixels could not be made.
inline String NotEnoughMemory(Integer width, Integer height) {
  return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels could not be made, because there was not enough memory";
}

// What the user reads when a picture of width x height pixels is wider or higher than any
// picture can be, whatever the memory.
inline String BeyondTheLargestPicture(Integer width, Integer height) {
  return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels could not be made, because a picture can be at most 1048576 pixels wide and 1048576 pixels high";
}

// Available memory and free swap, in bytes, as the kernel reports them; 0 when it does not.
inline std::uint64_t SpareMemory() {
  std::uint64_t total = 0;
  if (std::FILE* info = std::fopen("/proc/meminfo", "re")) {
    char line[256];
    while (std::fgets(line, sizeof line, info) != nullptr) {
      unsigned long long kib = 0;
      if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1 || std::sscanf(line, "SwapFree: %llu kB", &kib) == 1)
        total += kib * 1024;
    }
    std::fclose(info);
  }
  return total;
}

// Whether this machine could spare the pixels of a 32-bit picture of that size: a test that
// relies on the size being out of reach cannot run where it is not.
inline bool CouldHold(Integer width, Integer height) {
  const std::uint64_t bytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
  const std::uint64_t spare = SpareMemory();
  return spare == 0 || bytes <= spare;
}

// While this lives, the process may map only a little more than it has mapped now, so an
// allocation of a few hundred megabytes fails as it does where memory runs out. The address
// sanitizer reserves far more address space than it maps, so it cannot run under such a limit.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(std::uint64_t headroom) {
    getrlimit(RLIMIT_AS, &old_);
    std::uint64_t mapped = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
      char line[256];
      unsigned long long kib = 0;
      while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmSize: %llu kB", &kib) == 1) mapped = kib * 1024;
      std::fclose(status);
    }
    rlimit limited = old_;
    limited.rlim_cur = static_cast<rlim_t>(mapped + headroom);
    set_ = mapped != 0 && setrlimit(RLIMIT_AS, &limited) == 0;
  }
  ~AddressSpaceLimit() {
    if (set_) setrlimit(RLIMIT_AS, &old_);
  }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

  bool Set() const { return set_; }

 private:
  rlimit old_{};
  bool set_ = false;
};

}  // namespace zp::test
