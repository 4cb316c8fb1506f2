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

struct Pie {
  Integer cx = 0, cy = 0, d = 0;
  Double total = 0;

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

}  // namespace

void Zentaplot::pieChart(zp::Graphics& g) {
  Integer rightRoom = 0, leftRoom = 0, bottomRoom = 0, topRoom = 0;
  if (legendShow) {
    switch (legendLocation) {
      case LegendLocation::right: rightRoom = legendWidth; break;
      case LegendLocation::left: leftRoom = legendWidth; break;
      case LegendLocation::bottom: bottomRoom = legendHeight; break;
      case LegendLocation::top: topRoom = legendHeight; break;
      default: break;
    }
  }
  // The pie lays itself out from the control's size, also when drawn into a picture or onto paper.
  chartWidth = SaturatingSub(
      SaturatingSub(SaturatingSub(SaturatingSub(Width(), marginLeft), marginRight), rightRoom), leftRoom);
  chartHeight = SaturatingSub(
      SaturatingSub(SaturatingSub(SaturatingSub(Height(), marginTop), marginBottom), bottomRoom), topRoom);

  SeriesReading reading(*this);
  const std::span<const Double> values = reading->Ubound() >= 1 ? (*reading)(1).Values() : std::span<const Double>();
  const SeriesTotals totals = Summarize(values);

  Pie pie;
  pie.cx = CInt(AsDouble(chartWidth) / 2 + AsDouble(marginLeft) + AsDouble(leftRoom));
  pie.cy = CInt(AsDouble(marginTop) + AsDouble(chartHeight) / 2 + AsDouble(topRoom));
  pie.d = std::min(SaturatingSub(chartWidth, 20), SaturatingSub(chartHeight, 20));
  pie.total = totals.sum;
  const Double radius = AsDouble(pie.d) / 2;

  // A plot too small for a disc draws none, rather than an ellipse turned inside out.
  if (pie.d > 0) {
    if (shadowSize > 0) {
      g.ForeColor = shadowColor;
      const Double s = AsDouble(shadowSize);
      g.FillOval(CInt(AsDouble(pie.cx) - radius + s), CInt(AsDouble(pie.cy) - radius + s), pie.d, pie.d);
    }
    if (!useColoredValues) {
      g.ForeColor = chartColor;
      g.FillOval(CInt(AsDouble(pie.cx) - radius), CInt(AsDouble(pie.cy) - radius), pie.d, pie.d);
    }
  }

  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;
  g.ForeColor = titleColor;

  // Angles divide by the total and the sampling step by the largest value: without a positive,
  // finite total, a positive largest value and a disc, no slice has a shape, so only the discs
  // stand.
  const bool slicesHaveShape = pie.d > 0 && totals.largest > 0 && pie.total > 0 && std::isfinite(pie.total);
  if (slicesHaveShape) {
    // About one sample per pixel of the diameter along the largest slice's arc, but no more
    // than kPieSamples over all slices: margins or a control size far beyond any screen make
    // the diameter huge, and the arcs then only grow coarser instead of taking for ever.
    constexpr Double kPieSamples = 1 << 20;
    const Double f = std::min(AsDouble(pie.d) / totals.largest, kPieSamples / totals.positiveSum);
    // No slice is larger than the largest one, so none needs more steps than it; the cap only
    // holds where rounding of huge running sums would stretch a range.
    const Integer maxSteps = SaturatingAdd(CInt(f * totals.largest), 1);
    const Integer n = static_cast<Integer>(values.size());
    // Along the rim, consecutive samples lie at most the radius times the angle of one step apart
    // in either direction; a hair more, for the rounding of the step itself.
    const Double reach = radius * ((kTurn / f) / pie.total) * (1 + 1e-9);
    std::vector<Integer> points;
    Double cum = 0;
    for (Integer j = 1; j <= n; ++j) {
      const Double v = values[static_cast<std::size_t>(j - 1)];
      if (useColoredValues) {
        points.assign({0, pie.cx, pie.cy});
        Integer lastX = -1, lastY = -1;
        const Integer first = CInt(cum * f);
        const Integer last = CInt((cum + v) * f);
        if (last >= first) {
          const Integer steps = std::min(SaturatingSub(last, first), maxSteps);
          for (Integer i = 0; i <= steps; ++i) {
            const Double a = ((AsDouble(first + i) / f) * kTurn) / pie.total;
            const Double ux = pie.RimX(a), uy = pie.RimY(a);
            const Integer px = CInt(ux), py = CInt(uy);
            // Neighbouring samples often land on one pixel; the polygon keeps it once.
            if (px != lastX || py != lastY) {
              points.push_back(px);
              points.push_back(py);
              lastX = px;
              lastY = py;
            }
            i += SamePixelRun(ux, uy, reach);
          }
        }
        const Double closing = j == n ? 0 : pie.Angle(cum + v);
        points.push_back(pie.X(closing));
        points.push_back(pie.Y(closing));
        g.ForeColor = getPaletteColor(j);
        g.FillPolygon(points);
      } else {
        const Double end = pie.Angle(cum + v);
        g.DrawLine(pie.cx, pie.cy, pie.X(end), pie.Y(end));
      }
      cum += v;
    }

    // The labels, one per slice after every slice, their running sums added up again as for the
    // slices. They are drawn a batch at a time: a million labels listed at once would take more
    // memory than the values they show.
    constexpr std::size_t kLabelBatch = 4096;
    const Double halfText = AsDouble(g.TextHeight()) / 2;
    cum = 0;
    for (Integer j = 1; j <= n; ++j) {
      const Double v = values[static_cast<std::size_t>(j - 1)];
      // The label's baseline is half a text height below a third of the way out along the
      // slice's middle, so the text stands centred on that line.
      const Double middle = pie.Angle(v / 2 + cum);
      addValueLabel(v, CInt(AsDouble(pie.cx) + (std::sin(middle) * AsDouble(pie.d)) / 3),
                    CInt(halfText + (AsDouble(pie.cy) + (std::cos(middle) * AsDouble(pie.d)) / 3)));
      if (valueLabels->size() >= kLabelBatch) drawValueLabels(g);
      cum += v;
    }
  }

  drawValueLabels(g);
}

}  // namespace zp
