// The smoothed filler of the raster surface: each pixel's shade is the area of it that the shape
// covers, computed here independently by cutting the shape to the pixel's square.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>
#include <vector>

#include "platform/RasterGraphics.h"
#include "platform/detail/PaintTarget.h"
#include "platform/raster/Coverage.h"
#include "support/ImageDifference.h"

using namespace zp;
using raster::PointF;
using zp::test::LargestDifference;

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
  raster::PixelRows Rows() { return {image.bits(), image.bytesPerLine(), image.width(), image.height(), true}; }
  void Fill(const std::vector<PointF>& polygon, raster::FillRule rule = raster::FillRule::NonZero) {
    filler.Fill(Rows(), polygon, rule, 0x0000FF);
  }
  int Alpha(int x, int y) const { return qAlpha(image.pixel(x, y)); }
  QImage image;
  raster::CoverageFiller filler;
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
      {"box past every side", Box(-5.5, -3.25, 27.5, 26.5)},
      {"triangle past the left and top", {{-7.3, 4.2}, {12.6, -9.1}, {9.4, 13.8}}},
      {"triangle past the right and bottom", {{4.2, 12.1}, {31.7, 8.6}, {15.3, 29.9}}},
      {"corners far out", {{-1e9, 3.5}, {1e9, 2.25}, {1e9, 1e9}}},
      {"steep line from far above to far below", {{3.5, -1e8}, {5.5, -1e8}, {9.5, 1e8}, {7.5, 1e8}}},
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
      raster::SweptPenOutline({coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)},
                              size(random), size(random), polygon);
    } else if (i % 3 == 1) {
      raster::EllipseOutline(coordinate(random), coordinate(random), 3 * size(random), 3 * size(random), polygon);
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

// A line's pen swept between whole pixels, handed over as a shape known to be convex, shades
// each pixel by its covered area and comes out exactly as the general fill leaves it over any
// background: steep and flat, thin and wide, reaching past the image, and so far out that the
// shape must first be cut.
TEST(Coverage, SweptPensTakenAsConvexShadeAsTheGeneralFill) {
  std::mt19937 random(77);
  std::uniform_int_distribution<int> coordinate(-8, 48), pen(1, 6), byte(0, 255);
  const double far = std::ldexp(1.0, 50);
  for (int i = 0; i < 400; ++i) {
    PointF a{static_cast<double>(coordinate(random)), static_cast<double>(coordinate(random))};
    PointF b{static_cast<double>(coordinate(random)), static_cast<double>(coordinate(random))};
    if (i % 50 == 0) {
      // Through the image from far above to far below.
      const PointF through = a, step{i % 100 == 0 ? far : -far, 3 * far};
      a = {through.x - step.x, through.y - step.y}, b = {through.x + step.x, through.y + step.y};
    }
    if (a.x == b.x || a.y == b.y) continue;  // straight lines are drawn as boxes, not as shapes
    std::vector<PointF> hexagon;
    raster::SweptPenOutline(a, b, pen(random), pen(random), hexagon);
    const std::string name = "pen from " + std::to_string(a.x) + ", " + std::to_string(a.y) + " to " +
                             std::to_string(b.x) + ", " + std::to_string(b.y);

    Canvas alone(40, 40);
    alone.filler.FillConvexPolygon(alone.Rows(), hexagon, 0x0000FF);
    if (i % 50 != 0) ExpectExactAreas(alone, hexagon, name);

    QImage background(40, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        background.setPixel(x, y, qPremultiply(qRgba(byte(random), byte(random), byte(random), byte(random))));
    QImage general = background, convex = background;
    raster::CoverageFiller generalFiller, convexFiller;
    auto rows = [](QImage& image) { return raster::PixelRows{image.bits(), image.bytesPerLine(), 40, 40, true}; };
    generalFiller.Fill(rows(general), hexagon, raster::FillRule::NonZero, 0x3080C0, 200);
    convexFiller.FillConvexPolygon(rows(convex), hexagon, 0x3080C0, 200);
    ASSERT_EQ(convex, general) << name;
  }
}

// A shape larger than the filler's cells hold at once is filled in bands of rows; the rows on
// either side of a band's edge shade as all others.
TEST(Coverage, LargeShapesAreFilledBandByBandWithoutASeam) {
  const std::vector<PointF> shape = {{3.5, 2.25}, {1490.75, 40.5}, {1200.25, 1496.5}, {800.5, 300.75}, {20.25, 1300.5}};
  Canvas canvas(1500, 1500);
  canvas.Fill(shape);
  int checked = 0;
  for (int y = 0; y < 1500; y += 7) {
    for (int x = 0; x < 1500; x += 97) {
      ++checked;
      EXPECT_NEAR(canvas.Alpha(x, y), 255 * AreaInPixel(shape, x, y), 1.01) << x << ", " << y;
    }
  }
  // Every row around the first few band edges, along the shape's left side where it shades.
  for (int y = 600; y < 760; ++y) {
    for (int x = 0; x < 40; ++x) EXPECT_NEAR(canvas.Alpha(x, y), 255 * AreaInPixel(shape, x, y), 1.01) << x << ", " << y;
  }
  EXPECT_GT(checked, 3000);
}

TEST(Coverage, ShapesWithoutAnInsideOrOffTheImageLeaveItAsItWas) {
  const double nan = std::nan("");
  const std::vector<std::vector<PointF>> cases = {
      {},
      {{3, 3}, {9, 9}},
      {{3, 3}, {9, 9}, {15, 15}},                      // along a diagonal
      {{2, 5}, {18, 5}, {9, 5}, {2, 5}},               // along a row, back and forth
      {{4.5, 4.5}, {4.5, 4.5}, {4.5, 4.5}},            // one point
      {{3, 3}, {nan, 9}, {15, 4}},                     // not a number
      {{-9, 2}, {-1, 2}, {-1, 15}},                    // left of the image
      {{21, 2}, {40, 2}, {30, 15}},                    // right of it
      {{2, -30}, {18, -30}, {9, -0.5}},                // above it
      {{2, 20}, {18, 40}, {9, 20.5}},                  // below it
      {{-1e300, -1e300}, {-1e300, -1e299}, {-1e299, -1e300}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Canvas canvas(20, 20);
    canvas.Fill(cases[i]);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) ASSERT_EQ(canvas.Alpha(x, y), 0) << "case " << i << " at " << x << ", " << y;
  }
}

// A polygon crossing itself: odd-even leaves the part covered twice empty, non-zero fills it.
TEST(Coverage, FillRulesDecideWhatOverlapsOfAPolygonShow) {
  const std::vector<PointF> twice = {{2, 2}, {14, 2}, {14, 14}, {2, 14}, {2, 2}, {8, 8}, {18, 8}, {18, 18}, {8, 18}, {8, 8}};
  Canvas oddEven(20, 20), nonZero(20, 20);
  oddEven.Fill(twice, raster::FillRule::OddEven);
  nonZero.Fill(twice, raster::FillRule::NonZero);
  EXPECT_EQ(oddEven.Alpha(11, 11), 0);
  EXPECT_EQ(nonZero.Alpha(11, 11), 255);
  for (const Canvas* c : {&oddEven, &nonZero}) {
    EXPECT_EQ(c->Alpha(4, 4), 255);
    EXPECT_EQ(c->Alpha(16, 16), 255);
    EXPECT_EQ(c->Alpha(16, 4), 0);
  }
}

// Ovals, also those a pixel or two high, against their true area per pixel (counted on a fine
// grid of points in each pixel).
TEST(Coverage, OvalsShadeEachPixelByTheTrueCurvesArea) {
  const double ovals[][4] = {{2.5, 3, 15, 11}, {1, 8, 18, 1}, {4, 2, 2, 16}, {0, 0, 20, 20}, {6.25, 6.5, 3.5, 2.25}};
  constexpr int kGrid = 64;
  for (const auto& o : ovals) {
    Canvas canvas(20, 20);
    std::vector<PointF> outline;
    raster::EllipseOutline(o[0], o[1], o[2], o[3], outline);
    canvas.Fill(outline);
    const double cx = o[0] + o[2] / 2, cy = o[1] + o[3] / 2, rx = o[2] / 2, ry = o[3] / 2;
    int wrong = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        int inside = 0;
        for (int i = 0; i < kGrid; ++i) {
          for (int j = 0; j < kGrid; ++j) {
            const double dx = (x + (i + 0.5) / kGrid - cx) / rx, dy = (y + (j + 0.5) / kGrid - cy) / ry;
            inside += dx * dx + dy * dy <= 1;
          }
        }
        const double expected = 255.0 * inside / (kGrid * kGrid);
        if (std::fabs(canvas.Alpha(x, y) - expected) > 4 && wrong++ < 3)
          ADD_FAILURE() << "oval " << o[0] << ", " << o[1] << ", " << o[2] << ", " << o[3] << ": pixel " << x << ", "
                        << y << " has " << canvas.Alpha(x, y) << ", the curve gives " << expected;
      }
    }
  }
}

