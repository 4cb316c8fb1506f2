#include <vector>

#include "chart/RendererSupport.h"
#include "chart/Zentaplot.h"
#include "platform/Text.h"

namespace zp {

namespace {

// Where a line chart's series and values stand, worked out once per drawing rather than once per
// segment and node: a chart of a million values draws two lines and two squares for each.
struct LinePlot {
  LinePlot(const Zentaplot& z, Integer plotLeft)
      : chart(z),
        left(AsDouble(plotLeft)),
        step(AsDouble(z.chartWidth) / (AsDouble(z.series.Ubound()) + 1)),
        shadow(AsDouble(z.shadowSize)) {}

  // Series j stands at the j-th of Ubound + 1 equal steps across the plot from its left edge, so
  // the first and the last series keep one step of room from the plot's edges.
  Double X(Integer j) const { return left + step * AsDouble(j); }
  Double Row(Double v) const {
    const Double h = ExactValueHeight(chart, v);
    return v < 0 ? AsDouble(chart.yzero) + h : AsDouble(chart.yzero) - h;
  }

  const Zentaplot& chart;
  Double left, step, shadow;
};

// The segment from prev at series j - 1 to value at series j, over its shadow.
void DrawSegment(Graphics& g, const LinePlot& plot, Color shadowColor, Integer j, Double prev, Double value, Color c) {
  const Double x1 = plot.X(j - 1), x2 = plot.X(j);
  const Double y1 = plot.Row(prev), y2 = plot.Row(value);
  const Double s = plot.shadow;
  g.ForeColor = shadowColor;
  g.DrawLine(CInt(s + x1), CInt(s + y1), CInt(s + x2), CInt(s + y2));
  g.ForeColor = c;
  g.DrawLine(CInt(x1), CInt(y1), CInt(x2), CInt(y2));
}

}  // namespace

void Zentaplot::lineChart(zp::Graphics& g) {
  SeriesReading reading(*this);
  const SeriesSet& values = *reading;
  const Integer count = values.Ubound();
  // The first series decides how many lines there are; a shorter series reads its missing
  // values as 0.
  const Integer n = count >= 1 ? values(1).Count() : 0;

  calcChartScale(g);
  drawRules(g);
  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;

  // Every line first, so that the nodes lie on top of them.
  const LinePlot plot(*this, SaturatingAdd(marginLeft, leftLegendOffset()));
  for (Integer k = 1; k <= n; ++k) {
    Double prev = values(1)(k);
    const Color c = getPaletteColor(k);
    for (Integer j = 2; j <= count; ++j) {
      const Double v = values(j)(k);
      if (showZeroValues || (prev != 0 && v != 0)) DrawSegment(g, plot, shadowColor, j, prev, v, c);
      prev = v;
    }
  }

  for (Integer j = 1; j <= count; ++j) {
    const SeriesView row = values(j);
    const SeriesTotals totals = seriesValues ? Summarize(row.Values()) : SeriesTotals{};
    for (Integer k = 1; k <= n; ++k) {
      const Double v = row(k);
      if (showZeroValues || v != 0) drawLineNode(g, j, v, getPaletteColor(k), totals);
    }
  }
}

void Zentaplot::lineChartLine(zp::Graphics& g, Integer j, Double prev, Double value, Color c) {
  DrawSegment(g, LinePlot(*this, SaturatingAdd(marginLeft, leftLegendOffset())), shadowColor, j, prev, value, c);
}

void Zentaplot::lineChartNode(zp::Graphics& g, Integer j, Double value, Color c) {
  // Read the series only when its total is drawn.
  const bool known = j >= 1 && j <= series.Ubound();
  const SeriesTotals totals = seriesValues && known ? Summarize(SeriesValues(series(j)).Values()) : SeriesTotals{};
  drawLineNode(g, j, value, c, totals);
}

void Zentaplot::drawLineNode(zp::Graphics& g, Integer j, Double value, Color c, const SeriesTotals& totals) {
  const LinePlot plot(*this, SaturatingAdd(marginLeft, leftLegendOffset()));
  const Double half = AsDouble(nodeSize) / 2;
  const Double x = plot.X(j) - half;
  const Double y = plot.Row(value) - half;
  const Double s = plot.shadow;

  g.ForeColor = shadowColor;
  g.FillRect(CInt(s + x), CInt(s + y), nodeSize, nodeSize);
  g.ForeColor = c;
  g.FillRect(CInt(x), CInt(y), nodeSize, nodeSize);

  if (labelValues) {
    const String text = Round(value) == value ? Format(value, "-###") : Format(value, "-###.#");
    // The text stands on the node's top edge, unless it would leave the surface at the top;
    // then it hangs below the node.
    const Double textHeight = AsDouble(g.TextHeight());
    Double baseline = y;
    if (baseline - textHeight < 0) baseline = textHeight + (baseline + AsDouble(nodeSize));
    g.ForeColor = labelColor;
    if (labelShadow) {
      g.DrawStringOverShadow(text, CInt(x), CInt(baseline), CInt(x + 1), CInt(baseline + 1), RGB(255, 255, 255),
                             chartWidth);
    } else {
      g.DrawString(text, CInt(x), CInt(baseline), chartWidth, false);
    }
  }

  if (labelSeries) {
    g.ForeColor = titleColor;
    static const String none;
    const String& caption = j >= 1 && j <= captions.Ubound() ? captions(j) : none;
    drawCenteredString(caption, CInt(x), getSeriesLabelLocation(g), g);
  }

  if (seriesValues) {
    g.ForeColor = titleColor;
    drawSeriesTotal(g, totals.sum, totals.largest, totals.smallest, CInt(x));
  }
}

void Zentaplot::lineChartSeriesValue(zp::Graphics& g, const String& values, Integer x) {
  const SeriesTotals t = Summarize(SeriesValues(values).Values());
  drawSeriesTotal(g, t.sum, t.largest, t.smallest, x);
}

}  // namespace zp
