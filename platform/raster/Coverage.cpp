#include "platform/raster/Coverage.h"

#include <QRgb>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/raster/Pixel.h"

namespace zp::detail {

namespace {

// Cells one band of rows may take; a shape larger than this (only on pictures far beyond any
// screen) is filled band by band, so the cells never grow past a few megabytes.
constexpr std::size_t kCellBudget = std::size_t{1} << 20;

using raster::ByteMul;

// The coverage of a cell from its accumulated signed area: winding counts of 1 or more fill,
// or every other one does.
inline float Folded(float acc, FillRule rule) {
  float c = std::fabs(acc);
  if (rule == FillRule::NonZero) return std::min(c, 1.0f);
  c = std::fmod(c, 2.0f);
  return c > 1.0f ? 2.0f - c : c;
}

inline void Blend(std::uint32_t& px, std::uint32_t source, std::uint32_t alpha, bool premultiplied) {
  if (alpha >= 255) {
    px = source;
  } else if (premultiplied) {
    px = ByteMul(source, alpha) + ByteMul(px, 255 - alpha);
  } else {
    px = qUnpremultiply(ByteMul(source, alpha) + ByteMul(qPremultiply(px), 255 - alpha));
  }
}

inline int Sign(double v) { return (v > 0) - (v < 0); }

// Whether the corners, repeated ones left out, make a convex polygon: every turn the same way
// and the outline going down once and up once, so it winds round exactly once.
bool Convex(const std::vector<PointF>& corners) {
  const std::size_t n = corners.size();
  if (n < 3) return false;
  int turn = 0, ySign = 0, yChanges = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const PointF a = corners[i], b = corners[(i + 1) % n], c = corners[(i + 2) % n];
    const int t = Sign((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x));
    if (t != 0) {
      if (turn != 0 && t != turn) return false;
      turn = t;
    }
    const int dy = Sign(b.y - a.y);
    if (dy != 0) {
      if (ySign != 0 && dy != ySign) ++yChanges;
      ySign = dy;
    }
  }
  // The count above misses the change between the last and the first edge going up or down.
  for (std::size_t i = 0; i < n; ++i) {
    const int dy = Sign(corners[(i + 1) % n].y - corners[i].y);
    if (dy != 0) {
      if (dy != ySign) ++yChanges;
      break;
    }
  }
  return turn != 0 && yChanges <= 2;
}

}  // namespace

void CoverageFiller::Fill(const PixelRows& target, const std::vector<PointF>& polygon, FillRule rule,
                          std::uint32_t rgb, int opacity) {
  if (polygon.size() < 3 || opacity <= 0 || target.bits == nullptr) return;
  double minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
  for (const PointF& p : polygon) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // Whole pixels that the shape can touch on the image; as doubles first, as the shape may
  // reach far beyond what an int holds.
  left_ = static_cast<int>(std::clamp(std::floor(minX), 0.0, static_cast<double>(target.width)));
  right_ = static_cast<int>(std::clamp(std::ceil(maxX), 0.0, static_cast<double>(target.width)));
  const int top = static_cast<int>(std::clamp(std::floor(minY), 0.0, static_cast<double>(target.height)));
  const int bottom = static_cast<int>(std::clamp(std::ceil(maxY), 0.0, static_cast<double>(target.height)));
  if (left_ >= right_ || top >= bottom) return;

  // A clamped edge may land on the cell just past the right edge and write one beyond it.
  columns_ = right_ - left_ + 2;
  corners_.clear();
  for (const PointF& p : polygon)
    if (corners_.empty() || p.x != corners_.back().x || p.y != corners_.back().y) corners_.push_back(p);
  while (corners_.size() > 1 && corners_.back().x == corners_.front().x && corners_.back().y == corners_.front().y)
    corners_.pop_back();
  if (Convex(corners_)) {
    FillConvex(target, corners_, top, bottom, rgb, std::min(opacity, 255));
    return;
  }
  const int bandRows = static_cast<int>(std::max<std::size_t>(1, kCellBudget / static_cast<std::size_t>(columns_)));
  for (top_ = top; top_ < bottom; top_ = bottom_) {
    bottom_ = std::min(bottom, top_ + std::min(bandRows, bottom - top_));
    const auto rows = static_cast<std::size_t>(bottom_ - top_);
    const std::size_t cells = rows * static_cast<std::size_t>(columns_);
    if (cells_.size() < cells) cells_.resize(cells, 0.0f);
    if (rowFirst_.size() < rows) {
      rowFirst_.resize(rows, INT_MAX);
      rowLast_.resize(rows, -1);
    }
    for (std::size_t i = 0; i < polygon.size(); ++i) AddEdge(polygon[i], polygon[(i + 1) % polygon.size()]);
    Resolve(target, rule, rgb, std::min(opacity, 255));
  }
}

