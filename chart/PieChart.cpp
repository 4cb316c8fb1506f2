#include <algorithm>
#include <cmath>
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
  // Angle 0 points straight down; growing angles turn right, then up, on a y-down surface.
  Integer X(Double a) const { return CInt(AsDouble(cx) + (Sin(a) * AsDouble(d)) / 2); }
  Integer Y(Double a) const { return CInt(AsDouble(cy) + (Cos(a) * AsDouble(d)) / 2); }
};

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
  const SeriesValues none;
  const std::vector<Double>& values = (reading->Ubound() >= 1 ? (*reading)(1) : none).Values();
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
    // About one sample per pixel of the diameter along the largest slice's arc.
    const Double f = AsDouble(pie.d) / totals.largest;
    // No slice is larger than the largest one, so none needs more than d + 1 steps; the cap
    // only holds where rounding of huge running sums would stretch a range.
    const Integer maxSteps = SaturatingAdd(pie.d, 1);
    const Integer n = static_cast<Integer>(values.size());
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
            const Integer px = pie.X(a), py = pie.Y(a);
            // Neighbouring samples often land on one pixel; the polygon keeps it once.
            if (px != lastX || py != lastY) {
              points.push_back(px);
              points.push_back(py);
              lastX = px;
              lastY = py;
            }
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

      // The label's baseline is half a text height below a third of the way out along the
      // slice's middle, so the text stands centred on that line.
      const Double middle = pie.Angle(v / 2 + cum);
      addValueLabel(v, CInt(AsDouble(pie.cx) + (Sin(middle) * AsDouble(pie.d)) / 3),
                    CInt(AsDouble(g.TextHeight()) / 2 + (AsDouble(pie.cy) + (Cos(middle) * AsDouble(pie.d)) / 3)));
      cum += v;
    }
  }

  drawValueLabels(g);
}

}  // namespace zp
