#pragma once
// The file calls of a save or a PDF printout, one of them failing with a chosen errno, the way
// a full disk, a quota or a read-only file system makes it fail.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <string>

#include "platform/detail/PngWriter.h"
#include "support/Seams.h"

namespace zp::test {

// Fails the named call with error. A failing write first writes half of what it was given, as
// a disk that fills up part of the way does. Every other call does its work and then leaves
// errno as a later call would (ENOENT), so a reason read late is caught.
inline detail::FileCalls Failing(const String& call, int error) {
  detail::FileCalls calls;
  calls.open = [=](const char* path, int flags, unsigned mode) {
    if (call == "open") return errno = error, -1;
    const int fd = ::open(path, flags, static_cast<mode_t>(mode));
    const int kept = errno;
    errno = fd < 0 ? kept : ENOENT;
    return fd;
  };
  calls.write = [=](int fd, const void* data, std::size_t size) -> long {
    if (call != "write") return static_cast<long>(::write(fd, data, size));
    if (size > 1) {
      const auto half = ::write(fd, data, size / 2);
      if (half > 0) return static_cast<long>(half);
    }
    return errno = error, -1;
  };
  calls.close = [=](int fd) {
    const int closed = ::close(fd);
    if (call == "close") return errno = error, -1;
    errno = ENOENT;
    return closed;
  };
  calls.rename = [=](const char* from, const char* to) {
    if (call == "rename") return errno = error, -1;
    return std::rename(from, to);
  };
  calls.unlink = [=](const char* path) {
    const int removed = ::unlink(path);
    errno = ENOENT;
    return removed;
  };
  calls.mkdir = [=](const char* path, unsigned mode) {
    if (call == "mkdir") return errno = error, -1;
    return ::mkdir(path, static_cast<mode_t>(mode));
  };
  return calls;
}

// The calls of Failing(call, error) in place while this lives.
class FailingFileCalls {
 public:
  FailingFileCalls(const String& call, int error) : seam_(Failing(call, error)) {}

 private:
  Seam<detail::FileCalls, &detail::SetFileCalls> seam_;
};

// The C library words its reasons untranslated while this lives, so tests can compare them.
class UntranslatedReasons {
 public:
  UntranslatedReasons() : old_(std::setlocale(LC_MESSAGES, nullptr)) { std::setlocale(LC_MESSAGES, "C"); }
  ~UntranslatedReasons() { std::setlocale(LC_MESSAGES, old_.c_str()); }
  UntranslatedReasons(const UntranslatedReasons&) = delete;
  UntranslatedReasons& operator=(const UntranslatedReasons&) = delete;

 private:
  std::string old_;
};

}  // namespace zp::test
