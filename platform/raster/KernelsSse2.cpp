// The baseline's kernels: four pixels at a step, each channel in a 16-bit lane. Every x86-64
// processor has these.
#include <emmintrin.h>

#include "platform/raster/Kernels.h"
#include "platform/raster/Pixel.h"

namespace zp::raster {

namespace {

// Sixteen bytes of a mask row: a glyph's own rows start on a 16-byte boundary, and blocks of four
// pixels from them stay on one, so its loads fold into the arithmetic; its shadow's, dx pixels
// on, may start anywhere.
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
__m128i Scale8(__m128i spread, const std::uint16_t* keep) {
  return _mm_avg_epu16(_mm_mulhi_epu16(spread, MaskLoad<kAligned>(keep)), _mm_setzero_si128());
}

// Four pixels blended as Qt's raster engine blends glyphs: each channel scaled by the inverse
// coverage, rounded, and the tint added as a whole pixel (no channel's sum passes 255).
template <bool kAligned = false>
__m128i Blend4(__m128i px, const std::uint16_t* keep, const std::uint32_t* tint) {
  // Interleaving the pixels' bytes with themselves spreads each channel over its lane.
  const __m128i lo = Scale8<kAligned>(_mm_unpacklo_epi8(px, px), keep);
  const __m128i hi = Scale8<kAligned>(_mm_unpackhi_epi8(px, px), keep + 8);
  return _mm_add_epi32(_mm_packus_epi16(lo, hi), MaskLoad<kAligned>(tint));
}

std::uint32_t* Row(std::uint32_t* first, std::ptrdiff_t stride, std::ptrdiff_t y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(first) + y * stride);
}

__m128i Load(const std::uint32_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
void Store(std::uint32_t* at, __m128i px) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), px); }

// The first kBlocks blocks of four of a step, blended with the mask row at keep and tint.
template <int kBlocks, bool kAligned>
void BlendStep(std::uint32_t* row, const std::uint16_t* keep, const std::uint32_t* tint) {
  for (int b = 0; b < kBlocks; ++b)
    Store(row + 4 * b, Blend4<kAligned>(Load(row + 4 * b), keep + 16 * b, tint + 4 * b));
}

// A glyph whose every row is kBlocks whole blocks, from mask rows where they start.
template <int kBlocks>
void BlendGlyphBlocks(const GlyphRows& r) {
  std::uint32_t* row = r.pixels;
  const std::uint16_t* keep = r.keep;
  const std::uint32_t* tint = r.tint;
  for (std::ptrdiff_t y = 0; y < r.rows; ++y, row = Row(row, r.stride, 1), keep += 4 * r.pitch, tint += r.pitch)
    BlendStep<kBlocks, true>(row, keep, tint);
}

void BlendGlyph(const GlyphRows& r) {
  // Whole steps as far as the row may be read; the pixels after them one at a time.
  const std::ptrdiff_t rounded = (r.width + 3) / 4 * 4;
  const std::ptrdiff_t steps = rounded <= r.reach ? rounded : r.width / 4 * 4;
  // A glyph the picture does not cut from the left reads its mask rows from their aligned
  // starts: a label's digits are one or two blocks wide.
  const bool aligned = ((reinterpret_cast<std::uintptr_t>(r.keep) | reinterpret_cast<std::uintptr_t>(r.tint)) & 15) == 0;
  if (aligned && steps == rounded && steps == 4) return BlendGlyphBlocks<1>(r);
  if (aligned && steps == rounded && steps == 8) return BlendGlyphBlocks<2>(r);
  for (std::ptrdiff_t y = 0; y < r.rows; ++y) {
    std::uint32_t* row = Row(r.pixels, r.stride, y);
    const std::uint16_t* keep = r.keep + 4 * y * r.pitch;
    const std::uint32_t* tint = r.tint + y * r.pitch;
    for (std::ptrdiff_t x = 0; x < steps; x += 4) Store(row + x, Blend4(Load(row + x), keep + 4 * x, tint + x));
    for (std::ptrdiff_t x = steps; x < r.width; ++x) row[x] = tint[x] + ByteMul(row[x], keep[4 * x] / 2);
  }
}

// kBlocks is 1 where the glyph and its shadow lie within the step's first four pixels: the block
// after them would blend padding of no coverage alone.
template <int kBlocks>
void BlendPairBlocks(const PairRows& r) {
  // A whole step at each row, as the wider kernels take it: the glyph's first row alone, each row
  // after over the shadow's row above it (dx pixels on, its first pixels reading the padding before),
  // and the shadow's last row alone. Where neither reaches, a block reads padding of no coverage,
  // which leaves its pixels as they were. The fields are read once: the compiler cannot tell the
  // pixels written from them.
  const std::ptrdiff_t rows = r.rows, stride = r.stride;
  std::uint32_t* row = r.pixels;
  const std::uint16_t* keep = r.keep;
  const std::uint32_t* tint = r.tint;
  const std::uint16_t* shadowKeep = keep - 4 * r.dx;
  const std::uint32_t* shadowTint = r.shadowTint - r.dx;
  BlendStep<kBlocks, true>(row, keep, tint);
  for (std::ptrdiff_t y = 1; y < rows; ++y) {
    row = Row(row, stride, 1);
    keep += 4 * kStep, tint += kStep;
    // Each block the shadow's blend, then the glyph's; the blocks are independent chains.
    for (int b = 0; b < kBlocks; ++b) {
      std::uint32_t* at = row + 4 * b;
      const __m128i shadowed = Blend4(Load(at), shadowKeep + 16 * b, shadowTint + 4 * b);
      Store(at, Blend4<true>(shadowed, keep + 16 * b, tint + 4 * b));
    }
    shadowKeep += 4 * kStep, shadowTint += kStep;
  }
  BlendStep<kBlocks, false>(Row(row, stride, 1), shadowKeep, shadowTint);
}

void BlendPair(const PairRows& r) {
  if (r.width + r.dx <= 4) {
    BlendPairBlocks<1>(r);
  } else {
    BlendPairBlocks<2>(r);
  }
}

void BlendGlyphs(const GlyphRows* glyphs, int count) {
  for (int i = 0; i < count; ++i) BlendGlyph(glyphs[i]);
}

void BlendPairs(const PairRows* pairs, int count) {
  for (int i = 0; i < count; ++i) BlendPair(pairs[i]);
}

}  // namespace

const KernelSet kSse2Kernels{"sse2", BlendGlyphs, BlendPairs};

}  // namespace zp::raster