// A convex polygon crosses each row in one run: between its left and its right side. Where
// each side runs through the row within one column (all rows of a steep line but its ends),
// the run's coverage is plain: the part of the edge column right of the left side's middle,
// full pixels, the part of the last column left of the right side's middle. Other rows go
// through the cells, one row at a time.
void CoverageFiller::FillConvex(const PixelRows& target, const std::vector<PointF>& polygon, int top, int bottom,
                                std::uint32_t rgb, int opacity) {
  const std::size_t n = polygon.size();
  std::size_t first = 0, last = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (polygon[i].y < polygon[first].y) first = i;
    if (polygon[i].y > polygon[last].y) last = i;
  }
  // The two sides from the top corner down to the bottom one, one each way round, each at the
  // edge that holds the current row.
  struct Side {
    const PointF* corners;
    std::size_t n, at, end, step;
    double top = 0, bottom = 0, x = 0, slope = 0;  // the current edge
    std::size_t Next() const { return at + step >= n ? at + step - n : at + step; }
    void Load() {
      const PointF a = corners[at], b = corners[Next()];
      top = a.y, bottom = b.y, x = a.x;
      slope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0;
    }
    void Reach(double y) {
      while (bottom <= y && Next() != end) {
        at = Next();
        Load();
      }
    }
    double X(double y) const { return x + slope * (y - top); }
  };
  Side down{polygon.data(), n, first, last, 1}, up{polygon.data(), n, first, last, n - 1};
  down.Load();
  up.Load();
  const std::uint32_t source = 0xFF000000u | (rgb & 0xFFFFFFu);
  const bool premultiplied = target.premultiplied;
  const double lo = left_, hi = right_, minY = polygon[first].y, maxY = polygon[last].y;
  const auto scale = static_cast<double>(opacity);
  cells_.resize(std::max<std::size_t>(cells_.size(), static_cast<std::size_t>(columns_)), 0.0f);
  if (rowFirst_.empty()) {
    rowFirst_.assign(1, INT_MAX);
    rowLast_.assign(1, -1);
  }

  const std::uint32_t* times = Multiples(source);
  for (int y = top; y < bottom; ++y) {
    down.Reach(std::max<double>(y, minY));
    up.Reach(std::max<double>(y, minY));
    // Whole rows that both sides cross on one edge each, inside the columns: the body of a
    // line, where nearly all of its pixels are.
    if (y >= minY && down.top <= y && up.top <= y) {
      const int end = std::min(bottom, static_cast<int>(std::min(down.bottom, up.bottom)));
      auto inside = [&](const Side& side) {
        const double xa = side.X(y), xb = side.X(end);
        return xa >= lo && xa <= hi && xb >= lo && xb <= hi;
      };
      if (end - y >= 2 && opacity == 255 && inside(down) && inside(up)) {
        const int stop = Run(target, down.X(y), down.slope, up.X(y), up.slope, y, end, times);
        // The row that stopped the run (an edge moving into the next column) goes below.
        if (stop == end) {
          y = end - 1;
          continue;
        }
        y = stop;
        down.Reach(y);
        up.Reach(y);
      }
    }
    const double y0 = std::max<double>(y, minY), y1 = std::min<double>(y + 1, maxY);
    // One edge per side through the whole row, neither crossing a column side.
    auto plain = [&](const Side& side, double& mid) {
      if (side.bottom < y1 || side.top > y0) return false;
      double xa = side.X(y0), xb = side.X(y1);
      if ((xa < lo) != (xb < lo) || (xa > hi) != (xb > hi)) return false;
      xa = std::clamp(xa, lo, hi), xb = std::clamp(xb, lo, hi);
      if (xa > xb) std::swap(xa, xb);
      mid = 0.5 * (xa + xb);
      return xb <= std::floor(xa) + 1;
    };
    double leftMid = 0, rightMid = 0;
    if (plain(down, leftMid) && plain(up, rightMid)) {
      if (leftMid > rightMid) std::swap(leftMid, rightMid);
      const double h = (y1 - y0) * scale;
      const int l = static_cast<int>(leftMid), r = static_cast<int>(rightMid);
      auto* pixels = reinterpret_cast<std::uint32_t*>(target.bits + y * target.stride);
      auto put = [&](int x, double area) {
        const auto alpha = static_cast<std::uint32_t>(area * h + 0.5);
        if (x < right_ && alpha > 0) Blend(pixels[x], source, alpha, premultiplied);
      };
      if (l == r) {
        put(l, rightMid - leftMid);
      } else {
        put(l, l + 1 - leftMid);
        const auto full = static_cast<std::uint32_t>(h + 0.5);
        if (full >= 255) {
          std::fill(pixels + l + 1, pixels + std::min(r, right_), source);
        } else {
          for (int x = l + 1; x < std::min(r, right_); ++x) Blend(pixels[x], source, full, premultiplied);
        }
        put(r, rightMid - r);
      }
      continue;
    }
    // Any other row: every edge piece in it through the cells of this row alone, each in the
    // polygon's own order so that the two sides count with opposite signs.
    top_ = y, bottom_ = y + 1;
    for (const Side* side : {&down, &up}) {
      for (std::size_t at = side->at;; at = at + side->step >= n ? at + side->step - n : at + side->step) {
        const std::size_t next = at + side->step >= n ? at + side->step - n : at + side->step;
        if (side->step == 1) {
          AddEdge(polygon[at], polygon[next]);
        } else {
          AddEdge(polygon[next], polygon[at]);
        }
        if (next == side->end || polygon[next].y >= y1) break;
      }
    }
    Resolve(target, FillRule::NonZero, rgb, opacity);
  }
}

