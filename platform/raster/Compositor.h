#pragma once
// Private to the platform: the one place where shapes write pixels. Coverage arrives as spans,
// pixels side by side on one row; the compositor fills a span the colour covers wholly and blends
// the colour over the others by their coverage, source-over, into premultiplied or plain pixels.
#include <QRgb>
#include <algorithm>
#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/raster/Pixel.h"

namespace zp::raster {

// Rows of 32-bit pixels, 0xAARRGGBB in native byte order.
struct PixelRows {
  unsigned char* bits = nullptr;
  std::ptrdiff_t stride = 0;  // bytes from one row to the next
  int width = 0, height = 0;
  bool premultiplied = true;  // false: colour channels are not scaled by the pixel's alpha

  std::uint32_t* Row(std::ptrdiff_t y) const { return reinterpret_cast<std::uint32_t*>(bits + y * stride); }
  std::uint32_t* Next(std::uint32_t* row) const {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(row) + stride);
  }
};

// Pixels [x0, x1) of row y, each covered coverage / 255 (opacity included), or each by its own
// entry of covers when that is set.
struct Span {
  int y = 0, x0 = 0, x1 = 0;
  std::uint32_t coverage = 255;
  const std::uint8_t* covers = nullptr;
};

// An opaque colour premultiplied by every coverage level: a blend's first term, looked up.
struct Ramp {
  std::uint32_t source = 0;
  std::array<std::uint32_t, 256> byCoverage{};
};

// The ramps of the two colours used last: a line chart draws its segments in pairs, shadow and
// line, and a pie's slices change colour each time, where one table per slice would cost more than
// the slice.
class RampCache {
 public:
  const Ramp& For(std::uint32_t source);

 private:
  std::array<Ramp, 2> ramps_{};
  std::array<bool, 2> filled_{};
  std::size_t next_ = 0;
};

// The coverages of a steep line's two shaded pixels on one row, left and right (0 to 255).
using ShadePair = std::int32_t __attribute__((vector_size(8)));
// Two rows' shades: the first row's left and right, then the second's.
using ShadeQuad = std::int32_t __attribute__((vector_size(16)));

// What hands a steep line's shades to the compositor, row after row: shades() gives the next row's
// pair and steps down a row; shades.Two() the next two rows' at once.
template <class S>
concept SteepShades = std::copyable<S> && requires(S shades) {
  { shades() } -> std::same_as<ShadePair>;
  { shades.Two() } -> std::same_as<ShadeQuad>;
};

class Compositor {
 public:
  // Writes only spans of full or no coverage, which it asserts: blending needs the colour's ramp.
  Compositor(const PixelRows& rows, std::uint32_t source)
      : rows_(rows), source_(source), ramp_(kNoRamp.byCoverage.data()) {}
  Compositor(const PixelRows& rows, const Ramp& ramp)
      : rows_(rows), source_(ramp.source), ramp_(ramp.byCoverage.data()) {}

  [[gnu::always_inline]] void Write(const Span& s) { Write(Row(s.y), s); }

  // The span on its row, found once for all the spans of a row. Inlined: a steep line hands on
  // three spans per row, and a call would cost more than they.
  [[gnu::always_inline]] void Write(std::uint32_t* row, const Span& s) {
    if (s.x1 <= s.x0) return;
    assert(HasRamp() || FullOrNone(s));
    if (s.covers != nullptr && rows_.premultiplied && HasRamp()) {
      // The blend itself gives the colour at full coverage and the pixel at none: no test per
      // pixel, which a shape whose coverage changes from pixel to pixel mispredicts.
      int x = s.x0;
      for (; x + 4 <= s.x1; x += 4) Blend4(row + x, s.covers + (x - s.x0));
      for (; x < s.x1; ++x) {
        const std::uint32_t coverage = s.covers[x - s.x0];
        row[x] = ramp_[coverage] + ByteMul(row[x], 255 - coverage);
      }
    } else if (s.covers != nullptr) {
      for (int x = s.x0; x < s.x1; ++x) {
        const std::uint32_t coverage = s.covers[x - s.x0];
        if (coverage >= 255) {
          row[x] = source_;
        } else if (coverage > 0) {
          Blend(row[x], coverage);
        }
      }
    } else if (s.coverage >= 255) {
      Fill(row + s.x0, static_cast<std::size_t>(s.x1 - s.x0));
    } else if (s.coverage > 0) {
      for (int x = s.x0; x < s.x1; ++x) Blend(row[x], s.coverage);
    }
  }

