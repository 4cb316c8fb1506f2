#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "chart/RendererSupport.h"
#include "chart/Zentaplot.h"
#include "platform/Text.h"

namespace zp {

namespace {

// A full turn as the pie has always measured it, a hair short of 2 pi; the last slice closes on
// the point straight down itself, so the pie still ends where it began.
constexpr Double kTurn = 6.2831852;

// The most full turns the positive slices may sweep between them for the slices to be drawn.
// Negative values shrink the total the angles divide by, so the positive slices sweep more than
// one turn and overlap; a few negatives overlap a few slices, and that is still a pie. Values
// that nearly cancel sweep thousands of turns: the samples of one slice, up to one per pixel of
// the diameter, then lie more than a turn apart, every slice becomes a star of chords across
// the whole disc, and the pie costs the disc's area once per slice. At 4 turns or fewer the
// fills together cover at most 4 discs' area, and consecutive samples lie at most 4 x 2 pi / d
// radians apart, so they still follow the rim. Beyond that the pie draws no slice, as for a
// total of 0 or less, and keeps its labels, whose places the angles still define.
constexpr Double kMostTurns = 4;

struct Pie {
  Integer cx = 0, cy = 0, d = 0;
  Double total = 0;

  Double Radius() const { return AsDouble(d) / 2; }
  Double Angle(Double t) const { return (t * kTurn) / total; }
  // Angle 0 points straight down; growing angles turn right, then up, on a y-down surface. The
  // unrounded coordinate, then its pixel. std::sin and std::cos are what Sin and Cos answer,
  // called here directly so that a slice's many samples need no call out per sine.
  Double RimX(Double a) const { return AsDouble(cx) + (std::sin(a) * AsDouble(d)) / 2; }
  Double RimY(Double a) const { return AsDouble(cy) + (std::cos(a) * AsDouble(d)) / 2; }
  Integer X(Double a) const { return CInt(RimX(a)); }
  Integer Y(Double a) const { return CInt(RimY(a)); }
};

// How many samples after one at (ux, uy) surely fall on its pixel, when consecutive samples lie
// at most `reach` apart along either axis. A pixel changes only where a coordinate crosses a
// whole number (CInt truncates), so samples that cannot cover the distance to the nearest one,
// with room for rounding, repeat the pixel, and the polygon would drop them anyway. A pie of many
// slices samples each rim pixel hundreds of times; this visits it a few times instead.
Integer SamePixelRun(Double ux, Double uy, Double reach) {
  auto clearance = [](Double u) {
    const Double below = std::floor(u);
    // Rounding in the angle, the sine and the sums stays far below a millionth of a pixel for
    // any coordinate a surface can have.
    return std::min(u - below, below + 1 - u) - 1e-6 * (1 + std::fabs(u) * 1e-6);
  };
  const Double room = std::min(clearance(ux), clearance(uy));
  if (!(room > reach)) return 0;  // also for NaN, and for a reach of 0 or below
  return CInt(std::min(room / reach, 1e9)) - 1;
}

// The layout from the control's own size, whatever surface the pie is drawn on: the plot size,
// stored in the chart, and the disc's centre and diameter.
Pie LayOut(Zentaplot& z) {
  Integer rightRoom = 0, leftRoom = 0, bottomRoom = 0, topRoom = 0;
  if (z.legendShow) {
    switch (z.legendLocation) {
      case LegendLocation::right: rightRoom = z.legendWidth; break;
      case LegendLocation::left: leftRoom = z.legendWidth; break;
      case LegendLocation::bottom: bottomRoom = z.legendHeight; break;
      case LegendLocation::top: topRoom = z.legendHeight; break;
      default: break;
    }
  }
  z.chartWidth = SaturatingSub(
      SaturatingSub(SaturatingSub(SaturatingSub(z.Width(), z.marginLeft), z.marginRight), rightRoom), leftRoom);
  z.chartHeight = SaturatingSub(
      SaturatingSub(SaturatingSub(SaturatingSub(z.Height(), z.marginTop), z.marginBottom), bottomRoom), topRoom);

  Pie pie;
  pie.cx = CInt(AsDouble(z.chartWidth) / 2 + AsDouble(z.marginLeft) + AsDouble(leftRoom));
  pie.cy = CInt(AsDouble(z.marginTop) + AsDouble(z.chartHeight) / 2 + AsDouble(topRoom));
  pie.d = std::min(SaturatingSub(z.chartWidth, 20), SaturatingSub(z.chartHeight, 20));
  return pie;
}

// The shadow disc and, without coloured slices, the plain disc the separators divide.
void DrawDiscs(zp::Graphics& g, const Zentaplot& z, const Pie& pie) {
  // A plot too small for a disc draws none, rather than an ellipse turned inside out.
  if (pie.d <= 0) return;
  const Double radius = pie.Radius();
  if (z.shadowSize > 0) {
    g.ForeColor = z.shadowColor;
    const Double s = AsDouble(z.shadowSize);
    g.FillOval(CInt(AsDouble(pie.cx) - radius + s), CInt(AsDouble(pie.cy) - radius + s), pie.d, pie.d);
  }
  if (!z.useColoredValues) {
    g.ForeColor = z.chartColor;
    g.FillOval(CInt(AsDouble(pie.cx) - radius), CInt(AsDouble(pie.cy) - radius), pie.d, pie.d);
  }
}

// Where along the running sums a pie takes the samples of its arcs: sample k lies at the
// running value k / f.
class ArcSampling {
 public:
  ArcSampling(const Pie& pie, const SeriesTotals& totals) : pie_(pie) {
    // About one sample per pixel of the diameter along the largest slice's arc, but no more
    // than kPieSamples over all slices: margins or a control size far beyond any screen make
    // the diameter huge, and the arcs then only grow coarser instead of taking for ever.
    constexpr Double kPieSamples = 1 << 20;
    f_ = std::min(AsDouble(pie.d) / totals.largest, kPieSamples / totals.positiveSum);
    // No slice is larger than the largest one, so none needs more steps than it; the cap only
    // holds where rounding of huge running sums would stretch a range.
    maxSteps_ = SaturatingAdd(CInt(f_ * totals.largest), 1);
    // Along the rim, consecutive samples lie at most the radius times the angle of one step
    // apart in either direction; a hair more, for the rounding of the step itself.
    reach_ = pie.Radius() * ((kTurn / f_) / pie.total) * (1 + 1e-9);
  }

