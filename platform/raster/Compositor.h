#pragma once
// Private to the platform: the one place where shapes write pixels. Coverage arrives as spans,
// runs of pixels on one row; the compositor fills a span the colour covers wholly and blends the
// colour over the others by their coverage, source-over, into premultiplied or plain pixels.
#include <QRgb>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/raster/Pixel.h"

namespace zp::detail {

// Rows of 32-bit pixels, 0xAARRGGBB in native byte order.
struct PixelRows {
  unsigned char* bits = nullptr;
  std::ptrdiff_t stride = 0;  // bytes from one row to the next
  int width = 0, height = 0;
  bool premultiplied = true;  // false: colour channels are not scaled by the pixel's alpha
};

}  // namespace zp::detail

namespace zp::raster {

// Pixels [x0, x1) of row y, each covered coverage / 255 (opacity included), or each by its own
// entry of covers when that is set.
struct Span {
  int y = 0, x0 = 0, x1 = 0;
  std::uint32_t coverage = 255;
  const std::uint8_t* covers = nullptr;
};

// An opaque colour premultiplied by every coverage level: a blend's first term, looked up.
struct Tints {
  std::uint32_t source = 0;
  std::array<std::uint32_t, 256> byCoverage{};
};

// The tints of the two colours used last: a line chart draws its segments in pairs, shadow and
// line, and a pie's slices change colour each time, where one table per slice would cost more
// than the slice.
class TintCache {
 public:
  const Tints& For(std::uint32_t source);

 private:
  std::array<Tints, 2> tints_{};
  std::array<bool, 2> filled_{};
  std::size_t next_ = 0;
};

class Compositor {
 public:
  // Writes only wholly covered spans.
  Compositor(const detail::PixelRows& rows, std::uint32_t source) : rows_(rows), source_(source) {}
  Compositor(const detail::PixelRows& rows, const Tints& tints)
      : rows_(rows), source_(tints.source), tints_(tints.byCoverage.data()) {}

  void Write(const Span& s) {
    if (s.x1 <= s.x0) return;
    std::uint32_t* row = Row(s.y);
    if (s.covers != nullptr) {
      for (int x = s.x0; x < s.x1; ++x) Blend(row[x], s.covers[x - s.x0]);
    } else if (s.coverage >= 255) {
      if (s.x1 - s.x0 == 1) {
        row[s.x0] = source_;  // a thin bar: one pixel per row, without a fill loop's set-up
      } else {
        std::fill(row + s.x0, row + s.x1, source_);
      }
    } else if (s.coverage > 0) {
      for (int x = s.x0; x < s.x1; ++x) Blend(row[x], s.coverage);
    }
  }

 private:
  std::uint32_t* Row(int y) const { return reinterpret_cast<std::uint32_t*>(rows_.bits + y * rows_.stride); }

  std::uint32_t Tint(std::uint32_t coverage) const {
    return tints_ != nullptr ? tints_[coverage] : ByteMul(source_, coverage);
  }

  void Blend(std::uint32_t& px, std::uint32_t coverage) const {
    if (coverage >= 255) {
      px = source_;
    } else if (coverage == 0) {
    } else if (rows_.premultiplied) {
      px = Tint(coverage) + ByteMul(px, 255 - coverage);
    } else {
      px = qUnpremultiply(Tint(coverage) + ByteMul(qPremultiply(px), 255 - coverage));
    }
  }

  detail::PixelRows rows_;
  std::uint32_t source_;
  const std::uint32_t* tints_ = nullptr;
};

}  // namespace zp::raster
