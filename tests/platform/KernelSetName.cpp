// Prints the name of the blend kernels this process draws with, chosen as every drawing program
// chooses them (from the processor and ZENTAPLOT_SIMD): a fresh process for each choice.
#include <cstdio>

#include "platform/raster/Kernels.h"

int main() {
  std::printf("%s\n", zp::raster::KernelSetName());
  // Asked again: what the choice says on standard error, it says once.
  std::printf("%s\n", zp::raster::KernelSetName());
  return 0;
}
