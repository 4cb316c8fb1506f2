// The kernels for processors with 512-bit instructions (AVX-512 F, BW and VL; this file alone is
// built for them): a block of eight pixels at a time, a channel in each 16-bit lane of one
// register. A label's glyph row is a single block, and masked loads and stores take just the pixels
// a glyph covers however the image cuts it.
#include <immintrin.h>

#include "platform/raster/KernelLoops.h"
#include "platform/raster/Kernels.h"

namespace zp::raster {

namespace {

// The first n of a block's pixels, and their channels.
__mmask8 Pixels(std::ptrdiff_t n) { return static_cast<__mmask8>((1u << n) - 1); }
__mmask32 Channels(std::ptrdiff_t n) { return static_cast<__mmask32>(n == kBlockWidth ? ~0u : (1u << 4 * n) - 1); }

// The first n of a block's channels blended with a mask row, in 16-bit lanes; the others take no
// coverage. ScaleByte on each channel, spread over both bytes of its lane.
__m512i Blend8(__m512i channels, MaskRow mask, std::ptrdiff_t n) {
  const __m512i spread = _mm512_mullo_epi16(channels, _mm512_set1_epi16(257));
  const __m512i scaled = _mm512_avg_epu16(
      _mm512_mulhi_epu16(spread, _mm512_mask_loadu_epi16(_mm512_set1_epi16(2 * 255), Channels(n), mask.inverse)),
      _mm512_setzero_si512());
  return _mm512_add_epi16(scaled, _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi32(Pixels(n), mask.tint)));
}

__m512i Load(const std::uint32_t* row, std::ptrdiff_t n) {
  return _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi32(Pixels(n), row));
}
void Store(std::uint32_t* row, std::ptrdiff_t n, __m512i channels) {
  // Narrowed under a full mask: the plain form leaves its upper half undefined.
  _mm256_mask_storeu_epi32(row, Pixels(n), _mm512_maskz_cvtepi16_epi8(~__mmask32{0}, channels));
}

void BlendGlyph(const GlyphRows& r) {
  for (std::ptrdiff_t x = 0; x < r.width; x += kBlockWidth) {
    // A whole block where the row may be read that far; else just the glyph's pixels. (No library
    // templates here: one built for this set might be linked in for every caller.)
    const std::ptrdiff_t n = x + kBlockWidth <= r.reach ? kBlockWidth : r.width - x;
    for (std::ptrdiff_t y = 0; y < r.rows; ++y) {
      std::uint32_t* at = RowAt(r.pixels, r.stride, y) + x;
      const std::ptrdiff_t m = y * r.pitch + x;
      Store(at, n, Blend8(Load(at, n), {r.inverse + 4 * m, r.tint + m}, n));
    }
  }
}

void BlendPair(const PairRows& r) {
  WalkPairRows(
      r,
      [](std::uint32_t* row, MaskRow mask, auto) {
        Store(row, kBlockWidth, Blend8(Load(row, kBlockWidth), mask, kBlockWidth));
      },
      [](std::uint32_t* row, MaskRow shadow, MaskRow glyph) {
        Store(row, kBlockWidth, Blend8(Blend8(Load(row, kBlockWidth), shadow, kBlockWidth), glyph, kBlockWidth));
      });
}

}  // namespace

const KernelSet kAvx512Kernels{"avx512", BlendEach<BlendGlyph, GlyphRows>, BlendEach<BlendPair, PairRows>};

}  // namespace zp::raster
