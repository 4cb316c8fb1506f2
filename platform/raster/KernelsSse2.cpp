// The sse2 kernels: a quad of four pixels at a time, each channel in a 16-bit lane. Every x86-64
// processor has these.
#include <emmintrin.h>

#include "platform/raster/KernelLoops.h"
#include "platform/raster/Kernels.h"
#include "platform/raster/Pixel.h"

namespace zp::raster {

namespace {

// Sixteen bytes of a mask row: a glyph's own rows start on a 16-byte boundary, and quads from them
// stay on one, so its loads fold into the arithmetic; its shadow's, dx pixels on, may start
// anywhere.
template <bool kAligned>
__m128i MaskLoad(const void* at) {
  if constexpr (kAligned) {
    return _mm_load_si128(static_cast<const __m128i*>(at));
  } else {
    return _mm_loadu_si128(static_cast<const __m128i*>(at));
  }
}

// ScaleByte in each 16-bit lane, from channels spread over both bytes of their lanes: two
// operations where Div255's own form takes five.
template <bool kAligned>
__m128i Scale8(__m128i spread, const std::uint16_t* inverse) {
  return _mm_avg_epu16(_mm_mulhi_epu16(spread, MaskLoad<kAligned>(inverse)), _mm_setzero_si128());
}

// A quad blended as Qt's raster engine blends glyphs: each channel scaled by the inverse coverage,
// rounded, and the tint added as a whole pixel (no channel's sum passes 255).
template <bool kAligned = false>
__m128i BlendQuad(__m128i px, const std::uint16_t* inverse, const std::uint32_t* tint) {
  // Interleaving the pixels' bytes with themselves spreads each channel over its lane.
  const __m128i lo = Scale8<kAligned>(_mm_unpacklo_epi8(px, px), inverse);
  const __m128i hi = Scale8<kAligned>(_mm_unpackhi_epi8(px, px), inverse + 8);
  return _mm_add_epi32(_mm_packus_epi16(lo, hi), MaskLoad<kAligned>(tint));
}

__m128i Load(const std::uint32_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
void Store(std::uint32_t* at, __m128i px) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), px); }

// The first kQuads quads of a block, blended with one mask row.
template <int kQuads, bool kAligned>
void BlendBlock(std::uint32_t* row, MaskRow mask) {
  for (int q = 0; q < kQuads; ++q)
    Store(row + 4 * q, BlendQuad<kAligned>(Load(row + 4 * q), mask.inverse + 16 * q, mask.tint + 4 * q));
}

// A glyph whose every row is kQuads whole quads, from mask rows where they start.
template <int kQuads>
void BlendGlyphQuads(const GlyphRows& r) {
  std::uint32_t* row = r.pixels;
  MaskRow mask{r.inverse, r.tint};
  for (std::ptrdiff_t y = 0; y < r.rows;
       ++y, row = RowAt(row, r.stride, 1), mask.inverse += 4 * r.pitch, mask.tint += r.pitch)
    BlendBlock<kQuads, true>(row, mask);
}

void BlendGlyph(const GlyphRows& r) {
  // Whole quads as far as the row may be read; the pixels after them one at a time.
  const std::ptrdiff_t rounded = (r.width + 3) / 4 * 4;
  const std::ptrdiff_t inQuads = rounded <= r.reach ? rounded : r.width / 4 * 4;
  // A glyph the picture does not cut from the left reads its mask rows from their aligned starts: a
  // label's digits are one or two quads wide.
  const bool aligned =
      ((reinterpret_cast<std::uintptr_t>(r.inverse) | reinterpret_cast<std::uintptr_t>(r.tint)) & 15) == 0;
  if (aligned && inQuads == rounded && inQuads == 4) return BlendGlyphQuads<1>(r);
  if (aligned && inQuads == rounded && inQuads == 8) return BlendGlyphQuads<2>(r);
  for (std::ptrdiff_t y = 0; y < r.rows; ++y) {
    std::uint32_t* row = RowAt(r.pixels, r.stride, y);
    const std::uint16_t* inverse = r.inverse + 4 * y * r.pitch;
    const std::uint32_t* tint = r.tint + y * r.pitch;
    for (std::ptrdiff_t x = 0; x < inQuads; x += 4) Store(row + x, BlendQuad(Load(row + x), inverse + 4 * x, tint + x));
    for (std::ptrdiff_t x = inQuads; x < r.width; ++x) row[x] = tint[x] + ByteMul(row[x], inverse[4 * x] / 2);
  }
}

// kQuads is 1 where the glyph and its shadow lie within the block's first quad: the quad after them
// would blend padding of no coverage alone.
template <int kQuads>
void BlendPairQuads(const PairRows& r) {
  WalkPairRows(
      r,
      [](std::uint32_t* row, MaskRow mask, auto aligned) { BlendBlock<kQuads, decltype(aligned)::value>(row, mask); },
      [](std::uint32_t* row, MaskRow shadow, MaskRow glyph) {
        // Each quad the shadow's blend, then the glyph's; the quads are independent chains.
        for (int q = 0; q < kQuads; ++q) {
          std::uint32_t* at = row + 4 * q;
          const __m128i shadowed = BlendQuad(Load(at), shadow.inverse + 16 * q, shadow.tint + 4 * q);
          Store(at, BlendQuad<true>(shadowed, glyph.inverse + 16 * q, glyph.tint + 4 * q));
        }
      });
}

void BlendPair(const PairRows& r) {
  if (r.width + r.dx <= 4) {
    BlendPairQuads<1>(r);
  } else {
    BlendPairQuads<2>(r);
  }
}

}  // namespace

const KernelSet kSse2Kernels{"sse2", BlendEach<BlendGlyph, GlyphRows>, BlendEach<BlendPair, PairRows>};

}  // namespace zp::raster
