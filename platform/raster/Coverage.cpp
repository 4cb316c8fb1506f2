// Coverage is the signed-area cell accumulation of font rasterizers (font-rs, stb_truetype): each
// edge adds its signed area to the cells it crosses, and a row's running sum is the coverage.
#include "platform/raster/Coverage.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>

namespace zp::raster {

namespace {

// Cells one band of rows may take; a shape larger than this (only on pictures far beyond any
// screen) is filled band by band, so the cells never grow past a few megabytes.
constexpr std::size_t kCellBudget = std::size_t{1} << 20;

// The coverage of a pixel from its accumulated signed area: winding counts of 1 or more fill,
// or every other one does. The even part of the winding is cut off exactly, without a division.
inline float Folded(float acc, FillRule rule) {
  const float c = std::fabs(acc);
  if (rule == FillRule::NonZero) return std::min(c, 1.0f);
  // Past 2^24 a float holds only even numbers; NaN lands here too.
  if (!(c < 16777216.0f)) return 0;
  const float odd = c - static_cast<float>(static_cast<std::int32_t>(c) & ~1);
  return odd > 1.0f ? 2.0f - odd : odd;
}

// A coverage (0 to 1) times a scale (up to 255) as a rounded coverage level; whatever rounding
// or a broken input brings (below 0, above the scale, NaN) stays within 0 and 255.
template <class Real>
inline std::uint32_t ToLevel(Real level) {
  return level >= 255 ? 255u : level > 0 ? static_cast<std::uint32_t>(level) : 0u;
}
template <class Real>
inline std::uint32_t Level(Real coverage, Real scale) {
  return ToLevel(coverage * scale + Real(0.5));
}

}  // namespace

// One side of a convex polygon, from its top corner down to its bottom one, at the edge that
// holds the current row.
struct CoverageFiller::Side {
  const PointF* corners;
  std::size_t n, at, end,
      direction;                                 // direction: 1 or n - 1, the next corner or the one before
  double top = 0, bottom = 0, x = 0, slope = 0;  // the current edge

  std::size_t Next(std::size_t i) const { return i + direction >= n ? i + direction - n : i + direction; }
  void Load() {
    const PointF a = corners[at], b = corners[Next(at)];
    top = a.y, bottom = b.y, x = a.x;
    slope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0;
  }
  void Reach(double y) {
    while (bottom <= y && Next(at) != end) {
      at = Next(at);
      Load();
    }
  }
  double X(double y) const { return x + slope * (y - top); }
  // Whether the edge runs from y0 to y1 within the columns or wholly on one side of them.
  bool Within(double y0, double y1, double lo, double hi) const {
    const double xa = X(y0), xb = X(y1);
    return xa >= lo && xa <= hi && xb >= lo && xb <= hi;
  }
};

namespace {

// The two edges of steep rows side by side in one vector, x at the row's top: each call gives the
// row's two shades, the area right of the left edge's middle in its column and left of the right
// edge's middle in its, and steps down a row.
struct SteepEdges {
  using F64x2 = double __attribute__((vector_size(16)));
  F64x2 x, slope, base;
  F64x2 Next() {
    const F64x2 shades = base + x * F64x2{-255.0, 255.0};
    x += slope;
    return shades;
  }
  ShadePair operator()() { return __builtin_convertvector(Next(), ShadePair); }
  // Two rows at once, converted together.
  ShadeQuad Two() {
    const F64x2 first = Next(), second = Next();
    return __builtin_convertvector(__builtin_shufflevector(first, second, 0, 1, 2, 3), ShadeQuad);
  }
};

}  // namespace

// Two edges moving down row by row, x at the row's top: a's left of b's.
struct CoverageFiller::EdgePair {
  double xa, slopeA, xb, slopeB;
  int y;
  void NextRow() { ++y, xa += slopeA, xb += slopeB; }
};

// A band's cells as its edges add to them and as they are handed on as spans: the band together
// with the filler's buffers, so that the calls made per edge and per row take one pointer.
struct CoverageFiller::Cells {
  Band band;
  float* area;             // band.columns a row
  std::uint64_t* touched;  // band.words a row
  int *rowFirst, *rowLast;
  std::uint8_t* covers;

