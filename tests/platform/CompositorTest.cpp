// The compositor writes exactly the pixels of its spans: the colour where they are wholly
// covered, the colour blended source-over by their coverage elsewhere, as Qt blends it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/raster/Compositor.h"

using namespace zp;
using raster::Compositor;
using raster::Span;

namespace {

raster::PixelRows Rows(QImage& image) {
  return {image.bits(), image.bytesPerLine(), image.width(), image.height(),
          image.format() != QImage::Format_ARGB32};
}

// What QPainter makes of the same span: the colour at the coverage's alpha, pixel by pixel.
void PaintSpan(QImage& image, const Span& s, QRgb colour) {
  QPainter p(&image);
  for (int x = s.x0; x < s.x1; ++x) {
    const int coverage = s.covers ? s.covers[x - s.x0] : static_cast<int>(s.coverage);
    if (coverage == 0) continue;
    QColor c = QColor::fromRgb(colour);
    c.setAlpha(coverage);
    p.fillRect(QRect(x, s.y, 1, 1), c);
  }
}

TEST(Compositor, SpansBlendAsThePainterDoesAndTouchNoOtherPixel) {
  const QRgb colour = 0xFF3080C0u;
  const std::uint8_t covers[] = {0, 1, 64, 128, 200, 254, 255, 17};
  const std::vector<Span> spans = {
      {2, 3, 12},                     // wholly covered
      {3, 5, 6},                      // one pixel
      {4, 0, 16, 128},                // half covered
      {5, 4, 12, 0, covers},          // each pixel its own coverage
      {6, 7, 7},                      // empty
      {7, 9, 2},                      // reversed: empty as well
      {8, 1, 15, 0},                  // not covered
      {9, 0, 16, 300},                // over-full counts as full
  };
  for (QImage::Format format :
       {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32, QImage::Format_RGB32}) {
    for (QColor background : {QColor(Qt::transparent), QColor(40, 200, 90, 128), QColor(Qt::white)}) {
      QImage ours(16, 12, format), theirs(16, 12, format);
      ours.fill(background);
      theirs.fill(background);
      raster::RampCache ramps;
      Compositor out(Rows(ours), ramps.For(colour));
      for (const Span& s : spans) {
        out.Write(s);
        Span painted = s;
        painted.coverage = std::min(s.coverage, 255u);
        PaintSpan(theirs, painted, colour);
      }
      for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
          const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
          const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
          EXPECT_LE(d, 1) << "format " << format << ", background " << background.name(QColor::HexArgb).toStdString()
                          << ", pixel " << x << ", " << y << ": " << std::hex << a << " against " << b;
        }
      }
    }
  }
}

// Without tints the compositor fills opaque spans and boxes, as bars are drawn.
TEST(Compositor, OpaqueSpansAndBoxesFillTheirPixelsExactly) {
  QImage image(10, 8, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  Compositor out(Rows(image), 0xFF102030u);
  out.Write({1, 2, 7});
  out.Write({2, 9, 10});
  out.WriteDown({3, 4, 5}, 6);  // a bar one pixel wide
  out.WriteDown({6, 0, 3}, 8);
  out.WriteDown({7, 5, 9}, 7);  // no rows
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool inside = (y == 1 && x >= 2 && x < 7) || (y == 2 && x == 9) || (y >= 3 && y < 6 && x == 4) ||
                          (y >= 6 && x < 3);
      EXPECT_EQ(image.pixel(x, y), inside ? 0xFF102030u : 0u) << x << ", " << y;
    }
}

// Every width of box, narrow ones stored a row at a time included, fills its box and not a pixel
// beside it, up to the image's last column and row.
TEST(Compositor, BoxesOfEveryWidthFillOnlyTheirBox) {
  for (int width = 1; width <= 9; ++width) {
    for (const int x0 : {0, 1, 12 - width}) {
      QImage image(12, 7, QImage::Format_ARGB32_Premultiplied);
      image.fill(0xFF000001u);
      Compositor(Rows(image), 0xFF102030u).WriteDown({2, x0, x0 + width}, 7);
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x) {
          const bool inside = y >= 2 && x >= x0 && x < x0 + width;
          EXPECT_EQ(image.pixel(x, y), inside ? 0xFF102030u : 0xFF000001u)
              << "width " << width << " from " << x0 << ": " << x << ", " << y;
        }
    }
  }
}