// The rows [y, end) of an opaque convex shape between two edges that each start at x at the
// row's top and move by slope per row. Returns the first row it did not fill: one where an
// edge moves into another column, left to the caller's general rows.
int CoverageFiller::Run(const PixelRows& target, double xa, double slopeA, double xb, double slopeB, int y, int end,
                        const std::uint32_t* times) {
  if (xa + slopeA * 0.5 > xb + slopeB * 0.5) {
    std::swap(xa, xb);
    std::swap(slopeA, slopeB);
  }
  const bool premultiplied = target.premultiplied;
  const std::uint32_t source = times[255];
  // The area right of an edge through the whole row in its first cell and, when it moves into
  // the next column within the row, in that one too; false when it crosses more columns.
  struct Crossing {
    int cell;
    bool two;
    double first, second;
  };
  auto cross = [](double x, double slope, Crossing& c) {
    const double lo = slope < 0 ? x + slope : x, hi = slope < 0 ? x : x + slope;
    c.cell = static_cast<int>(lo);
    if (hi <= c.cell + 1) {
      c.two = false;
      c.first = c.cell + 1 - 0.5 * (lo + hi);
      return true;
    }
    if (hi > c.cell + 2) return false;
    // The edge leaves the first cell a triangle and the second all but one.
    const double w = hi - lo, inFirst = c.cell + 1 - lo, inSecond = hi - (c.cell + 1);
    c.two = true;
    c.first = inFirst * inFirst / (2 * w);
    c.second = 1 - inSecond * inSecond / (2 * w);
    return true;
  };
  // How much of cell x lies right of the edge.
  auto right = [](const Crossing& c, int x) {
    return x < c.cell ? 0.0 : x == c.cell ? c.first : (x == c.cell + 1 && c.two) ? c.second : 1.0;
  };
  // How far left and right of its x at the row's top each edge runs within the row.
  const double lowA = std::min(slopeA, 0.0), lowB = std::min(slopeB, 0.0);
  const double highA = std::max(slopeA, 0.0), highB = std::max(slopeB, 0.0);
  auto blend = [&](std::uint32_t& px, std::uint32_t alpha) {
    if (alpha >= 255) {
      px = source;
    } else if (premultiplied) {
      px = times[alpha] + ByteMul(px, 255 - alpha);
    } else {
      Blend(px, source, alpha, false);
    }
  };
  Crossing l{}, r{};
  auto* row = reinterpret_cast<unsigned char*>(target.bits + y * target.stride);
  for (; y < end; ++y, xa += slopeA, xb += slopeB, row += target.stride) {
    const int cellA = static_cast<int>(xa + lowA), cellB = static_cast<int>(xb + lowB);
    if (xa + highA <= cellA + 1 && xb + highB <= cellB + 1 && cellA < cellB) {
      // The usual rows of a steep line: each edge within one column, one shaded pixel at each
      // side and full ones between, for as long as neither edge leaves its column. The left
      // edge is never right of its column's left side, so its pixel is never empty; the right
      // one may lie on the image's right side. Shades are the area right of the edge's middle,
      // as above, with the parts that stay the same for the whole run taken out.
      const double shadeA = (cellA + 1 - 0.5 * slopeA) * 255 + 0.5, shadeB = (0.5 * slopeB - cellB) * 255 + 0.5;
      // The rows the run lasts: until an edge would leave its column. Counted from the first
      // row's x, the count may miss the row where an edge just touches its column's side by a
      // rounding; such a row goes to the general rows below, and one taken here anyway is
      // out by no more than that rounding.
      auto rowsIn = [](double x, double slope, int cell) {
        if (slope > 0) return (cell + 1 - slope - x) / slope;
        if (slope < 0) return (x + slope - cell) / -slope;
        return std::numeric_limits<double>::infinity();
      };
      const double fit = std::min({rowsIn(xa, slopeA, cellA), rowsIn(xb, slopeB, cellB), end - y - 1.0});
      const int stop = y + static_cast<int>(fit);
      for (;; ++y, xa += slopeA, xb += slopeB, row += target.stride) {
        auto* pixels = reinterpret_cast<std::uint32_t*>(row);
        blend(pixels[cellA], static_cast<std::uint32_t>(shadeA - xa * 255));
        for (int x = cellA + 1; x < cellB; ++x) pixels[x] = source;
        const auto alpha = static_cast<std::uint32_t>(shadeB + xb * 255);
        if (alpha > 0) blend(pixels[cellB], alpha);
        if (y == stop) break;
      }
      continue;
    }
    auto* pixels = reinterpret_cast<std::uint32_t*>(row);
    if (!cross(xa, slopeA, l) || !cross(xb, slopeB, r)) return y;
    auto put = [&](int x, double area) {
      const auto alpha = static_cast<std::uint32_t>(area * 255 + 0.5);
      if (x < right_ && alpha > 0) blend(pixels[x], alpha);
    };
    // Inside both edges: right of the left one and not right of the right one.
    const int leftEnd = l.cell + (l.two ? 2 : 1), last = r.cell + (r.two ? 1 : 0);
    if (leftEnd <= r.cell) {
      for (int x = l.cell; x < leftEnd; ++x) put(x, right(l, x));
      std::fill(pixels + leftEnd, pixels + std::min(r.cell, right_), source);
      for (int x = r.cell; x <= last; ++x) put(x, 1 - right(r, x));
    } else {
      for (int x = l.cell; x <= last; ++x) put(x, right(l, x) - right(r, x));
    }
  }
  return y;
}

