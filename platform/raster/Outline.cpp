#include "platform/raster/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zp::raster {

namespace {

// Chords of the circle of the larger radius bow in by at most this many pixels.
constexpr double kError = 0.02;

bool Inside(const BoxF& box, PointF p) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

// The corners of the smallest convex polygon holding the points, in one turning direction.
std::vector<PointF> ConvexHull(std::vector<PointF> points) {
  std::sort(points.begin(), points.end(), [](PointF a, PointF b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  auto turn = [](PointF o, PointF a, PointF b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<PointF> hull(2 * points.size());
  std::size_t k = 0;
  for (const PointF& p : points) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  const std::size_t lower = k + 1;
  for (std::size_t i = points.size() - 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

}  // namespace

void EllipseOutline(double x, double y, double w, double h, std::vector<PointF>& out) {
  out.clear();
  const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
  const double r = std::max(std::fabs(rx), std::fabs(ry));
  if (!(r > 0) || !std::isfinite(r)) return;
  // Set the corners half the chords' bow further out, and the outline wanders at most half of
  // it to either side.
  const double step = r > kError ? 2 * std::acos(1 - kError / r) : std::numbers::pi / 2;
  const int n = std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi / step)), 8, 1 << 16);
  const double angle = 2 * std::numbers::pi / n;
  const double out_ = (1 + 1 / std::cos(angle / 2)) / 2;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double a = angle * i;
    out.push_back({cx + rx * out_ * std::cos(a), cy + ry * out_ * std::sin(a)});
  }
}

// The ellipse is walked only along its arcs inside the guard, at the step its size needs: an
// ellipse a million times the image's size has a few corners there, not millions. The part
// inside is convex, so the arcs and the guard's corners inside the ellipse span it.
void EllipseOutlineIn(const BoxF& guard, double x, double y, double w, double h, std::vector<PointF>& out) {
  out.clear();
  const long double rx = static_cast<long double>(w) / 2, ry = static_cast<long double>(h) / 2;
  const long double cx = x + rx, cy = y + ry;
  const long double r = std::max(rx, ry);
  if (!(rx > 0 && ry > 0) || !std::isfinite(static_cast<double>(cx + cy + r))) return;
  if (x >= guard.left && y >= guard.top && x + w <= guard.right && y + h <= guard.bottom) {
    EllipseOutline(x, y, w, h, out);
    return;
  }
  constexpr long double kTurn = 2 * std::numbers::pi_v<long double>;
  // For a radius of many pixels, 1 - kError / r rounds to 1: the series of the arc cosine's start
  // holds there, and errs on the fine side.
  const long double bow = kError / r;
  const long double step = bow < 1e-6L ? 2 * std::sqrt(2 * bow) : bow < 1 ? 2 * std::acos(1 - bow) : kTurn / 4;
  const long double outward = (1 + 1 / std::cos(step / 2)) / 2;
  auto at = [&](long double t, long double scale) {
    return PointF{static_cast<double>(cx + rx * scale * std::cos(t)), static_cast<double>(cy + ry * scale * std::sin(t))};
  };
  // Where the curve crosses the guard's sides, as angles in [0, 2 pi].
  std::vector<long double> cuts = {0, kTurn};
  for (const double side : {guard.left, guard.right}) {
    const long double c = (side - cx) / rx;
    if (std::fabs(c) <= 1) cuts.insert(cuts.end(), {std::acos(c), kTurn - std::acos(c)});
  }
  for (const double side : {guard.top, guard.bottom}) {
    const long double s = (side - cy) / ry;
    if (std::fabs(s) <= 1) cuts.insert(cuts.end(), {std::fmod(std::asin(s) + kTurn, kTurn), std::numbers::pi_v<long double> - std::asin(s)});
  }
  std::sort(cuts.begin(), cuts.end());
  BoxF loose = guard;  // the crossings themselves, a rounding off the sides
  loose.left -= 1, loose.top -= 1, loose.right += 1, loose.bottom += 1;
  std::vector<PointF> points;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const long double t0 = cuts[i], t1 = cuts[i + 1];
    if (!(t1 > t0) || !Inside(guard, at((t0 + t1) / 2, 1))) continue;
    points.push_back(at(t0, 1));
    // However the radii differ, an arc inside the guard is no longer than the guard's outline;
    // the bound only keeps a rounding from making the walk endless.
    const long double first = (std::floor(t0 / step) + 1) * step;
    const long double count = std::min<long double>(std::ceil((t1 - first) / step), 1 << 20);
    for (long double k = 0; k < count; ++k) points.push_back(at(first + k * step, outward));
    points.push_back(at(t1, 1));
  }
  for (const double cornerX : {guard.left, guard.right}) {
    for (const double cornerY : {guard.top, guard.bottom}) {
      const long double u = (cornerX - cx) / rx, v = (cornerY - cy) / ry;
      if (u * u + v * v <= 1) points.push_back({cornerX, cornerY});
    }
  }
  std::erase_if(points, [&](PointF p) { return !Inside(loose, p); });
  out = ConvexHull(std::move(points));
  CutToBox(out, guard);
}