  // Appends to a polygon the rim pixels of the samples from running value `from` to `to`, each
  // pixel once where neighbouring samples land on it. A range that runs backward, as a negative
  // value's does, holds no sample.
  void AppendArc(std::vector<Integer>& points, Double from, Double to) const {
    const Integer first = CInt(from * f_);
    const Integer last = CInt(to * f_);
    if (last < first) return;
    const Integer steps = std::min(SaturatingSub(last, first), maxSteps_);
    Integer lastX = -1, lastY = -1;
    Integer i = 0;
    while (i <= steps) {
      const Double a = ((AsDouble(first + i) / f_) * kTurn) / pie_.total;
      const Double ux = pie_.RimX(a), uy = pie_.RimY(a);
      const Integer px = CInt(ux), py = CInt(uy);
      if (px != lastX || py != lastY) {
        points.push_back(px);
        points.push_back(py);
        lastX = px;
        lastY = py;
      }
      i = NextAfter(i, ux, uy);
    }
  }

 private:
  // The first sample after sample i, at (ux, uy), that may fall on another pixel.
  Integer NextAfter(Integer i, Double ux, Double uy) const { return i + 1 + SamePixelRun(ux, uy, reach_); }

  const Pie& pie_;
  Double f_ = 0;
  Integer maxSteps_ = 0;
  Double reach_ = 0;
};

// Every slice in turn: a filled polygon in its value index's colour, or on the plain disc a
// separator at its end.
void DrawSlices(zp::Graphics& g, Zentaplot& z, const Pie& pie, std::span<const Double> values,
                const SeriesTotals& totals) {
  const ArcSampling sampling(pie, totals);
  const Integer n = static_cast<Integer>(values.size());
  std::vector<Integer> points;
  Double cum = 0;
  for (Integer j = 1; j <= n; ++j) {
    const Double v = values[static_cast<std::size_t>(j - 1)];
    if (z.useColoredValues) {
      points.assign({0, pie.cx, pie.cy});
      sampling.AppendArc(points, cum, cum + v);
      const Double closing = j == n ? 0 : pie.Angle(cum + v);
      points.push_back(pie.X(closing));
      points.push_back(pie.Y(closing));
      g.ForeColor = z.getPaletteColor(j);
      g.FillPolygon(points);
    } else {
      const Double end = pie.Angle(cum + v);
      g.DrawLine(pie.cx, pie.cy, pie.X(end), pie.Y(end));
    }
    cum += v;
  }
}

// Every slice's label point, in slice order, their running sums added up again as for the
// slices: the label's baseline is half a text height below a third of the way out along the
// slice's middle, so the text stands centred on that line.
template <typename Place>
void PlaceLabels(const Pie& pie, std::span<const Double> values, Double halfText, Place place) {
  Double cum = 0;
  for (const Double v : values) {
    const Double middle = pie.Angle(v / 2 + cum);
    place(v, CInt(AsDouble(pie.cx) + (std::sin(middle) * AsDouble(pie.d)) / 3),
          CInt(halfText + (AsDouble(pie.cy) + (std::cos(middle) * AsDouble(pie.d)) / 3)));
    cum += v;
  }
}

}  // namespace

void Zentaplot::pieChart(zp::Graphics& g) {
  Pie pie = LayOut(*this);
  SeriesReading reading(*this);
  const std::span<const Double> values = reading->Ubound() >= 1 ? (*reading)(1).Values() : std::span<const Double>();
  const SeriesTotals totals = Summarize(values);
  pie.total = totals.sum;

  DrawDiscs(g, *this, pie);
  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;
  g.ForeColor = titleColor;

  // Angles divide by the total and the sampling step by the largest value: without a positive,
  // finite total, a positive largest value and a disc, neither slices nor labels have a place,
  // so only the discs stand.
  const bool anglesDefined = pie.d > 0 && totals.largest > 0 && pie.total > 0 && std::isfinite(pie.total);
  if (anglesDefined) {
    // Divided, not multiplied out: with a positive, finite total the quotient cannot overflow
    // into a false answer, and positive values whose sum overflows give infinitely many turns.
    const bool slicesHaveShape = totals.positiveSum / pie.total <= kMostTurns;
    if (slicesHaveShape) DrawSlices(g, *this, pie, values, totals);

    // The labels, one per slice after every slice. They are drawn a batch at a time: a million
    // labels listed at once would take more memory than the values they show.
    constexpr std::size_t kLabelBatch = 4096;
    PlaceLabels(pie, values, AsDouble(g.TextHeight()) / 2, [&](Double v, Integer x, Integer y) {
      addValueLabel(v, x, y);
      if (valueLabels->size() >= kLabelBatch) drawValueLabels(g);
    });
  }
  drawValueLabels(g);
}

}  // namespace zp