// The colour scaled by every opacity, kept for the two colours used last: a line chart draws
// its segments in pairs, shadow and line.
const std::uint32_t* CoverageFiller::Multiples(std::uint32_t source) {
  for (auto& m : multiples_)
    if (m.filled && m.source == source) return m.times.data();
  Multiple& m = multiples_[nextMultiple_];
  nextMultiple_ = (nextMultiple_ + 1) % multiples_.size();
  m.filled = true;
  m.source = source;
  for (std::uint32_t a = 0; a < 256; ++a) m.times[a] = ByteMul(source, a);
  return m.times.data();
}

// Cuts the edge to the band's rows and to the touched columns. What lies left of the columns
// still counts for every pixel right of it, so it runs down the left column instead; what lies
// right of them runs down the right one, where it counts for nothing drawn.
void CoverageFiller::AddEdge(PointF a, PointF b) {
  if (a.y == b.y) return;
  const double top = top_, bottom = bottom_;
  if (std::max(a.y, b.y) <= top || std::min(a.y, b.y) >= bottom) return;
  auto at = [](PointF p, PointF q, double y) { return p.x + (q.x - p.x) * ((y - p.y) / (q.y - p.y)); };
  PointF p = a, q = b;
  if (p.y < top) p = {at(a, b, top), top};
  if (p.y > bottom) p = {at(a, b, bottom), bottom};
  if (q.y < top) q = {at(a, b, top), top};
  if (q.y > bottom) q = {at(a, b, bottom), bottom};

  // Where the edge crosses the columns' sides, in the order met from p.
  const double sides[2] = {static_cast<double>(left_), static_cast<double>(right_)};
  double cuts[2];
  int n = 0;
  for (double side : sides) {
    if ((p.x < side) != (q.x < side) && p.x != side && q.x != side) cuts[n++] = (side - p.x) / (q.x - p.x);
  }
  if (n == 2 && cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
  PointF from = p;
  for (int i = 0; i <= n; ++i) {
    PointF to = i < n ? PointF{p.x + (q.x - p.x) * cuts[i], p.y + (q.y - p.y) * cuts[i]} : q;
    AddClippedEdge(from, to);
    from = to;
  }
}

void CoverageFiller::AddClippedEdge(PointF a, PointF b) {
  if (a.y == b.y) return;
  const double lo = left_, hi = right_;
  // Local coordinates: columns from left_, rows from top_.
  double x0 = std::clamp(a.x, lo, hi) - lo, y0 = a.y - top_;
  double x1 = std::clamp(b.x, lo, hi) - lo, y1 = b.y - top_;
  float dir = 1.0f;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    dir = -1.0f;
  }
  const int rows = bottom_ - top_;
  const double dxdy = (x1 - x0) / (y1 - y0);
  double x = x0;
  const int firstRow = std::max(0, static_cast<int>(std::floor(y0)));
  const int endRow = std::min(rows, static_cast<int>(std::ceil(y1)));
  for (int y = firstRow; y < endRow; ++y) {
    const double dy = std::min(y + 1.0, y1) - std::max(static_cast<double>(y), y0);
    const double xnext = x + dxdy * dy;
    const double d = dy * dir;
    const double xa = std::min(x, xnext), xb = std::max(x, xnext);
    const int ia = static_cast<int>(xa), ib = static_cast<int>(std::ceil(xb));
    float* row = cells_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_);
    int last;
    if (ib <= ia + 1) {
      // Within one column: the part right of the edge's middle is covered.
      const double mid = 0.5 * (x + xnext) - ia;
      row[ia] += static_cast<float>(d - d * mid);
      row[ia + 1] += static_cast<float>(d * mid);
      last = ia + 1;
    } else {
      // Across columns: a triangle in the first, a trapezoid in each one between, and the
      // rest of the row's height in the last.
      const double s = 1.0 / (xb - xa);
      const double fa = xa - ia;
      const double a0 = 0.5 * s * (1 - fa) * (1 - fa);
      const double fb = xb - ib + 1;
      const double am = 0.5 * s * fb * fb;
      row[ia] += static_cast<float>(d * a0);
      if (ib == ia + 2) {
        row[ia + 1] += static_cast<float>(d * (1 - a0 - am));
      } else {
        const double a1 = s * (1.5 - fa);
        row[ia + 1] += static_cast<float>(d * (a1 - a0));
        for (int i = ia + 2; i < ib - 1; ++i) row[i] += static_cast<float>(d * s);
        const double a2 = a1 + (ib - ia - 3) * s;
        row[ib - 1] += static_cast<float>(d * (1 - a2 - am));
      }
      row[ib] += static_cast<float>(d * am);
      last = ib;
    }
    rowFirst_[static_cast<std::size_t>(y)] = std::min(rowFirst_[static_cast<std::size_t>(y)], ia);
    rowLast_[static_cast<std::size_t>(y)] = std::max(rowLast_[static_cast<std::size_t>(y)], last);
    x = xnext;
  }
}

