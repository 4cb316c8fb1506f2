#include "platform/raster/Kernels.h"

#include <immintrin.h>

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

const KernelSet& Choose() {
  const char* asked = std::getenv("ZENTAPLOT_SIMD");
  const bool baseline = asked != nullptr && std::string_view(asked) == kSse2Kernels.name;
  return !baseline && ProcessorHasAvx512() ? kAvx512Kernels : kSse2Kernels;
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