void SweptPenOutline(PointF a, PointF b, double pw, double ph, std::vector<PointF>& out) {
  // The pen's rectangle drawn out along b - a: its sides in turn, with the run from a to b
  // (and back) set in where its direction falls among them.
  if (b.x < a.x) std::swap(a, b);
  if (b.y >= a.y) {
    out = {a, {a.x + pw, a.y}, {b.x + pw, b.y}, {b.x + pw, b.y + ph}, {b.x, b.y + ph}, {a.x, a.y + ph}};
  } else {
    out = {a, b, {b.x + pw, b.y}, {b.x + pw, b.y + ph}, {a.x + pw, a.y + ph}, {a.x, a.y + ph}};
  }
}

bool CutSegment(long double& x1, long double& y1, long double& x2, long double& y2, const BoxF& box) {
  const long double dx = x2 - x1, dy = y2 - y1;
  long double from = 0, to = 1;
  // Each side as how far along the segment moves towards it, and how far inside it the start is.
  const long double toward[4] = {-dx, dx, -dy, dy};
  const long double room[4] = {x1 - box.left, box.right - x1, y1 - box.top, box.bottom - y1};
  for (int side = 0; side < 4; ++side) {
    if (toward[side] == 0) {
      if (room[side] < 0) return false;
      continue;
    }
    const long double at = room[side] / toward[side];
    if (toward[side] < 0) {
      from = std::max(from, at);
    } else {
      to = std::min(to, at);
    }
  }
  if (!(from <= to)) return false;
  const long double startX = x1, startY = y1;
  if (to < 1) x2 = startX + dx * to, y2 = startY + dy * to;
  if (from > 0) x1 = startX + dx * from, y1 = startY + dy * from;
  return true;
}

void CutToBox(std::vector<PointF>& polygon, const BoxF& box) {
  if (std::all_of(polygon.begin(), polygon.end(), [&](PointF p) { return Inside(box, p); })) return;
  std::vector<PointF> kept;
  for (int side = 0; side < 4 && !polygon.empty(); ++side) {
    const bool vertical = side < 2;  // x = limit, else y = limit
    const bool low = side % 2 == 0;  // keep what lies beyond the limit, else before it
    const double limit = vertical ? (low ? box.left : box.right) : (low ? box.top : box.bottom);
    auto coord = [vertical](PointF p) { return vertical ? p.x : p.y; };
    auto inside = [&](PointF p) { return low ? coord(p) >= limit : coord(p) <= limit; };
    // The crossing lies on the limit exactly; only the other coordinate is computed.
    auto crossing = [&](PointF a, PointF b) {
      const long double t = (static_cast<long double>(limit) - coord(a)) / (static_cast<long double>(coord(b)) - coord(a));
      const double other = vertical ? static_cast<double>(a.y + (static_cast<long double>(b.y) - a.y) * t)
                                    : static_cast<double>(a.x + (static_cast<long double>(b.x) - a.x) * t);
      return vertical ? PointF{limit, other} : PointF{other, limit};
    };
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const PointF cur = polygon[i], prev = polygon[(i + polygon.size() - 1) % polygon.size()];
      if (inside(cur)) {
        if (!inside(prev)) kept.push_back(crossing(prev, cur));
        kept.push_back(cur);
      } else if (inside(prev)) {
        kept.push_back(crossing(prev, cur));
      }
    }
    polygon.swap(kept);
  }
}

}  // namespace zp::raster
