// The smoothed filler of the raster surface: each pixel's shade is the area of it that the shape
// covers, computed here independently by cutting the shape to the pixel's square.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>
#include <vector>

#include "platform/Picture.h"
#include "platform/detail/Coverage.h"
#include "platform/detail/PictureImage.h"

using namespace zp;
using detail::PointF;

namespace {

// The area of a simple polygon inside the square [x, x + 1] x [y, y + 1]: the polygon cut by
// the square's four sides in turn, then measured.
double AreaInPixel(const std::vector<PointF>& polygon, int x, int y) {
  std::vector<PointF> poly = polygon;
  for (int side = 0; side < 4 && !poly.empty(); ++side) {
    auto value = [side](PointF p) { return side < 2 ? p.x : p.y; };
    const double limit = (side == 0) ? x : (side == 1) ? x + 1 : (side == 2) ? y : y + 1;
    auto inside = [&](PointF p) { return side % 2 == 0 ? value(p) >= limit : value(p) <= limit; };
    std::vector<PointF> kept;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const PointF a = poly[(i + poly.size() - 1) % poly.size()], b = poly[i];
      auto cut = [&] {
        const double t = (limit - value(a)) / (value(b) - value(a));
        return PointF{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      };
      if (inside(b)) {
        if (!inside(a)) kept.push_back(cut());
        kept.push_back(b);
      } else if (inside(a)) {
        kept.push_back(cut());
      }
    }
    poly = std::move(kept);
  }
  double twice = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const PointF a = poly[i], b = poly[(i + 1) % poly.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

// A transparent premultiplied image filled with one opaque colour: a pixel's alpha is then
// its coverage times 255.
struct Canvas {
  explicit Canvas(int w, int h) : image(w, h, QImage::Format_ARGB32_Premultiplied) { image.fill(Qt::transparent); }
  detail::PixelRows Rows() { return {image.bits(), image.bytesPerLine(), image.width(), image.height(), true}; }
  void Fill(const std::vector<PointF>& polygon, detail::FillRule rule = detail::FillRule::NonZero) {
    filler.Fill(Rows(), polygon, rule, 0x0000FF);
  }
  int Alpha(int x, int y) const { return qAlpha(image.pixel(x, y)); }
  QImage image;
  detail::CoverageFiller filler;
};

// Every pixel's alpha against the exact covered area, within a rounding step and a hair.
void ExpectExactAreas(const Canvas& c, const std::vector<PointF>& polygon, const std::string& what) {
  int wrong = 0;
  for (int y = 0; y < c.image.height(); ++y) {
    for (int x = 0; x < c.image.width(); ++x) {
      const double expected = 255 * AreaInPixel(polygon, x, y);
      if (std::fabs(c.Alpha(x, y) - expected) > 1.01 && wrong++ < 5)
        ADD_FAILURE() << what << ": pixel " << x << ", " << y << " has " << c.Alpha(x, y) << ", area gives " << expected;
    }
  }
}

std::vector<PointF> Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

TEST(Coverage, KnownShapesShadeEachPixelByItsCoveredArea) {
  const struct {
    const char* name;
    std::vector<PointF> polygon;
  } cases[] = {
      {"box with fractional edges", Box(2.25, 3.5, 9.75, 7.2)},
      {"box inside one pixel", Box(4.2, 4.1, 4.7, 4.9)},
      {"triangle", {{1.5, 1.5}, {18.3, 4.1}, {6.2, 15.7}}},
      {"45-degree band", {{2, 2}, {4, 2}, {17, 15}, {15, 15}}},
      {"steep sliver", {{5.3, 0.4}, {6.1, 0.4}, {7.9, 19.6}, {7.1, 19.6}}},
      {"flat sliver", {{0.2, 5.3}, {19.8, 7.9}, {19.8, 8.6}, {0.2, 6.0}}},
      {"pie slice", {{10, 10}, {10, 19.5}, {13.1, 18.9}, {15.8, 17.2}, {17.6, 14.4}}},
      {"arrow (not convex)", {{2, 2}, {18, 10}, {2, 18}, {8, 10}}},
      {"L shape (not convex)", {{1, 1}, {6.5, 1}, {6.5, 12.25}, {17.5, 12.25}, {17.5, 17}, {1, 17}}},
  };
  for (const auto& c : cases) {
    for (bool reversed : {false, true}) {
      Canvas canvas(20, 20);
      std::vector<PointF> polygon = c.polygon;
      if (reversed) std::reverse(polygon.begin(), polygon.end());
      canvas.Fill(polygon);
      ExpectExactAreas(canvas, c.polygon, std::string(c.name) + (reversed ? ", reversed" : ""));
    }
  }
}

TEST(Coverage, RandomSmallShapesShadeEachPixelByItsCoveredArea) {
  std::mt19937 random(2026);
  std::uniform_real_distribution<double> coordinate(-3, 23), size(0.1, 6);
  for (int i = 0; i < 300; ++i) {
    std::vector<PointF> polygon;
    if (i % 3 == 0) {
      detail::SweptPenOutline({coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)},
                              size(random), size(random), polygon);
    } else if (i % 3 == 1) {
      detail::EllipseOutline(coordinate(random), coordinate(random), 3 * size(random), 3 * size(random), polygon);
    } else {
      // A fan of a few points round a centre, as a pie slice is.
      const PointF centre{coordinate(random), coordinate(random)};
      double angle = size(random);
      polygon.push_back(centre);
      const double radius = 2 * size(random) + 2;
      for (int k = 0; k < 4; ++k, angle += 0.3 * size(random) / 6)
        polygon.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    Canvas canvas(20, 20);
    canvas.Fill(polygon);
    ExpectExactAreas(canvas, polygon, "shape " + std::to_string(i));
  }
}

}  // namespace
