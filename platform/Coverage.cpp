#include "platform/detail/Coverage.h"

#include <QRgb>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace zp::detail {

namespace {

// Cells one band of rows may take; a shape larger than this (only on pictures far beyond any
// screen) is filled band by band, so the cells never grow past a few megabytes.
constexpr std::size_t kCellBudget = std::size_t{1} << 20;

// x scaled by a / 255 in each of the four bytes, rounded, as the raster engine blends.
inline std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = (x & 0xFF00FFu) * a;
  t = (t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8;
  t &= 0xFF00FFu;
  x = ((x >> 8) & 0xFF00FFu) * a;
  x = x + ((x >> 8) & 0xFF00FFu) + 0x800080u;
  x &= 0xFF00FF00u;
  return x | t;
}

// The coverage of a cell from its accumulated signed area: winding counts of 1 or more fill,
// or every other one does.
inline float Folded(float acc, FillRule rule) {
  float c = std::fabs(acc);
  if (rule == FillRule::NonZero) return std::min(c, 1.0f);
  c = std::fmod(c, 2.0f);
  return c > 1.0f ? 2.0f - c : c;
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
      std::uint32_t& px = pixels[i];
      if (alpha >= 255) {
        px = source;
      } else if (target.premultiplied) {
        px = ByteMul(source, alpha) + ByteMul(px, 255 - alpha);
      } else {
        px = qUnpremultiply(ByteMul(source, alpha) + ByteMul(qPremultiply(px), 255 - alpha));
      }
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
  constexpr double kError = 0.05;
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
