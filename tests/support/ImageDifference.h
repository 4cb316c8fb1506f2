#pragma once
// Comparing two pictures of one size, for the surface tests.
#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace zp::test {

// The largest difference of any channel of any pixel, both pictures taken premultiplied: the
// colour of a nearly transparent pixel hardly shows, and pictures in different formats compare
// by what they show.
inline int LargestDifference(const QImage& a, const QImage& b) {
  const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied),
               q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int largest = 0;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const QRgb u = p.pixel(x, y), v = q.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                          std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))});
    }
  }
  return largest;
}

}  // namespace zp::test