// The raster surface on a given image, as the canvas, a picture or an export gives it one.
class ImageTarget : public detail::PaintTarget {
 public:
  explicit ImageTarget(QImage& image) : image_(image) {}
  QPaintDevice* Device() override { return &image_; }
  QSize LogicalSize() const override { return image_.deviceIndependentSize().toSize(); }

 private:
  QImage& image_;
};

// What a drawing call would have been with the painter's own smoothed filling.
struct Shape {
  enum Kind { Line, Oval, Polygon } kind;
  std::vector<Integer> v;  // x1, y1, x2, y2 / x, y, w, h / the polygon's points from index 1
  Integer pw = 1, ph = 1;
  Color color = 0;

  void Draw(Graphics& g) const {
    g.ForeColor = color;
    g.PenWidth = pw;
    g.PenHeight = ph;
    if (kind == Line) g.DrawLine(v[0], v[1], v[2], v[3]);
    if (kind == Oval) g.FillOval(v[0], v[1], v[2], v[3]);
    if (kind == Polygon) g.FillPolygon(v);
  }
  void Paint(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(RedOf(color), GreenOf(color), BlueOf(color), 255 - AlphaOf(color)));
    auto d = [](Integer i) { return static_cast<qreal>(i); };
    if (kind == Line) {
      std::vector<PointF> hull;
      raster::SweptPenOutline({d(v[0]), d(v[1])}, {d(v[2]), d(v[3])}, d(pw), d(ph), hull);
      QPolygonF poly;
      for (const PointF& q : hull) poly << QPointF(q.x, q.y);
      p.drawPolygon(poly);
    }
    if (kind == Oval) p.drawEllipse(QRectF(d(v[0]), d(v[1]), d(v[2]), d(v[3])));
    if (kind == Polygon) {
      QPolygonF poly;
      for (std::size_t i = 1; i + 1 < v.size(); i += 2) poly << QPointF(d(v[i]), d(v[i + 1]));
      p.drawPolygon(poly);
    }
  }
};

