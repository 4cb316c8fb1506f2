// The kernels for processors with 512-bit instructions (AVX-512 F, BW and VL; this file alone is
// built for them): eight pixels at a step, a channel in each 16-bit lane of one register. A label's
// glyph row is a single step, and masked loads and stores take just the pixels a glyph covers
// however the image cuts it.
#include <immintrin.h>

#include "platform/raster/Kernels.h"

namespace zp::raster {

namespace {

// The first n of a step's pixels, and their channels.
__mmask8 Pixels(std::ptrdiff_t n) { return static_cast<__mmask8>((1u << n) - 1); }
__mmask32 Channels(std::ptrdiff_t n) { return static_cast<__mmask32>(n == kStep ? ~0u : (1u << 4 * n) - 1); }

// The first n of eight pixels' channels blended with a mask row's share kept and tint, in 16-bit
// lanes; the others take no coverage. ScaleByte on each channel, spread over both bytes of its lane.
__m512i Blend8(__m512i channels, const std::uint16_t* keep, const std::uint32_t* tint, std::ptrdiff_t n) {
  const __m512i spread = _mm512_mullo_epi16(channels, _mm512_set1_epi16(257));
  const __m512i kept = _mm512_avg_epu16(
      _mm512_mulhi_epu16(spread, _mm512_mask_loadu_epi16(_mm512_set1_epi16(2 * 255), Channels(n), keep)),
      _mm512_setzero_si512());
  return _mm512_add_epi16(kept, _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi32(Pixels(n), tint)));
}

__m512i Load(const std::uint32_t* row, std::ptrdiff_t n) {
  return _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi32(Pixels(n), row));
}
void Store(std::uint32_t* row, std::ptrdiff_t n, __m512i channels) {
  // Narrowed under a full mask: the plain form leaves its upper half undefined.
  _mm256_mask_storeu_epi32(row, Pixels(n), _mm512_maskz_cvtepi16_epi8(~__mmask32{0}, channels));
}

std::uint32_t* Row(std::uint32_t* first, std::ptrdiff_t stride, std::ptrdiff_t y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(first) + y * stride);
}

void BlendGlyph(const GlyphRows& r) {
  for (std::ptrdiff_t x = 0; x < r.width; x += kStep) {
    // A whole step where the row may be read that far; else just the glyph's pixels. (No library
    // templates here: one built for this set might be linked in for every caller.)
    const std::ptrdiff_t n = x + kStep <= r.reach ? kStep : r.width - x;
    for (std::ptrdiff_t y = 0; y < r.rows; ++y) {
      std::uint32_t* at = Row(r.pixels, r.stride, y) + x;
      const std::ptrdiff_t m = y * r.pitch + x;
      Store(at, n, Blend8(Load(at, n), r.keep + 4 * m, r.tint + m, n));
    }
  }
}

void BlendPair(const PairRows& r) {
  // As the baseline's, a whole step at once; the fields read once, as there.
  const std::ptrdiff_t rows = r.rows, stride = r.stride;
  std::uint32_t* row = r.pixels;
  const std::uint16_t* keep = r.keep;
  const std::uint32_t* tint = r.tint;
  const std::uint16_t* shadowKeep = keep - 4 * r.dx;
  const std::uint32_t* shadowTint = r.shadowTint - r.dx;
  Store(row, kStep, Blend8(Load(row, kStep), keep, tint, kStep));
  for (std::ptrdiff_t y = 1; y < rows; ++y) {
    row = Row(row, stride, 1);
    keep += 4 * kStep, tint += kStep;
    Store(row, kStep,
          Blend8(Blend8(Load(row, kStep), shadowKeep, shadowTint, kStep), keep, tint, kStep));
    shadowKeep += 4 * kStep, shadowTint += kStep;
  }
  row = Row(row, stride, 1);
  Store(row, kStep, Blend8(Load(row, kStep), shadowKeep, shadowTint, kStep));
}

void BlendGlyphs(const GlyphRows* glyphs, int count) {
  for (int i = 0; i < count; ++i) BlendGlyph(glyphs[i]);
}

void BlendPairs(const PairRows* pairs, int count) {
  for (int i = 0; i < count; ++i) BlendPair(pairs[i]);
}

}  // namespace

const KernelSet kAvx512Kernels{"avx512", BlendGlyphs, BlendPairs};

}  // namespace zp::raster