  void AddEdge(PointF a, PointF b);
  void AddClippedEdge(PointF a, PointF b);
  void Touch(int row, int first, int last);
  void Resolve(Compositor& out, FillRule rule, int opacity);
};

CoverageFiller::Cells CoverageFiller::CellsOf(const Band& band) {
  return {band, cells_.data(), touched_.data(), rowFirst_.data(), rowLast_.data(), covers_.data()};
}

namespace {

bool Inside(const BoxF& outer, const BoxF& box) {
  return box.left >= outer.left && box.top >= outer.top && box.right <= outer.right && box.bottom <= outer.bottom;
}

// The box around the corners; false when one of them is not a number or infinite.
bool Bound(const std::vector<PointF>& shape, BoxF& box) {
  box = {shape[0].x, shape[0].y, shape[0].x, shape[0].y};
  for (const PointF& p : shape) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
    box.top = std::min(box.top, p.y), box.bottom = std::max(box.bottom, p.y);
  }
  return true;
}

}  // namespace

void CoverageFiller::Fill(const PixelRows& target, const std::vector<PointF>& polygon, FillRule rule,
                          std::uint32_t rgb, int opacity) {
  if (polygon.size() < 3 || opacity <= 0 || target.bits == nullptr) return;
  BoxF bounds;
  if (!Bound(polygon, bounds)) return;
  // Far corners are cut off in long double first, so that the cells' doubles stay exact to far
  // below a pixel.
  const std::vector<PointF>* shape = &polygon;
  const BoxF guard = Around(target.width, target.height, kGuard);
  if (!Inside(guard, bounds)) {
    cut_ = polygon;
    CutToBox(cut_, guard);
    if (cut_.size() < 3 || !Bound(cut_, bounds)) return;
    shape = &cut_;
  }
  Band band;
  if (!Place(target, bounds, band)) return;
  corners_.clear();
  for (const PointF& p : *shape)
    if (corners_.empty() || p.x != corners_.back().x || p.y != corners_.back().y) corners_.push_back(p);
  while (corners_.size() > 1 && corners_.back().x == corners_.front().x && corners_.back().y == corners_.front().y)
    corners_.pop_back();
  Compositor out(target, ramps_.For(Opaque(rgb)));
  if (Convex(corners_)) {
    FillConvex(out, band, std::min(opacity, 255));
  } else {
    FillCells(out, *shape, rule, band, std::min(opacity, 255));
  }
}

void CoverageFiller::FillConvexPolygon(const PixelRows& target, const std::vector<PointF>& corners,
                                       std::uint32_t rgb, int opacity) {
  BoxF bounds;
  if (corners.size() < 3 || opacity <= 0 || target.bits == nullptr || !Bound(corners, bounds)) return;
  if (!Inside(Around(target.width, target.height, kGuard), bounds)) {
    Fill(target, corners, FillRule::NonZero, rgb, opacity);
    return;
  }
  Band band;
  if (!Place(target, bounds, band)) return;
  corners_ = corners;
  Compositor out(target, ramps_.For(Opaque(rgb)));
  FillConvex(out, band, std::min(opacity, 255));
}

// The band of the rows and columns a shape within bounds can touch on the image; false when it
// touches none.
bool CoverageFiller::Place(const PixelRows& target, const BoxF& bounds, Band& band) {
  const auto width = static_cast<double>(target.width), height = static_cast<double>(target.height);
  band.left = static_cast<int>(std::clamp(std::floor(bounds.left), 0.0, width));
  band.right = static_cast<int>(std::clamp(std::ceil(bounds.right), 0.0, width));
  band.top = static_cast<int>(std::clamp(std::floor(bounds.top), 0.0, height));
  band.bottom = static_cast<int>(std::clamp(std::ceil(bounds.bottom), 0.0, height));
  if (band.left >= band.right || band.top >= band.bottom) return false;
  // A clamped edge may land on the cell just past the right edge and write one beyond it.
  band.columns = band.right - band.left + 2;
  band.words = (static_cast<std::size_t>(band.columns) + 63) / 64;
  return true;
}

