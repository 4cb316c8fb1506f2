#pragma once
// Private to the platform: the loops that blend glyph coverage into 32-bit pixels, written once per
// instruction set in files of their own and chosen once, at start-up, for the processor. No Qt
// here: the files built with intrinsics include this and Pixel.h alone. A glyph's mask is kept as
// two rows per pixel row: its inverse coverage (twice 255 less the coverage, 2 * (255 - coverage),
// once per channel: the form ScaleByte takes) and its tint (the colour premultiplied by each
// pixel's coverage). Each mask row is padded with pixels of no coverage to a whole block, and a
// block of them comes before the first row, so a kernel may read and write whole blocks where the
// image has room: blending no coverage leaves a pixel as it was.
#include <cstddef>
#include <cstdint>

namespace zp::raster {

// Div255(c * a) for bytes c and a in the form 16-bit lanes work it out cheaply: c spread over
// both bytes of its lane (257 c, what interleaving a pixel's bytes with themselves gives), the high
// half of its product with twice a, halved rounding up. Div255 rounds after scaling by 257 / 65536
// for 1 / 255, and so does this: the two agree for every pair of bytes (Kernels.cpp proves it).
constexpr std::uint32_t ScaleByte(std::uint32_t c, std::uint32_t twiceA) {
  return (((257 * c * twiceA) >> 16) + 1) >> 1;
}

// Pixels a mask row is padded to a multiple of: the widest kernels' register of pixels.
inline constexpr int kBlockWidth = 8;

// A glyph's rows to blend, cut to the image.
struct GlyphRows {
  std::uint32_t* pixels;  // the first pixel of the first row the glyph covers
  std::ptrdiff_t stride;  // bytes from one image row to the next
  const std::uint16_t* inverse;  // the mask's inverse coverage at the glyph's first pixel
  const std::uint32_t* tint;
  std::ptrdiff_t pitch;  // mask pixels from one row to the next
  std::ptrdiff_t rows, width;
  // Pixels from the first that each row may read and write, padding included: at least width.
  std::ptrdiff_t reach;
};

// A glyph over its shadow, which lies dx pixels right and one row down, blended in one pass of
// rows: each pixel takes the shadow's blend, then the glyph's. The glyph and its shadow fit one
// block (width + dx <= kBlockWidth), a whole block from the glyph's left lies inside the image on
// every row from the glyph's first to the shadow's last, and the mask's rows are kBlockWidth pixels
// apart, each starting on a 16-byte boundary as a mask's rows do, the first after a block of
// padding (the shadow's first row reads dx pixels of it).
struct PairRows {
  std::uint32_t* pixels;  // the glyph's top-left pixel
  std::ptrdiff_t stride;
  const std::uint16_t* inverse;
  const std::uint32_t* shadowTint;
  const std::uint32_t* tint;
  std::ptrdiff_t rows, width, dx;
};

struct KernelSet {
  const char* name;
  // Each blends count glyphs in turn: a call per text, not per glyph.
  void (*blendGlyphs)(const GlyphRows* glyphs, int count);
  void (*blendPairs)(const PairRows* pairs, int count);
};

// Every set: sse2, which every x86-64 processor has, then the wider ones this build has.
extern const KernelSet kSse2Kernels;
extern const KernelSet kAvx512Kernels;

// The set in use, chosen at the first call: the widest the processor has, or the one ZENTAPLOT_SIMD
// names ("sse2" or "avx512") where the processor has it. Any other value, and a set the processor
// lacks, is said on standard error with the set taken instead.
const KernelSet& Kernels();
inline const char* KernelSetName() { return Kernels().name; }

// Marks the upper halves of the vector registers unused, where the processor has them. Code outside
// the library (some of Qt's own vector routines among it) may return with them in use; on Intel
// processors every SSE instruction then waits on those halves and merges into them, so all of the
// library's arithmetic, built for sse2, runs slower until something clears them. The picture
// surface calls this as each drawing call begins.
void ClearVectorUpperHalves();

}  // namespace zp::raster
