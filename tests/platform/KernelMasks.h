#pragma once
// Glyph masks laid out as the blend kernels read them, and the kernel sets this processor runs: for
// the tests that call the kernels straight.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/Kernels.h"
#include "platform/raster/Pixel.h"

namespace zp::test {

// The kernel sets this processor runs: sse2 always.
inline std::vector<const raster::KernelSet*> RunnableKernelSets() {
  std::vector<const raster::KernelSet*> sets{&raster::kSse2Kernels};
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl"))
    sets.push_back(&raster::kAvx512Kernels);
  return sets;
}

// A mask laid out as the kernels read it (Kernels.h), from its coverage and one colour's tint.
struct TestMask {
  TestMask(int width, int height, const std::vector<std::uint8_t>& coverage, std::uint32_t color)
      : pitch((width + raster::kBlockWidth - 1) / raster::kBlockWidth * raster::kBlockWidth),
        inverse(4 * static_cast<std::size_t>(pitch * (height + 1)), 2 * 255),
        tint(static_cast<std::size_t>(pitch * (height + 1)), 0) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint8_t a = coverage[static_cast<std::size_t>(y * width + x)];
        const std::size_t at = static_cast<std::size_t>(raster::kBlockWidth + y * pitch + x);
        for (std::size_t k = 0; k < 4; ++k) inverse[4 * at + k] = static_cast<std::uint16_t>(2 * (255 - a));
        tint[at] = raster::ByteMul(color, a);
      }
    }
  }
  const std::uint16_t* Inverse() const { return inverse.data() + 4 * raster::kBlockWidth; }
  const std::uint32_t* Tint() const { return tint.data() + raster::kBlockWidth; }
  // The mask's first rows and pixels blended at pixels, picture rows stride bytes apart, each row
  // read as far as reach.
  raster::GlyphRows Glyph(std::uint32_t* pixels, std::ptrdiff_t stride, std::ptrdiff_t rows, std::ptrdiff_t width,
                          std::ptrdiff_t reach) const {
    return {.pixels = pixels,
            .stride = stride,
            .inverse = Inverse(),
            .tint = Tint(),
            .pitch = pitch,
            .rows = rows,
            .width = width,
            .reach = reach};
  }
  // The same over the shadow's tint of this mask, dx pixels right and a row down.
  raster::PairRows Pair(std::uint32_t* pixels, std::ptrdiff_t stride, const TestMask& shadow, std::ptrdiff_t rows,
                        std::ptrdiff_t width, std::ptrdiff_t dx) const {
    return {.pixels = pixels,
            .stride = stride,
            .inverse = Inverse(),
            .shadowTint = shadow.Tint(),
            .tint = Tint(),
            .rows = rows,
            .width = width,
            .dx = dx};
  }
  int pitch;
  std::vector<std::uint16_t> inverse;
  std::vector<std::uint32_t> tint;
};

// Qt's glyph blend of one pixel, written plainly.
inline std::uint32_t Blended(std::uint32_t pixel, std::uint8_t coverage, std::uint32_t color) {
  return raster::ByteMul(color, coverage) + raster::ByteMul(pixel, 255u - coverage);
}

}  // namespace zp::test