// Every edge into the cells, then the cells into spans, band by band of rows.
void CoverageFiller::FillCells(Compositor& out, const std::vector<PointF>& polygon, FillRule rule, const Band& shape,
                               int opacity) {
  const auto columns = static_cast<std::size_t>(shape.columns);
  const int bandRows = static_cast<int>(std::max<std::size_t>(1, kCellBudget / columns));
  for (int top = shape.top; top < shape.bottom;) {
    const Band band = shape.Rows(top, std::min(shape.bottom, top + std::min(bandRows, shape.bottom - top)));
    top = band.bottom;
    const auto rows = static_cast<std::size_t>(band.bottom - band.top);
    if (cells_.size() < rows * columns) cells_.resize(rows * columns, 0.0f);
    if (touched_.size() < rows * band.words) touched_.resize(rows * band.words, 0);
    covers_.resize(std::max(covers_.size(), columns));
    if (rowFirst_.size() < rows) {
      rowFirst_.resize(rows, INT_MAX);
      rowLast_.resize(rows, -1);
    }
    Cells cells = CellsOf(band);
    for (std::size_t i = 0; i < polygon.size(); ++i) cells.AddEdge(polygon[i], polygon[(i + 1) % polygon.size()]);
    cells.Resolve(out, rule, opacity);
  }
}

// A convex polygon crosses each row in one span, between its left and its right side: most rows go
// in spans worked out from the two sides alone, the others through the cells.
void CoverageFiller::FillConvex(Compositor& out, const Band& band, int opacity) {
  const std::vector<PointF>& polygon = corners_;
  const std::size_t n = polygon.size();
  std::size_t first = 0, last = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (polygon[i].y < polygon[first].y) first = i;
    if (polygon[i].y > polygon[last].y) last = i;
  }
  // One side each way round the polygon.
  Side down{polygon.data(), n, first, last, 1}, up{polygon.data(), n, first, last, n - 1};
  down.Load();
  up.Load();
  minY_ = polygon[first].y, maxY_ = polygon[last].y;
  // A line chart fills millions of these: the buffers grow only when a shape is wider.
  const auto columns = static_cast<std::size_t>(band.columns);
  if (cells_.size() < columns) cells_.resize(columns, 0.0f);
  if (touched_.size() < band.words) touched_.resize(band.words, 0);
  if (covers_.size() < columns) covers_.resize(columns);
  if (rowFirst_.empty()) {
    rowFirst_.assign(1, INT_MAX);
    rowLast_.assign(1, -1);
  }
  // The rows are inlined here: a line chart fills millions of these shapes, each a few stretches of
  // rows, and the calls between the rows cost as much as the rows.
  Cells cells = CellsOf(band);  // a row at a time
  int y = band.top;
  while (y < band.bottom) y = ConvexRow(out, cells, down, up, y, band.bottom, opacity);
}

// Fills row y, or rows from it down, and answers the row to go on with.
[[gnu::always_inline]] inline int CoverageFiller::ConvexRow(Compositor& out, Cells& cells, Side& down, Side& up,
                                                            int y, int bottom, int opacity) {
  const Band& band = cells.band;
  const double minY = minY_, maxY = maxY_;
  down.Reach(std::max<double>(y, minY));
  up.Reach(std::max<double>(y, minY));
  // Whole rows that both sides cross on one edge each, inside the columns: the body of a line,
  // where nearly all of its pixels are.
  if (y >= minY && down.top <= y && up.top <= y && opacity == 255) {
    const int end = std::min(bottom, static_cast<int>(std::min(down.bottom, up.bottom)));
    if (end - y >= 2 && down.Within(y, end, band.left, band.right) && up.Within(y, end, band.left, band.right)) {
      const int stop = RowsBetween(out, cells, {down.X(y), down.slope, up.X(y), up.slope, y}, end);
      if (stop == end) return end;
      // The row that stopped them (an edge moving on by more than a column) goes on below.
      y = stop;
      down.Reach(y);
      up.Reach(y);
    }
  }
  const double y0 = std::max<double>(y, minY), y1 = std::min<double>(y + 1, maxY);
  if (!PlainRow(out, band, down, up, y, y0, y1, opacity)) {
    cells.band.top = y, cells.band.bottom = y + 1;
    CellRow(out, cells, down, up, y1, opacity);
  }
  return y + 1;
}

