// The baseline's kernels: four pixels at a step, each channel in a 16-bit lane. Every x86-64
// processor has these.
#include <emmintrin.h>

#include "platform/raster/Kernels.h"
#include "platform/raster/Pixel.h"

namespace zp::raster {

namespace {

// Div255 in each 16-bit lane: the products and their rounding stay below 2^16.
__m128i Div255x8(__m128i t) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(128)), 8);
}

// Four pixels blended as Qt's raster engine blends glyphs: each channel scaled by the inverse
// coverage, rounded, and the tint added as a whole pixel (no channel's sum passes 255).
__m128i Blend4(__m128i px, const std::uint16_t* inverse, const std::uint32_t* tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo =
      _mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(inverse)));
  const __m128i hi =
      _mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(inverse + 8)));
  return _mm_add_epi32(_mm_packus_epi16(Div255x8(lo), Div255x8(hi)),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(tint)));
}

std::uint32_t* Row(std::uint32_t* first, std::ptrdiff_t stride, std::ptrdiff_t y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(first) + y * stride);
}

void BlendGlyph(const GlyphRows& r) {
  // Whole steps as far as the row may be read; the pixels after them one at a time.
  const std::ptrdiff_t rounded = (r.width + 3) / 4 * 4;
  const std::ptrdiff_t steps = rounded <= r.reach ? rounded : r.width / 4 * 4;
  for (std::ptrdiff_t y = 0; y < r.rows; ++y) {
    std::uint32_t* row = Row(r.pixels, r.stride, y);
    const std::uint16_t* inverse = r.inverse + 4 * y * r.pitch;
    const std::uint32_t* tint = r.tint + y * r.pitch;
    for (std::ptrdiff_t x = 0; x < steps; x += 4) {
      auto* at = reinterpret_cast<__m128i*>(row + x);
      _mm_storeu_si128(at, Blend4(_mm_loadu_si128(at), inverse + 4 * x, tint + x));
    }
    for (std::ptrdiff_t x = steps; x < r.width; ++x) row[x] = tint[x] + ByteMul(row[x], inverse[4 * x]);
  }
}

void BlendPair(const PairRows& r) {
  // Each block of four pixels the pair covers, with just the blends that reach it: the glyph's
  // first row alone, each row after over the shadow's row above it (dx pixels on, its first pixels
  // reading the padding before), and the shadow's last row alone.
  for (std::ptrdiff_t x = 0; x < r.width + r.dx; x += 4) {
    const bool glyph = x < r.width;
    const bool shadow = x + 4 > r.dx;
    for (std::ptrdiff_t y = 0; y <= r.rows; ++y) {
      auto* at = reinterpret_cast<__m128i*>(Row(r.pixels, r.stride, y) + x);
      const std::ptrdiff_t under = (y - 1) * kStep - r.dx + x, over = y * kStep + x;
      __m128i px = _mm_loadu_si128(at);
      if (shadow && y > 0) px = Blend4(px, r.inverse + 4 * under, r.shadowTint + under);
      if (glyph && y < r.rows) px = Blend4(px, r.inverse + 4 * over, r.tint + over);
      _mm_storeu_si128(at, px);
    }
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
