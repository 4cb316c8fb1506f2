#include <vector>

#include "chart/RendererSupport.h"
#include "chart/Zentaplot.h"
#include "platform/Text.h"

namespace zp {

namespace {

// Series j stands at the j-th of Ubound + 1 equal steps across the plot from its left edge, so
// the first and the last series keep one step of room from the plot's edges.
Double SeriesPosition(const Zentaplot& z, Integer plotLeft, Integer j) {
  const Double step = AsDouble(z.chartWidth) / (AsDouble(z.series.Ubound()) + 1);
  return AsDouble(plotLeft) + step * AsDouble(j);
}

Double ValueRow(const Zentaplot& z, Double v) {
  const Double h = ExactValueHeight(z, v);
  return v < 0 ? AsDouble(z.yzero) + h : AsDouble(z.yzero) - h;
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
  for (Integer k = 1; k <= n; ++k) {
    Double prev = values(1)(k);
    const Color c = getPaletteColor(k);
    for (Integer j = 2; j <= count; ++j) {
      const Double v = values(j)(k);
      if (showZeroValues || (prev != 0 && v != 0)) lineChartLine(g, j, prev, v, c);
      prev = v;
    }
  }

  for (Integer j = 1; j <= count; ++j) {
    const SeriesValues& row = values(j);
    const SeriesTotals totals = seriesValues ? Summarize(row.Values()) : SeriesTotals{};
    for (Integer k = 1; k <= n; ++k) {
      const Double v = row(k);
      if (showZeroValues || v != 0) drawLineNode(g, j, v, getPaletteColor(k), totals);
    }
  }
}

void Zentaplot::lineChartLine(zp::Graphics& g, Integer j, Double prev, Double value, Color c) {
  const Integer plotLeft = SaturatingAdd(marginLeft, leftLegendOffset());
  const Double x1 = SeriesPosition(*this, plotLeft, j - 1);
  const Double x2 = SeriesPosition(*this, plotLeft, j);
  const Double y1 = ValueRow(*this, prev);
  const Double y2 = ValueRow(*this, value);
  const Double s = AsDouble(shadowSize);

  g.ForeColor = shadowColor;
  g.DrawLine(CInt(s + x1), CInt(s + y1), CInt(s + x2), CInt(s + y2));
  g.ForeColor = c;
  g.DrawLine(CInt(x1), CInt(y1), CInt(x2), CInt(y2));
}

void Zentaplot::lineChartNode(zp::Graphics& g, Integer j, Double value, Color c) {
  // Read the series only when its total is drawn.
  const bool known = j >= 1 && j <= series.Ubound();
  const SeriesTotals totals = seriesValues && known ? Summarize(SeriesValues(series(j)).Values()) : SeriesTotals{};
  drawLineNode(g, j, value, c, totals);
}

void Zentaplot::drawLineNode(zp::Graphics& g, Integer j, Double value, Color c, const SeriesTotals& totals) {
  const Integer plotLeft = SaturatingAdd(marginLeft, leftLegendOffset());
  const Double half = AsDouble(nodeSize) / 2;
  const Double x = SeriesPosition(*this, plotLeft, j) - half;
  const Double y = ValueRow(*this, value) - half;
  const Double s = AsDouble(shadowSize);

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
    if (labelShadow) {
      g.ForeColor = RGB(255, 255, 255);
      g.DrawString(text, CInt(x + 1), CInt(baseline + 1), chartWidth, false);
    }
    g.ForeColor = labelColor;
    g.DrawString(text, CInt(x), CInt(baseline), chartWidth, false);
  }

  if (labelSeries) {
    g.ForeColor = titleColor;
    const String caption = j >= 1 && j <= captions.Ubound() ? captions(j) : String();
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