// The rows [e.y, end) of an opaque convex shape between two edges. Answers the first row it did
// not fill: one where an edge crosses more than two columns, left to the general rows. A call of
// its own: inlined into the shape's rows, its loops would share their registers with all of
// the shape's state and keep spilling it.
[[gnu::noinline]] int CoverageFiller::RowsBetween(Compositor& out, const Cells& cells, const EdgePair& start,
                                                   int end) {
  EdgePair e = start;
  if (e.xa + e.slopeA * 0.5 > e.xb + e.slopeB * 0.5) {
    std::swap(e.xa, e.xb);
    std::swap(e.slopeA, e.slopeB);
  }
  const double lowA = std::min(e.slopeA, 0.0), lowB = std::min(e.slopeB, 0.0);
  const double highA = std::max(e.slopeA, 0.0), highB = std::max(e.slopeB, 0.0);
  while (e.y < end) {
    // How far left and right of its x at the row's top each edge runs within the row.
    const int cellA = static_cast<int>(e.xa + lowA), cellB = static_cast<int>(e.xb + lowB);
    if (e.xa + highA <= cellA + 1 && e.xb + highB <= cellB + 1 && cellA < cellB) {
      SteepRows(out, e, end, cellA, cellB);
    } else if (CrossingRow(out, cells, e)) {
      e.NextRow();
    } else {
      break;
    }
  }
  return e.y;
}

// The usual rows of a steep line: each edge within one column, one shaded pixel at each side and
// full ones between, for as long as neither edge leaves its column. The left edge is never right of
// its column's left side, so its pixel is never empty; the right one may lie on the image's right
// side, with no coverage. Shades are the area right of the edge's middle, with the parts that stay
// the same for all of these rows taken out.
[[gnu::always_inline]] inline void CoverageFiller::SteepRows(Compositor& out, EdgePair& e, int end, int cellA, int cellB) {
  const double shadeA = (cellA + 1 - 0.5 * e.slopeA) * 255 + 0.5, shadeB = (0.5 * e.slopeB - cellB) * 255 + 0.5;
  // How many rows this lasts: until an edge would leave its column. Counted from the first row's x,
  // the count may miss the row where an edge just touches its column's side by a rounding; such a
  // row goes to the general rows, and one taken here anyway is out by no more than that.
  auto rowsIn = [](double x, double slope, int cell) {
    if (slope > 0) return (cell + 1 - slope - x) / slope;
    if (slope < 0) return (x + slope - cell) / -slope;
    return std::numeric_limits<double>::infinity();
  };
  const double fit = std::min({rowsIn(e.xa, e.slopeA, cellA), rowsIn(e.xb, e.slopeB, cellB), end - e.y - 1.0});
  const int last = e.y + static_cast<int>(std::max(fit, 0.0));
  // Both shades stay above 0.5 less a rounding for all of these rows, so they convert as they are.
  const SteepEdges after = out.WriteSteepRows(e.y, last + 1, cellA, cellB,
                                              SteepEdges{{e.xa, e.xb}, {e.slopeA, e.slopeB}, {shadeA, shadeB}});
  e = {after.x[0], e.slopeA, after.x[1], e.slopeB, last + 1};
}

namespace {

// Where an edge runs through a whole row: the area right of it in its first cell and, when it
// moves into the next column within the row, in that one too.
struct Crossing {
  int cell = 0;
  bool two = false;
  double first = 0, second = 0;