// Sums each row's cells into coverage, blends the colour by it and leaves the cells at 0.
void CoverageFiller::Resolve(const PixelRows& target, FillRule rule, std::uint32_t rgb, int opacity) {
  const std::uint32_t source = 0xFF000000u | (rgb & 0xFFFFFFu);
  const int drawn = right_ - left_;  // cells beyond these lie right of the image or the shape
  const auto scale = static_cast<float>(opacity);
  for (int r = 0; r < bottom_ - top_; ++r) {
    const auto ri = static_cast<std::size_t>(r);
    const int first = rowFirst_[ri], last = rowLast_[ri];
    if (first > last) continue;
    rowFirst_[ri] = INT_MAX;
    rowLast_[ri] = -1;
    float* row = cells_.data() + ri * static_cast<std::size_t>(columns_);
    auto* pixels = reinterpret_cast<std::uint32_t*>(target.bits + (top_ + r) * target.stride) + left_;
    float acc = 0;
    for (int i = first; i <= last; ++i) {
      acc += row[i];
      row[i] = 0;
      if (i >= drawn) continue;
      const auto alpha = static_cast<std::uint32_t>(Folded(acc, rule) * scale + 0.5f);
      if (alpha == 0) continue;
      Blend(pixels[i], source, std::min(alpha, 255u), target.premultiplied);
    }
  }
}

void EllipseOutline(double x, double y, double w, double h, std::vector<PointF>& out) {
  out.clear();
  const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
  const double r = std::max(std::fabs(rx), std::fabs(ry));
  if (!(r > 0) || !std::isfinite(r)) return;
  // Chords of the circle of the larger radius bow in by at most kError; set the corners that
  // much further out by half, and the outline wanders at most half of it to either side.
  constexpr double kError = 0.02;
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

}  // namespace zp::detail