std::vector<Shape> RandomShapes(unsigned seed, int count, int w, int h) {
  std::mt19937 random(seed);
  auto in = [&](int lo, int hi) { return static_cast<Integer>(std::uniform_int_distribution<int>(lo, hi)(random)); };
  std::vector<Shape> shapes;
  for (int i = 0; i < count; ++i) {
    Shape s{static_cast<Shape::Kind>(i % 3), {}};
    // Mostly opaque colours, as the chart draws, and now and then a translucent one.
    s.color = static_cast<Color>(in(0, 0xFFFFFF)) | (i % 5 == 4 ? 0x60000000u : 0u);
    if (s.kind == Shape::Line) {
      s.v = {in(-5, w + 5), in(-5, h + 5), in(-5, w + 5), in(-5, h + 5)};
      s.pw = in(1, 6), s.ph = in(1, 6);
    } else if (s.kind == Shape::Oval) {
      s.v = {in(-5, w), in(-5, h), in(4, 30), in(4, 30)};
    } else {
      s.v = {0};
      for (Integer k = in(3, 6); k > 0; --k) s.v.insert(s.v.end(), {in(-5, w + 5), in(-5, h + 5)});
    }
    shapes.push_back(s);
  }
  return shapes;
}

// Lines and polygons come out within a step or two of the painter's; ovals differ by up to an
// eighth at their edge pixels, where the painter flattens its curves more coarsely than the
// filler (whose ovals keep within a few steps of the true curve, above).
constexpr int kShadeSteps = 32;

// The filler stands in for the painter's smoothed filling: on each 32-bit format the pixels
// come out as the painter's would, within a few steps of shade.
TEST(Coverage, DrawsAsThePainterDidOnEachPixelFormat) {
  const struct {
    QImage::Format format;
    QColor background;
  } formats[] = {
      {QImage::Format_ARGB32_Premultiplied, Qt::transparent},
      {QImage::Format_ARGB32_Premultiplied, QColor(40, 200, 90, 128)},
      {QImage::Format_ARGB32, QColor(40, 200, 90, 128)},
      {QImage::Format_RGB32, Qt::white},
  };
  for (unsigned seed = 1; seed <= 40; ++seed) {
    for (const auto& f : formats) {
      QImage ours(48, 36, f.format), theirs(48, 36, f.format);
      ours.fill(f.background);
      theirs.fill(f.background);
      const auto shapes = RandomShapes(seed, 6, ours.width(), ours.height());
      {
        RasterGraphics g(std::make_shared<ImageTarget>(ours));
        QPainter p(&theirs);
        for (const Shape& s : shapes) {
          s.Draw(g);
          p.save();
          s.Paint(p);
          p.restore();
        }
      }
      EXPECT_LE(LargestDifference(ours, theirs), kShadeSteps) << "seed " << seed << ", format " << f.format;
    }
  }
}

// On a screen of pixel ratio 2 the same drawing comes out twice as large in device pixels, so
// HiDPI stays sharp: the same as drawing everything twice as large on a plain image.
TEST(Coverage, APixelRatioOf2DrawsAsTwiceTheSizeDoes) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    QImage hidpi(96, 72, QImage::Format_ARGB32_Premultiplied), doubled(96, 72, QImage::Format_ARGB32_Premultiplied);
    hidpi.setDevicePixelRatio(2);
    hidpi.fill(Qt::transparent);
    doubled.fill(Qt::transparent);
    RasterGraphics logical(std::make_shared<ImageTarget>(hidpi)), device(std::make_shared<ImageTarget>(doubled));
    ASSERT_EQ(logical.Width(), 48);
    for (Shape s : RandomShapes(seed, 8, 48, 36)) {
      s.Draw(logical);
      for (std::size_t i = s.kind == Shape::Polygon ? 1 : 0; i < s.v.size(); ++i) s.v[i] *= 2;
      s.pw *= 2, s.ph *= 2;
      s.Draw(device);
    }
    logical.ForeColor = device.ForeColor = 0x102030;
    logical.FillRect(3, 5, 7, 2);
    device.FillRect(6, 10, 14, 4);
    logical.EndPainting();
    device.EndPainting();
    EXPECT_LE(LargestDifference(hidpi, doubled), 1) << "seed " << seed;
  }
}

}  // namespace