  // False when the edge crosses more than two columns in the row.
  bool Set(double x, double slope) {
    const double lo = slope < 0 ? x + slope : x, hi = slope < 0 ? x : x + slope;
    cell = static_cast<int>(lo);
    if (hi <= cell + 1) {
      two = false;
      first = cell + 1 - 0.5 * (lo + hi);
      return true;
    }
    if (hi > cell + 2) return false;
    // The edge leaves the first cell a triangle and the second all but one.
    const double w = hi - lo, inFirst = cell + 1 - lo, inSecond = hi - (cell + 1);
    two = true;
    first = inFirst * inFirst / (2 * w);
    second = 1 - inSecond * inSecond / (2 * w);
    return true;
  }
  // How much of cell x lies right of the edge.
  double Right(int x) const { return x < cell ? 0.0 : x == cell ? first : (x == cell + 1 && two) ? second : 1.0; }
};

}  // namespace

// An opaque row between two edges where one moves into the next column: every pixel from the left
// edge's first cell to the right edge's last by the area between the edges, the full ones between
// them included, handed on as one span.
bool CoverageFiller::CrossingRow(Compositor& out, const Cells& cells, const EdgePair& e) {
  Crossing l, r;
  if (!l.Set(e.xa, e.slopeA) || !r.Set(e.xb, e.slopeB)) return false;
  const int end = std::min(r.cell + (r.two ? 2 : 1), cells.band.right);
  std::uint8_t* covers = cells.covers;
  for (int x = l.cell; x < end; ++x)
    covers[x - l.cell] = static_cast<std::uint8_t>(Level(l.Right(x) - r.Right(x), 255.0));
  out.Write({e.y, l.cell, end, 0, covers});
  return true;
}

// A row both sides cross on one edge each, neither crossing a column side within it: the part of
// the edge column right of the left side's middle, full pixels, the part of the last column left
// of the right side's middle. False for any other row.
bool CoverageFiller::PlainRow(Compositor& out, const Band& band, const Side& down, const Side& up, int y, double y0,
                              double y1, int opacity) {
  const double lo = band.left, hi = band.right;
  auto middle = [&](const Side& side, double& mid) {
    if (side.bottom < y1 || side.top > y0) return false;
    double xa = side.X(y0), xb = side.X(y1);
    if ((xa < lo) != (xb < lo) || (xa > hi) != (xb > hi)) return false;
    xa = std::clamp(xa, lo, hi), xb = std::clamp(xb, lo, hi);
    if (xa > xb) std::swap(xa, xb);
    mid = 0.5 * (xa + xb);
    return xb <= std::floor(xa) + 1;
  };
  double leftMid = 0, rightMid = 0;
  if (!middle(down, leftMid) || !middle(up, rightMid)) return false;
  if (leftMid > rightMid) std::swap(leftMid, rightMid);
  const double h = (y1 - y0) * opacity;
  const int l = static_cast<int>(leftMid), r = static_cast<int>(rightMid);
  auto put = [&](int x, double area) {
    if (x < band.right) out.Write({y, x, x + 1, Level(area, h)});
  };
  if (l == r) {
    put(l, rightMid - leftMid);
  } else {
    put(l, l + 1 - leftMid);
    out.Write({y, l + 1, std::max(l + 1, std::min(r, band.right)), Level(1.0, h)});
    put(r, rightMid - r);
  }
  return true;
}

// Any other row, whose cells are those of its band: every edge piece in it through the cells, each
// in the polygon's own order so that the two sides count with opposite signs.
void CoverageFiller::CellRow(Compositor& out, Cells& cells, const Side& down, const Side& up, double y1, int opacity) {
  for (const Side* side : {&down, &up}) {
    const PointF* corners = side->corners;
    for (std::size_t at = side->at;; at = side->Next(at)) {
      const std::size_t next = side->Next(at);
      if (side->direction == 1) {
        cells.AddEdge(corners[at], corners[next]);
      } else {
        cells.AddEdge(corners[next], corners[at]);
      }
      if (next == side->end || corners[next].y >= y1) break;
    }
  }
  cells.Resolve(out, FillRule::NonZero, opacity);
}