// A box of partly covered spans blends each of its rows.
TEST(Compositor, ABoxOfPartlyCoveredSpansBlendsEveryRow) {
  QImage ours(6, 6, QImage::Format_ARGB32_Premultiplied), theirs = ours;
  ours.fill(Qt::white);
  theirs.fill(Qt::white);
  raster::RampCache ramps;
  Compositor(Rows(ours), ramps.For(0xFF000000u)).WriteDown({1, 1, 5, 100}, 5);
  QPainter(&theirs).fillRect(QRect(1, 1, 4, 4), QColor(0, 0, 0, 100));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_NEAR(qRed(ours.pixel(x, y)), qRed(theirs.pixel(x, y)), 1) << x << ", " << y;
}

// A steep line's rows, written two at a time in one vector blend, come out as the same
// coverages written span by span (held against the painter above): for thin and wide lines,
// odd and even counts of rows, a right pixel at the image's last column or just past it, and
// shades at and beyond the ends of the scale, over pixels that differ from one to the next.
TEST(Compositor, SteepRowsComeOutAsTheirSpansWrittenOneByOne) {
  struct Shades {
    std::vector<raster::ShadePair> rows;
    std::size_t next = 0;
    raster::ShadePair operator()() { return rows[next++]; }
    raster::ShadeQuad Two() {
      const raster::ShadePair a = rows[next], b = rows[next + 1];
      next += 2;
      return raster::ShadeQuad{a[0], a[1], b[0], b[1]};
    }
  };
  const struct {
    const char* name;
    int left, right, rows;
  } cases[] = {
      {"adjacent pixels", 3, 4, 5},   {"one full pixel", 3, 5, 6},      {"two full pixels", 2, 5, 7},
      {"four full pixels", 1, 6, 4},  {"a single row", 4, 6, 1},        {"right pixel in the last column", 12, 15, 5},
      {"right pixel past the image", 13, 16, 4},
  };
  std::mt19937 random(7);
  std::uniform_int_distribution<int> shade(0, 255), byte(0, 255);
  for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
    for (const auto& c : cases) {
      QImage ours(16, 10, format);
      for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
          const int alpha = byte(random);
          ours.setPixel(x, y, qPremultiply(qRgba(byte(random), byte(random), byte(random), alpha)));
        }
      if (format == QImage::Format_ARGB32) ours = ours.convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(format);
      QImage theirs = ours;
      Shades shades;
      for (int i = 0; i < c.rows; ++i) shades.rows.push_back(raster::ShadePair{shade(random), shade(random)});
      shades.rows[0] = raster::ShadePair{255, 0};
      if (c.rows > 2) shades.rows[2] = raster::ShadePair{1, 254};
      if (c.rows > 3) shades.rows[3] = raster::ShadePair{300, -5};  // past the scale's ends: full coverage
      // A right pixel past the image is always an empty one.
      if (c.right >= ours.width())
        for (raster::ShadePair& row : shades.rows) row[1] = 0;
      raster::RampCache ramps;
      const raster::Ramp& colour = ramps.For(0xFF3080C0u);
      const Shades after = Compositor(Rows(ours), colour).WriteSteepRows(2, 2 + c.rows, c.left, c.right, shades);
      EXPECT_EQ(after.next, shades.rows.size()) << c.name << ": each row's shades are taken once";
      Compositor spans(Rows(theirs), colour);
      for (int i = 0; i < c.rows; ++i) {
        const auto coverage = [](int s) { return s < 0 ? 255u : static_cast<std::uint32_t>(s); };
        const raster::ShadePair s = shades.rows[static_cast<std::size_t>(i)];
        spans.Write({2 + i, c.left, c.left + 1, coverage(s[0])});
        spans.Write({2 + i, c.left + 1, c.right});
        if (c.right < theirs.width()) spans.Write({2 + i, c.right, c.right + 1, coverage(s[1])});
      }
      for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
          EXPECT_EQ(ours.pixel(x, y), theirs.pixel(x, y))
              << c.name << ", format " << format << ", pixel " << x << ", " << y;
    }
  }
}

}  // namespace
