// Shapes reaching far beyond the image, drawn through the surface's public calls, against
// QPainter drawing the same shape cut exactly to the image's surroundings in long double.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/RasterGraphics.h"
#include "platform/detail/PaintTarget.h"

using namespace zp;

namespace {

using Real = long double;
struct Point {
  Real x, y;
};
using Polygon = std::vector<Point>;

constexpr int kWidth = 200, kHeight = 100;
// Cutting at a margin rather than at the image's edge keeps the cut's own antialiased edges from
// reaching any image pixel.
constexpr Real kMargin = 8;  // the reference's cut lies this far outside the image
// These extremes are Integer's own, so cases can reach the very ends of the range.
constexpr Integer kMax = std::numeric_limits<Integer>::max(), kMin = std::numeric_limits<Integer>::min();

// The polygon cut to the image and its margin, side by side (Sutherland and Hodgman).
Polygon Cut(Polygon poly) {
  // The sides are, in order, x ≥ -8, x ≤ 208, y ≥ -8 and y ≤ 108. Once a side has removed every
  // vertex, the loop stops.
  for (int side = 0; side < 4 && !poly.empty(); ++side) {
    const bool vertical = side < 2, low = side % 2 == 0;
    const Real limit = low ? -kMargin : (vertical ? kWidth : kHeight) + kMargin;
    auto v = [&](Point p) { return vertical ? p.x : p.y; };
    auto in = [&](Point p) { return low ? v(p) >= limit : v(p) <= limit; };
    Polygon kept;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      // Each edge runs from the previous vertex to the current one, and the first edge wraps round
      // from the last vertex.
      const Point a = poly[(i + poly.size() - 1) % poly.size()], b = poly[i];
      // t is used only when a and b lie on opposite sides of the limit, where v(b) - v(a) is never
      // zero. For a.x = -100, b.x = 50 and limit -8, t = 92 / 150.
      const Real t = (limit - v(a)) / (v(b) - v(a));
      const Point cut{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      if (in(b)) {
        if (!in(a)) kept.push_back(cut);
        kept.push_back(b);
      } else if (in(a)) {
        kept.push_back(cut);
      }
    }
    poly = std::move(kept);
  }
  return poly;
}

Polygon Hull(Polygon points) {
  // Monotone chain: points are sorted by x, then y, and one pass builds each half of the hull.
  std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  auto turn = [](Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  Polygon hull;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = hull.size();
    for (const Point& p : points) {
      while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
      hull.push_back(p);
    }
    // The last point of each pass is dropped because the next pass starts with it.
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

Polygon BoxOf(Real l, Real t, Real r, Real b) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }

// A pen's rectangle swept from one end to the other.
Polygon PenLine(Real x1, Real y1, Real x2, Real y2, Real pw, Real ph) {
  // Level and upright lines are one box. From (2, 5) to (12, 5) with a 2 × 3 pen this is x 2..14
  // and y 5..8, matching what the surface covers.
  if (x1 == x2 || y1 == y2) return BoxOf(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + pw, std::max(y1, y2) + ph);
  Polygon corners;
  for (Point p : {Point{x1, y1}, Point{x2, y2}})
    corners.insert(corners.end(), {p, {p.x + pw, p.y}, {p.x + pw, p.y + ph}, {p.x, p.y + ph}});
  return Hull(corners);
}

// The ellipse in the box, sampled every sixteenth of a pixel across the image and its margin.
Polygon Oval(Real x, Real y, Real w, Real h) {
  const Real rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
  // Only the part of the ellipse over the image and its margin is sampled, so ovals 10^12 wide
  // still produce a small polygon.
  const Real from = std::max(-kMargin, cx - rx), to = std::min(kWidth + kMargin, cx + rx);
  Polygon top, bottom;
  // px is clamped to the end, so the last sample lands exactly on to, and the loop then breaks.
  for (Real px = from;; px = std::min(to, px + Real(1) / 16)) {
    // The max with zero keeps rounding near the tips from giving sqrt a negative number.
    const Real u = (px - cx) / rx, half = ry * std::sqrt(std::max<Real>(0, 1 - u * u));
    top.push_back({px, cy - half});
    bottom.push_back({px, cy + half});
    if (px >= to) break;
  }
  // The lower edge is added right to left, so the samples form one closed outline.
  top.insert(top.end(), bottom.rbegin(), bottom.rend());
  return top;
}

class ImageTarget : public detail::PaintTarget {
 public:
  explicit ImageTarget(QImage& image) : image_(image) {}
  QPaintDevice* Device() override { return &image_; }
  QSize LogicalSize() const override { return image_.size(); }

 private:
  // Only a reference is held, so the QImage must outlive the target.
  QImage& image_;
};

struct Case {
  std::string name;
  std::function<void(Graphics&)> draw;
  std::vector<Polygon> reference;  // filled one after another
  Qt::FillRule rule = Qt::WindingFill;
};

Case Line(std::string name, Integer x1, Integer y1, Integer x2, Integer y2, Integer pen) {
  return {name,
          [=](Graphics& g) {
            g.PenWidth = g.PenHeight = pen;
            g.DrawLine(x1, y1, x2, y2);
          },
          {PenLine(x1, y1, x2, y2, pen, pen)}};
}

Case Rect(std::string name, Integer x, Integer y, Integer w, Integer h, Integer pen) {
  // Each bound is computed in long double, so x + w cannot overflow Integer even when x is near
  // kMin and w is kMax.
  const Real l = x, t = y, r = Real(x) + w, b = Real(y) + h, p = pen;
  return {name,
          [=](Graphics& g) {
            g.PenWidth = g.PenHeight = pen;
            g.DrawRect(x, y, w, h);
          },
          {BoxOf(l, t, r, t + p), BoxOf(l, b - p, r, b), BoxOf(l, t + p, l + p, b - p), BoxOf(r - p, t + p, r, b - p)}};
}

Case Ellipse(std::string name, Integer x, Integer y, Integer w, Integer h) {
  return {name, [=](Graphics& g) { g.FillOval(x, y, w, h); }, {Oval(x, y, w, h)}};
}

Case Shape(std::string name, std::vector<Integer> xy) {
  Polygon poly;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) poly.push_back({static_cast<Real>(xy[i]), static_cast<Real>(xy[i + 1])});
  // A dummy element 0 is put first because FillPolygon reads its points from element 1 on.
  xy.insert(xy.begin(), 0);
  // The reference is filled even-odd so the self-crossing cases match.
  return {name, [=](Graphics& g) { g.FillPolygon(xy); }, {poly}, Qt::OddEvenFill};
}

TEST(RasterFarShapes, WhatLandsOnTheImageIsExactlyWhatTheShapeCoversThere) {
  const std::vector<Case> cases = {
      Rect("outline reaching far to both sides", -300000000, 10, 600000100, 50, 1),
      Rect("outline of the Integer range's far quarter", 0, 0, kMax, kMax, 2),
      Rect("outline from near the lowest Integer", kMin + 100, 20, kMax, 50, 3),
      Ellipse("oval far wider than the image", -300000000, 0, 600000100, 100),
      Ellipse("flat oval 10^12 wide", -1000000000000, 40, 2000000000000, 21),
      Ellipse("oval round the image from the Integer range", kMin / 2, kMin / 2, kMax, kMax),
      Ellipse("oval whose tip reaches into the image", -2000000000, 30, 2000000150, 40),
      Line("line to a far corner", 50, 50, -1000000000, -500000000, 1),
      Line("pen wider than 2^16", -70000, 0, 1000, 50, 70000),
      // The line from the lowest to the highest Integer is y = x; near the image, its pen sweeps as
      // any other piece of that line does.
      {"line across the Integer range",
       [](Graphics& g) {
         g.PenWidth = g.PenHeight = 3;
         g.DrawLine(kMin, kMin, kMax, kMax);
       },
       {PenLine(-20, -20, 220, 220, 3, 3)}},
      Line("straight line from the lowest Integer", kMin, 40, kMax, 40, 2),
      Line("pen from beyond the image", -1000, -1000, -900, 500, 1000),
      Shape("polygon with a far corner", {-1000000000, -500000000, 190, 20, 120, 95}),
      Shape("bow tie round the image's corner", {-1000000000, -1000000000, 1000000000, 1000000000, 1000000000,
                                                 -1000000000, -1000000000, 1000000000}),
      Shape("spiked self-crossing polygon", {27, 152, 29, -146, 27, -68, 28, 36, 29, 36, 27, 36}),
      Shape("polygon with corners 10^15 away", {-1000000000000000, -1000000000000000, 1000000000000000, 0, 0,
                                                  1000000000000000}),
      Shape("line-thin polygon 10^15 long", {-1000000000000000, -1000000000000000, 1000000000000000,
                                             1000000000000000, 1000000000000000, 999999999999999}),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // theirs copies ours before either is filled, so both images start the same size, format and
    // transparency.
    QImage ours(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied), theirs = ours;
    ours.fill(Qt::transparent);
    theirs.fill(Qt::transparent);
    {
      // The block ends the RasterGraphics before any pixels are read, so its drawing is finished
      // by then.
      RasterGraphics g(std::make_shared<ImageTarget>(ours));
      g.ForeColor = 0x204080;
      c.draw(g);
    }
    {
      QPainter p(&theirs);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x20, 0x40, 0x80));
      for (const Polygon& shape : c.reference) {
        QPolygonF poly;
        // The reference is cut in long double and only then narrowed to double for QPainter.
        for (const Point& q : Cut(shape)) poly << QPointF(static_cast<double>(q.x), static_cast<double>(q.y));
        p.drawPolygon(poly, c.rule);
      }
    }
    int different = 0, painted = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Only alpha is compared, since both images use the same colour, and a difference of up to
        // 32 is allowed for differences in antialiasing.
        const int a = qAlpha(ours.pixel(x, y)), b = qAlpha(theirs.pixel(x, y));
        painted += b > 0;
        // Every mismatch is counted, but only the first three are reported.
        if (std::abs(a - b) > 32 && different++ < 3)
          ADD_FAILURE() << "pixel " << x << ", " << y << " has alpha " << a << ", the exact shape gives " << b;
      }
    }
    EXPECT_EQ(different, 0);
    // A case whose reference puts nothing on the image would pass with no drawing at all, so at
    // least one painted pixel is required.
    EXPECT_GT(painted, 0) << "the reference shows nothing: the case tests nothing";
  }
}

}  // namespace
