// The filler on its own, held against each pixel's exactly integrated winding under either fill
// rule, on shapes chosen to break it: spikes, turns of zero, self-crossing and many times wound
// outlines, far and huge corners, shapes without an inside.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/raster/Coverage.h"

using namespace zp;
using raster::FillRule;
using raster::PointF;

namespace {

using Real = long double;

// A pixel's coverage as coverage accumulation defines it: the polygon's winding number averaged
// over the pixel [px, px + 1] x [py, py + 1], in long double, then folded by the rule (non-zero:
// up to 1; odd-even: its distance from the nearest even number). Where the winding number takes
// two neighbouring values within the pixel, as along every edge of a shape that does not cross
// itself there, that is the area the rule fills. The pixel is cut into vertical slabs at every
// corner, crossing of two edges and crossing of an edge with the pixel's top or bottom; within a
// slab every edge is one straight piece and none cross, so each slab adds its width times the
// winding integrated along its middle.
Real ExactCoverage(const std::vector<PointF>& polygon, FillRule rule, int px, int py) {
  struct Edge {
    Real x0, y0, x1, y1;
  };
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if (a.x != b.x) edges.push_back({a.x, a.y, b.x, b.y});  // upright edges cross no slab's middle
  }
  const Real left = px, right = px + 1, top = py, bottom = py + 1;
  std::vector<Real> cuts = {left, right};
  auto keep = [&](Real x) {
    if (x > left && x < right) cuts.push_back(x);
  };
  for (const Edge& e : edges) {
    keep(e.x0);
    for (const Real y : {top, bottom})
      if ((e.y0 - y) * (e.y1 - y) < 0) keep(e.x0 + (e.x1 - e.x0) * (y - e.y0) / (e.y1 - e.y0));
  }
  for (std::size_t i = 0; i < edges.size(); ++i) {
    for (std::size_t j = i + 1; j < edges.size(); ++j) {
      const Edge &a = edges[i], &b = edges[j];
      const Real dax = a.x1 - a.x0, day = a.y1 - a.y0, dbx = b.x1 - b.x0, dby = b.y1 - b.y0;
      const Real d = dax * dby - day * dbx;
      if (d == 0) continue;
      const Real t = ((b.x0 - a.x0) * dby - (b.y0 - a.y0) * dbx) / d, u = ((b.x0 - a.x0) * day - (b.y0 - a.y0) * dax) / d;
      if (t > 0 && t < 1 && u > 0 && u < 1) keep(a.x0 + dax * t);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  Real area = 0;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const Real mid = (cuts[k] + cuts[k + 1]) / 2, width = cuts[k + 1] - cuts[k];
    if (width <= 0) continue;
    // Each edge across the middle, where and which way it crosses.
    std::vector<std::pair<Real, int>> crossings;
    for (const Edge& e : edges) {
      if ((e.x0 < mid) == (e.x1 < mid)) continue;
      crossings.push_back({e.y0 + (e.y1 - e.y0) * (mid - e.x0) / (e.x1 - e.x0), e.x1 > e.x0 ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    for (std::size_t c = 0; c + 1 < crossings.size(); ++c) {
      winding += crossings[c].second;
      const Real from = std::max(crossings[c].first, top), to = std::min(crossings[c + 1].first, bottom);
      if (to > from) area += (to - from) * width * winding;
    }
  }
  area = std::fabs(area);
  if (rule == FillRule::NonZero) return std::min<Real>(area, 1);
  const Real odd = std::fmod(area, Real(2));
  return odd > 1 ? 2 - odd : odd;
}

struct Case {
  std::string name;
  std::vector<PointF> polygon;
  int width = 20, height = 20;
};

std::vector<PointF> Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The corners of a regular star, every step-th corner of n round a circle: with step 2 of 5 a
// pentagram, whose middle is wound twice.
std::vector<PointF> Star(double cx, double cy, double r, int n, int step, int turns = 1) {
  std::vector<PointF> out;
  for (int i = 0; i < n * turns; ++i) {
    const double a = 2 * M_PI * ((i * step) % (n * turns)) / n + 0.1;
    out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return out;
}

// A box walked round the given number of times.
std::vector<PointF> WoundBox(double x0, double y0, double x1, double y1, int times) {
  std::vector<PointF> out;
  for (int i = 0; i < times; ++i) {
    const auto box = Box(x0, y0, x1, y1);
    out.insert(out.end(), box.begin(), box.end());
  }
  return out;
}

// A pie slice of a chart whose values nearly cancel: chords from the centre to samples far
// apart round the rim, many turns round.
std::vector<PointF> ChordStar(double cx, double cy, double r, int samples, double turnsPerSample) {
  std::vector<PointF> out = {{cx, cy}};
  for (int i = 0; i <= samples; ++i) {
    const double a = 2 * M_PI * turnsPerSample * i;
    out.push_back({std::round(cx + r * std::sin(a)), std::round(cy + r * std::cos(a))});
  }
  return out;
}

const std::vector<Case>& HostileCases() {
  static const std::vector<Case> cases = {
      // A spike out and straight back along one line (a turn of zero) that crosses the rest.
      {"spiked self-crossing polygon", {{27, 152}, {29, -146}, {27, -68}, {28, 36}, {29, 36}, {27, 36}}, 60, 80},
      {"box with a spike out and back", {{2, 2}, {12, 2}, {12, 8.5}, {18.5, 8.5}, {12, 8.5}, {12, 14}, {2, 14}}},
      {"triangle with a spike back through it", {{2, 2}, {18, 2}, {10, 16}, {10, 1}, {10, 16}}},
      {"bow tie", {{2, 2}, {18, 18}, {18, 2}, {2, 18}}},
      {"pentagram", Star(10, 10, 9, 5, 2)},
      {"heptagram wound three times", Star(10.3, 9.7, 9.5, 7, 3)},
      {"box wound twice", WoundBox(3.5, 4.25, 16.75, 15.5, 2)},
      {"box wound three times", WoundBox(3.5, 4.25, 16.75, 15.5, 3)},
      {"box wound 101 times", WoundBox(3.5, 4.25, 16.75, 15.5, 101)},
      {"two boxes, one against the other's turn",
       {{2, 2}, {14, 2}, {14, 14}, {2, 14}, {2, 2}, {8, 8}, {8, 18}, {18, 18}, {18, 8}, {8, 8}}},
      {"chords many turns round", ChordStar(10, 10, 9, 40, 33.37)},
      {"chords many turns round, past the image", ChordStar(10, 10, 14, 60, 7.91)},
      {"corners 10^12 away", {{-1e12, 3.5}, {1e12, 2.25}, {5.5, 1e12}}},
      {"self-crossing with corners 10^9 away", {{-1e9, 2.5}, {1e9, 17.5}, {1e9, 2.5}, {-1e9, 17.5}}},
      {"bow tie round the image's corner, corners 10^15 away",
       {{-1e15, -1e15}, {1e15, 1e15}, {1e15, -1e15}, {-1e15, 1e15}}},
      {"triangle with the largest doubles", {{-1.7e308, 5.5}, {1.7e308, 5.5}, {3.25, 1.7e308}}},
      {"sliver thinner than a rounding", {{1, 1}, {19, 19}, {19, 19.000000001}}},
      {"collinear back and forth", {{2, 5}, {18, 5}, {9, 5}, {2, 5}}},
  };
  return cases;
}

int Alpha(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

TEST(CoverageExact, HostileShapesShadeEachPixelByTheExactAreaTheirFillRuleCovers) {
  for (const Case& c : HostileCases()) {
    for (FillRule rule : {FillRule::OddEven, FillRule::NonZero}) {
      for (bool reversed : {false, true}) {
        std::vector<PointF> polygon = c.polygon;
        if (reversed) std::reverse(polygon.begin(), polygon.end());
        QImage image(c.width, c.height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        raster::CoverageFiller filler;
        filler.Fill({image.bits(), image.bytesPerLine(), image.width(), image.height(), true}, polygon, rule, 0x0000FF);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
          for (int x = 0; x < c.width; ++x) {
            const auto expected = static_cast<double>(255 * ExactCoverage(c.polygon, rule, x, y));
            if (std::fabs(Alpha(image, x, y) - expected) > 1.01 && wrong++ < 3)
              ADD_FAILURE() << c.name << (rule == FillRule::OddEven ? ", odd-even" : ", non-zero")
                            << (reversed ? ", reversed" : "") << ": pixel " << x << ", " << y << " has "
                            << Alpha(image, x, y) << ", the exact winding gives " << expected;
          }
        }
      }
    }
  }
}

// One filler fills a cancelling pie's slice again and again, in colour after colour, between
// fills of shapes that differ from it only by a rule, an opacity, an image size, the order of
// the corners or a corner moved a hair: every fill shades each pixel by the exact coverage of
// the shape it was given, in its own colour, however many fills came before, also where the
// image cuts it off.
TEST(CoverageExact, AShapeFilledAgainShadesAsTheShapeItIsWhateverCameBefore) {
  const std::vector<PointF> slice = ChordStar(15, 15, 13, 40, 33.37);
  std::vector<PointF> moved = slice, reversed = slice;
  moved[20].x += 1.0 / 1024;
  std::reverse(reversed.begin(), reversed.end());
  const struct Step {
    const std::vector<PointF>* polygon;
    FillRule rule;
    int opacity, size;
  } steps[] = {
      {&slice, FillRule::OddEven, 255, 30}, {&slice, FillRule::OddEven, 255, 30}, {&slice, FillRule::NonZero, 255, 30},
      {&slice, FillRule::NonZero, 255, 30}, {&slice, FillRule::OddEven, 128, 30}, {&slice, FillRule::OddEven, 255, 30},
      {&moved, FillRule::OddEven, 255, 30}, {&slice, FillRule::OddEven, 255, 26}, {&slice, FillRule::OddEven, 255, 26},
      {&slice, FillRule::OddEven, 255, 30},
      {&reversed, FillRule::OddEven, 255, 30}, {&slice, FillRule::OddEven, 255, 30},
  };
  const std::uint32_t colours[] = {0x0000FF, 0xFF0000, 0x00FF00};
  raster::CoverageFiller filler;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    const std::uint32_t colour = colours[i % 3];
    QImage image(s.size, s.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    filler.Fill({image.bits(), image.bytesPerLine(), s.size, s.size, true}, *s.polygon, s.rule, colour, s.opacity);
    int wrong = 0;
    for (int y = 0; y < s.size; ++y) {
      for (int x = 0; x < s.size; ++x) {
        const auto expected = static_cast<double>(s.opacity * ExactCoverage(*s.polygon, s.rule, x, y));
        const QRgb px = image.pixel(x, y);
        // Premultiplied, the colour's one full channel equals the alpha; the others stay 0.
        const int channel = colour == 0xFF0000 ? qRed(px) : colour == 0x00FF00 ? qGreen(px) : qBlue(px);
        const bool right = std::fabs(qAlpha(px) - expected) <= 1.01 && channel == qAlpha(px) &&
                           qRed(px) + qGreen(px) + qBlue(px) == channel;
        if (!right && wrong++ < 3)
          ADD_FAILURE() << "fill " << i << ": pixel " << x << ", " << y << " is " << std::hex << px << std::dec
                        << ", the exact winding gives alpha " << expected;
      }
    }
  }
}

// The reference itself, on areas known by hand: a pixel wound twice is empty under odd-even, and
// one half wound twice, half not at all, counts as once wound.
TEST(CoverageExact, TheReferenceKnowsAreasByHand) {
  EXPECT_NEAR(static_cast<double>(ExactCoverage(Box(2.25, 3, 9, 7), FillRule::NonZero, 2, 4)), 0.75, 1e-15);
  const auto twice = WoundBox(0, 0, 10, 10, 2);
  EXPECT_EQ(ExactCoverage(twice, FillRule::OddEven, 5, 5), 0);
  EXPECT_EQ(ExactCoverage(twice, FillRule::NonZero, 5, 5), 1);
  const auto pentagram = Star(10, 10, 9, 5, 2);
  EXPECT_EQ(ExactCoverage(pentagram, FillRule::OddEven, 10, 10), 0);
  EXPECT_EQ(ExactCoverage(pentagram, FillRule::NonZero, 10, 10), 1);
  EXPECT_NEAR(static_cast<double>(ExactCoverage({{0, 0}, {1, 0}, {0, 1}}, FillRule::OddEven, 0, 0)), 0.5, 1e-15);
  EXPECT_NEAR(static_cast<double>(ExactCoverage(twice, FillRule::OddEven, 0, 5)), 0, 1e-15);
  const auto halfTwice = WoundBox(0.5, 0, 10, 10, 2);
  EXPECT_NEAR(static_cast<double>(ExactCoverage(halfTwice, FillRule::OddEven, 0, 5)), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(ExactCoverage(halfTwice, FillRule::NonZero, 0, 5)), 1, 1e-15);
}

// Corners that are no numbers, or as far as a double goes: nothing is drawn, and nothing undefined happens on the way (the
// sanitizer build checks every conversion).
TEST(CoverageExact, CornersThatAreNoNumbersDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::vector<std::vector<PointF>> cases = {
      {{3, 3}, {nan, nan}, {15, 4}},
      {{3, 3}, {inf, 9}, {15, 4}},
      {{-inf, 3}, {inf, 9}, {15, -inf}},
      {{nan, 3}, {19, 3}, {19, 19}, {3, 19}},
      {{1.7e308, 1.7e308}, {-1.7e308, 1.7e308}, {0, 1e308}},  // the largest doubles, below the image
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    for (FillRule rule : {FillRule::OddEven, FillRule::NonZero}) {
      QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      raster::CoverageFiller filler;
      filler.Fill({image.bits(), image.bytesPerLine(), 20, 20, true}, cases[i], rule, 0x0000FF);
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(image.pixel(x, y), 0u) << "case " << i << " at " << x << ", " << y;
    }
  }
}

}  // namespace