// Cuts the edge to the band's rows and to the touched columns. What lies left of the columns
// still counts for every pixel right of it, so it runs down the left column instead; what lies
// right of them runs down the right one, where it counts for nothing drawn.
void CoverageFiller::Cells::AddEdge(PointF a, PointF b) {
  if (a.y == b.y) return;
  const double top = band.top, bottom = band.bottom;
  if (std::max(a.y, b.y) <= top || std::min(a.y, b.y) >= bottom) return;
  auto at = [](PointF p, PointF q, double y) { return p.x + (q.x - p.x) * ((y - p.y) / (q.y - p.y)); };
  PointF p = a, q = b;
  if (p.y < top) p = {at(a, b, top), top};
  if (p.y > bottom) p = {at(a, b, bottom), bottom};
  if (q.y < top) q = {at(a, b, top), top};
  if (q.y > bottom) q = {at(a, b, bottom), bottom};

  // Where the edge crosses the columns' sides, in the order met from p.
  const double sides[2] = {static_cast<double>(band.left), static_cast<double>(band.right)};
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

void CoverageFiller::Cells::AddClippedEdge(PointF a, PointF b) {
  if (a.y == b.y) return;
  const double lo = band.left, hi = band.right;
  // Local coordinates: columns from the band's left, rows from its top.
  double x0 = std::clamp(a.x, lo, hi) - lo, y0 = a.y - band.top;
  double x1 = std::clamp(b.x, lo, hi) - lo, y1 = b.y - band.top;
  float dir = 1.0f;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    dir = -1.0f;
  }
  const int rows = band.bottom - band.top;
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
    float* row = area + static_cast<std::size_t>(y) * static_cast<std::size_t>(band.columns);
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
    Touch(y, ia, last);
    x = xnext;
  }
}

// Marks the cells [first, last] of a band row as holding contributions.
void CoverageFiller::Cells::Touch(int row, int first, int last) {
  const auto r = static_cast<std::size_t>(row);
  rowFirst[r] = std::min(rowFirst[r], first);
  rowLast[r] = std::max(rowLast[r], last);
  std::uint64_t* bits = touched + r * band.words;
  for (int w = first >> 6; w <= last >> 6; ++w) {
    const int from = std::max(first, w << 6) & 63, to = std::min(last, (w << 6) + 63) & 63;
    bits[w] |= (~std::uint64_t{0} >> (63 - to)) & (~std::uint64_t{0} << from);
  }
}

// Sums each row's touched cells into coverage and hands the compositor a span per stretch of
// touched cells side by side, each with its own coverages, and one per gap between them, where the
// sum stays the same. The cells and their marks are left at 0.
void CoverageFiller::Cells::Resolve(Compositor& out, FillRule rule, int opacity) {
  const int drawn = band.right - band.left;  // cells beyond these lie right of the image or the shape
  const auto scale = static_cast<float>(opacity);
  for (int r = 0; r < band.bottom - band.top; ++r) {
    const auto ri = static_cast<std::size_t>(r);
    const int first = rowFirst[ri], last = rowLast[ri];
    if (first > last) continue;
    rowFirst[ri] = INT_MAX;
    rowLast[ri] = -1;
    float* row = area + ri * static_cast<std::size_t>(band.columns);
    std::uint64_t* bits = touched + ri * band.words;
    const int y = band.top + r;
    float acc = 0;
    int next = first,
        touchedStart = first;  // the first cell not yet handed on; the touched span's start
    auto flush = [&] {
      const int end = std::min(next, drawn);
      if (touchedStart < end) out.Write({y, band.left + touchedStart, band.left + end, 0, covers});
    };
    for (int w = first >> 6; w <= last >> 6; ++w) {
      for (std::uint64_t word = bits[w]; word != 0; word &= word - 1) {
        const int i = (w << 6) + std::countr_zero(word);
        if (i > next) {
          flush();
          if (next < drawn)
            out.Write({y, band.left + next, band.left + std::min(i, drawn), Level(Folded(acc, rule), scale)});
          touchedStart = i;
        }
        acc += row[i];
        row[i] = 0;
        covers[static_cast<std::size_t>(i - touchedStart)] =
            static_cast<std::uint8_t>(Level(Folded(acc, rule), scale));
        next = i + 1;
      }
      bits[w] = 0;
    }
    flush();
  }
}

}  // namespace zp::raster
