#include "platform/raster/Kernels.h"

#include <cstdlib>
#include <string_view>

namespace zp::raster {

namespace {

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

}  // namespace zp::raster