  // Rows [y, end) of a steep line: each the span of its left pixel, the full span up to its right
  // pixel and the span of that one, the two shades taken from shades, which it hands back having
  // taken the rows' shades. The hottest loop of a line chart: the compositor's state is held in
  // locals, which no pixel written can alias, so it stays in registers. The left pixel is never
  // empty; the right one may be, and may then lie just past the image's last column.
  template <SteepShades Shades>
  [[gnu::always_inline]] Shades WriteSteepRows(int y, int end, int left, int right, Shades shades) const {
    assert(HasRamp());  // shaded pixels blend
    if (rows_.premultiplied && right < rows_.width) {
      // Thin lines have one or two full pixels between the shaded ones: no fill loop for them.
      if (right - left == 2) return SteepPairs<1>(y, end, left, right, shades);
      if (right - left == 3) return SteepPairs<2>(y, end, left, right, shades);
      return SteepPairs<-1>(y, end, left, right, shades);
    }
    const Compositor local = *this;
    std::uint32_t* row = local.Row(y);
    for (; y < end; ++y, row = local.Next(row)) {
      const ShadePair shade = shades();
      const auto leftCoverage = static_cast<std::uint32_t>(shade[0]), rightCoverage = static_cast<std::uint32_t>(shade[1]);
      local.Shade(row[left], leftCoverage);
      for (int x = left + 1; x < right; ++x) row[x] = local.source_;
      if (rightCoverage > 0) local.Shade(row[right], rightCoverage);
    }
    return shades;
  }

  // The same span on each row from s.y down to bottom: a box, as bars are, without the tests
  // of each span on each row.
  void WriteDown(Span s, int bottom) {
    if (s.x1 <= s.x0 || s.y >= bottom) return;
    if (s.covers != nullptr || s.coverage < 255) {
      for (; s.y < bottom; ++s.y) Write(s);
      return;
    }
    // Boxes a few pixels wide are the most common by far (a line's straight pieces, a line chart's
    // nodes, thin bars): each of their rows is one store, without a fill loop's set-up.
    switch (s.x1 - s.x0) {
      case 1: return FillDown<1>(s, bottom);
      case 2: return FillDown<2>(s, bottom);
      case 3: return FillDown<3>(s, bottom);
      case 4: return FillDown<4>(s, bottom);
      default: break;
    }
    const auto width = static_cast<std::size_t>(s.x1 - s.x0);
    for (std::uint32_t* row = Row(s.y) + s.x0; s.y < bottom; ++s.y, row = Next(row)) Fill(row, width);
  }

  std::uint32_t* Row(int y) const { return rows_.Row(y); }
  std::uint32_t* Next(std::uint32_t* row) const { return rows_.Next(row); }

 private:
  static inline const Ramp kNoRamp{};

  bool HasRamp() const { return ramp_ != kNoRamp.byCoverage.data(); }
  // Whether a span is all of full or no coverage, as a compositor without a ramp can write.
  static bool FullOrNone(const Span& s) {
    if (s.covers == nullptr) return s.coverage == 0 || s.coverage >= 255;
    return std::all_of(s.covers, s.covers + (s.x1 - s.x0), [](std::uint8_t c) { return c == 0 || c == 255; });
  }

  // Steep rows on premultiplied pixels, two rows at a time, their four shaded pixels in one
  // vector blend; a last row on its own is blended twice from the same pixels and the same
  // result stored twice. A blend at full coverage gives the colour and at none the pixel,
  // exactly: no tests per pixel. kMiddle is the count of full pixels between the shaded ones,
  // or -1 for any count.
  template <int kMiddle, SteepShades Shades>
  [[gnu::always_inline]] Shades SteepPairs(int y, int end, int left, int right, Shades shades) const {
    const Compositor local = *this;
    const U32x4 source = U32x4{} + local.source_;
    auto fill = [&](std::uint32_t* at) {
      if constexpr (kMiddle >= 0) {
        for (int i = 1; i <= kMiddle; ++i) at[left + i] = local.source_;
      } else {
        for (int x = left + 1; x < right; ++x) at[x] = local.source_;
      }
    };
    auto blend = [&](std::uint32_t* row, std::uint32_t* below, ShadeQuad shades4) {
      fill(row);
      fill(below);
      // Each shade in both halves of its lane, as the products take their factors. A shade strays
      // past the scale's ends by a rounding at most, so its low 16 bits hold it; those past either
      // end, below 0 as well (which read as above 255 here), are full coverage.
      U16x8 coverage = __builtin_shufflevector(reinterpret_cast<U16x8>(shades4), reinterpret_cast<U16x8>(shades4), 0,
                                               0, 2, 2, 4, 4, 6, 6);
      coverage = coverage > 255 ? U16x8{} + 255 : coverage;
      const U32x4 pixels = {row[left], row[right], below[left], below[right]};
      const U32x4 blended = MulLanes(source, coverage) + MulLanes(pixels, 255 - coverage);
      row[left] = blended[0], row[right] = blended[1];
      below[left] = blended[2], below[right] = blended[3];
    };
    std::uint32_t* row = local.Row(y);
    for (; y + 1 < end; y += 2) {
      std::uint32_t* below = local.Next(row);
      blend(row, below, shades.Two());
      row = local.Next(below);
    }
    if (y < end) {
      const ShadePair last = shades();
      blend(row, row, __builtin_shufflevector(last, last, 0, 1, 0, 1));
    }
    return shades;
  }

