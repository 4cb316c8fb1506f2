/*
 * Measures a drawn picture by its pixels, all resting on Coloured, which accepts only
 * opaque-enough pixels with a clear hue. The helpers turn it into shares of columns, per-column
 * reach from a row, and shares of a ring, while DifferingBlocks compares two pictures by 8 x 8
 * block means.
 */
#include "PictureCheck.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace bench {

// The share is rounded to the nearest whole percent: 0.345 gives 34.5 + 0.5, truncated to 35, so
// "35%".
std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

bool Coloured(QRgb pixel) {
  // Unpremultiplying first judges the hue by the pixel's own colour, not darkened by its alpha. A
  // pixel counts only with alpha above 128 and a channel spread of at least 40, so (200, 180, 170)
  // with a spread of 30 does not.
  const QRgb p = qUnpremultiply(pixel);
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  return qAlpha(p) > 128 && std::max({r, g, b}) - std::min({r, g, b}) >= 40;
}

double ColouredColumns(const QImage& image, QRect area) {
  // The area is clipped to the picture, and an empty result gives 0 rather than a division by
  // zero.
  area &= image.rect();
  if (area.isEmpty()) return 0;
  int columns = 0;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (Coloured(image.pixel(x, y))) {
        ++columns;
        break;
      }
    }
  }
  return columns / static_cast<double>(area.width());
}

std::vector<int> ColouredReach(const QImage& picture, QRect area, int from, int step) {
  const bool direct = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32 ||
                      picture.format() == QImage::Format_ARGB32_Premultiplied;
  // Only the three 32-bit formats can be read straight from scan lines as QRgb; any other format
  // is converted first.
  const QImage image = direct ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  area &= image.rect();
  std::vector<int> reach(static_cast<std::size_t>(std::max(area.width(), 0)), 0);
  if (area.isEmpty()) return reach;
  // The row count is 1 at `from` and grows by one each step, and a later coloured pixel overwrites
  // an earlier one, so each column keeps its farthest row. If `from` lies outside the area, no row
  // is read and every column stays 0.
  for (int y = from, rows = 1; y >= area.top() && y <= area.bottom(); y += step, ++rows) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      if (Coloured(line[x])) reach[static_cast<std::size_t>(x - area.left())] = rows;
    }
  }
  return reach;
}

double ColouredRing(const QImage& image, QPoint centre, double r0, double r1) {
  return RingShare(image, centre, r0, r1, Coloured);
}

double RingShare(const QImage& image, QPoint centre, double r0, double r1, const std::function<bool(QRgb)>& counts) {
  long inRing = 0, counted = 0;
  // Only the rows that the outer circle can touch are scanned, with a margin of one row. Every
  // column is scanned.
  const int y0 = std::max(0, static_cast<int>(centre.y() - r1) - 1),
            y1 = std::min(image.height(), static_cast<int>(centre.y() + r1) + 2);
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Distances are measured to pixel centres, hence the 0.5 offsets.
      const double dx = x + 0.5 - centre.x(), dy = y + 0.5 - centre.y(), d2 = dx * dx + dy * dy;
      if (d2 < r0 * r0 || d2 > r1 * r1) continue;
      ++inRing;
      if (counts(image.pixel(x, y))) ++counted;
    }
  }
  return inRing == 0 ? 0 : static_cast<double>(counted) / static_cast<double>(inRing);
}

double DifferingBlocks(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1;
  constexpr int kBlock = 8;
  long blocks = 0, differing = 0;
  for (int by = 0; by < a.height(); by += kBlock) {
    for (int bx = 0; bx < a.width(); bx += kBlock) {
      std::array<long, 4> sa{}, sb{};
      int n = 0;
      for (int y = by; y < std::min(by + kBlock, a.height()); ++y) {
        for (int x = bx; x < std::min(bx + kBlock, a.width()); ++x, ++n) {
          const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
          sa[0] += qRed(p), sa[1] += qGreen(p), sa[2] += qBlue(p), sa[3] += qAlpha(p);
          sb[0] += qRed(q), sb[1] += qGreen(q), sb[2] += qBlue(q), sb[3] += qAlpha(q);
        }
      }
      ++blocks;
      for (int c = 0; c < 4; ++c) {
        // Comparing channel sums against 24 * n is the same as comparing the block means against
        // 24, and blocks at the right and bottom edges have a smaller n.
        if (std::labs(sa[c] - sb[c]) > 24L * n) {
          ++differing;
          break;
        }
      }
    }
  }
  // Pictures of different sizes, and empty pictures, both count as wholly differing.
  return blocks == 0 ? 1 : static_cast<double>(differing) / static_cast<double>(blocks);
}

}  // namespace bench
