// Runs a test program with the blend kernels of one instruction set:
//   kernel_set_run SET PROGRAM [ARGUMENTS...]
// Where the processor lacks the set it says so and ends with 77, which the test runner takes for a
// skip; the sse2 set is always there, so asking for it and getting another is a failure.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/raster/Kernels.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SET PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const char* set = argv[1];
  setenv("ZENTAPLOT_SIMD", set, 1);
  const char* chosen = zp::raster::KernelSetName();
  if (std::strcmp(chosen, set) != 0) {
    const bool everywhere = std::strcmp(set, zp::raster::kSse2Kernels.name) == 0;
    std::fprintf(stderr, "%s: asked for the %s kernels, got %s%s\n", argv[0], set, chosen,
                 everywhere ? "" : ": this processor lacks them, skipped");
    return everywhere ? 1 : 77;
  }
  std::printf("kernels: %s\n", chosen);
  std::fflush(stdout);
  execv(argv[2], argv + 2);
  std::perror(argv[2]);
  return 1;
}
