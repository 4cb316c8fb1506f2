#include "platform/raster/Kernels.h"

#include <immintrin.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/raster/Pixel.h"

namespace zp::raster {

namespace {

// Every kernel scales channels by ScaleByte in place of Div255: they must agree on every pair.
constexpr bool ScaleByteIsDiv255() {
  for (std::uint32_t c = 0; c < 256; ++c) {
    for (std::uint32_t a = 0; a < 256; ++a)
      if (ScaleByte(c, 2 * a) != Div255(c * a)) return false;
  }
  return true;
}
static_assert(ScaleByteIsDiv255());

bool ProcessorHasAvx512() {
  __builtin_cpu_init();  // may run before the runtime's own start-up
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
}

// The widest set the processor has, unless ZENTAPLOT_SIMD names another it has. A name that is no
// set, or a set the processor lacks, is said once on standard error with the set used instead: a
// benchmark or a test run under the wrong kernels must not look like one under the right ones.
const KernelSet& Choose() {
  const bool wide = ProcessorHasAvx512();
  const KernelSet& best = wide ? kAvx512Kernels : kSse2Kernels;
  const char* asked = std::getenv("ZENTAPLOT_SIMD");
  if (asked == nullptr) return best;
  const std::string_view name(asked);
  if (name == kSse2Kernels.name) return kSse2Kernels;
  if (name == kAvx512Kernels.name && wide) return kAvx512Kernels;
  const char* why = name == kAvx512Kernels.name ? "is not on this processor" : "is not a kernel set (sse2, avx512)";
  std::fprintf(stderr, "ZENTAPLOT_SIMD=\"%s\" %s; using %s\n", asked, why, best.name);
  return best;
}

}  // namespace

const KernelSet& Kernels() {
  static const KernelSet& chosen = Choose();
  return chosen;
}

namespace {
// Built for AVX alone: the rest of the library must run on processors without it.
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }
}  // namespace

void ClearVectorUpperHalves() {
  if (__builtin_cpu_supports("avx")) ZeroUpper();
}

}  // namespace zp::raster