  // A box kWidth pixels wide, from row s.y down to bottom, opaque.
  template <std::size_t kWidth>
  void FillDown(const Span& s, int bottom) const {
    std::array<std::uint32_t, kWidth> pixels;
    pixels.fill(source_);
    std::uint32_t* row = Row(s.y) + s.x0;
    for (int y = s.y; y < bottom; ++y, row = Next(row)) std::memcpy(row, pixels.data(), sizeof pixels);
  }

  // Four pixels to a store: a pie's slices and wide bars fill rows of hundreds of pixels, and a
  // plain fill loop stores them one by one.
  [[gnu::always_inline]] void Fill(std::uint32_t* at, std::size_t count) const {
    const std::uint32_t four[4] = {source_, source_, source_, source_};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) std::memcpy(at + i, four, sizeof four);
    for (; i < count; ++i) at[i] = source_;
  }

  // Four pixels of a premultiplied row, each by its own coverage (0 to 255), as Blend and the
  // plain writes would leave them.
  [[gnu::always_inline]] void Blend4(std::uint32_t* px, const std::uint8_t* covers) const {
    U32x4 pixels;
    std::memcpy(&pixels, px, sizeof pixels);
    const U32x4 coverage = {covers[0], covers[1], covers[2], covers[3]};
    pixels = U32x4{ramp_[covers[0]], ramp_[covers[1]], ramp_[covers[2]], ramp_[covers[3]]} +
             MulLanes(pixels, 255u - coverage);
    std::memcpy(px, &pixels, sizeof pixels);
  }

  // ByteMul of each lane's pixel by the same lane's factor (0 to 255): its two channels to a
  // word become one channel to a 16-bit lane, where each product and its rounding fit as they
  // fit in the word.
  using U32x4 = std::uint32_t __attribute__((vector_size(16)));
  using U16x8 = std::uint16_t __attribute__((vector_size(16)));
  [[gnu::always_inline]] static U32x4 MulLanes(U32x4 pixels, U32x4 factor) {
    return MulLanes(pixels, reinterpret_cast<U16x8>(factor | (factor << 16)));
  }
  // The same with each lane's factor in both its 16-bit halves.
  [[gnu::always_inline]] static U32x4 MulLanes(U32x4 pixels, U16x8 scale) {
    auto low = reinterpret_cast<U16x8>(pixels & 0xFF00FFu) * scale;
    auto high = reinterpret_cast<U16x8>((pixels >> 8) & 0xFF00FFu) * scale;
    low = (low + (low >> 8) + 0x80) >> 8;
    high = (high + (high >> 8) + 0x80) >> 8;
    return reinterpret_cast<U32x4>(low) | (reinterpret_cast<U32x4>(high) << 8);
  }

  // A coverage above 0.
  [[gnu::always_inline]] void Shade(std::uint32_t& px, std::uint32_t coverage) const {
    if (coverage >= 255) {
      px = source_;
    } else {
      Blend(px, coverage);
    }
  }

  // A coverage between 0 and 255, exclusive.
  [[gnu::always_inline]] void Blend(std::uint32_t& px, std::uint32_t coverage) const {
    if (rows_.premultiplied) {
      px = ramp_[coverage] + ByteMul(px, 255 - coverage);
    } else {
      px = qUnpremultiply(ramp_[coverage] + ByteMul(qPremultiply(px), 255 - coverage));
    }
  }

  PixelRows rows_;
  std::uint32_t source_;
  const std::uint32_t* ramp_;
};

}  // namespace zp::raster
