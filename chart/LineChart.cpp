#include <vector>

#include "chart/RendererSupport.h"
#include "chart/Zentaplot.h"
#include "platform/Text.h"

namespace zp {

namespace {

// Series j stands at the j-th of Ubound + 1 equal steps across the plot, so the first and the
// last series keep one step of room from the plot's edges.
Double SeriesPosition(const Zentaplot& z, Integer j) {
  const Double step = AsDouble(z.chartWidth) / (AsDouble(z.series.Ubound()) + 1);
  return AsDouble(z.marginLeft) + AsDouble(LeftLegendOffset(z)) + step * AsDouble(j);
}

Double ValueRow(const Zentaplot& z, Double v) {
  const Double h = ValueHeight(z, v);
  return v < 0 ? AsDouble(z.yzero) + h : AsDouble(z.yzero) - h;
}

// A series that is shorter than the first reads its missing values as 0.
Double ValueAt(const std::vector<Double>& values, Integer k) {
  return k <= static_cast<Integer>(values.size()) ? values[static_cast<std::size_t>(k - 1)] : 0.0;
}

}  // namespace

void Zentaplot::lineChart(zp::Graphics& g) {
  const Integer count = series.Ubound();
  std::vector<std::vector<Double>> values;
  values.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (Integer j = 1; j <= count; ++j) values.push_back(ReadValues(series(j)));
  // The first series decides how many lines there are.
  const Integer n = values.empty() ? 0 : static_cast<Integer>(values.front().size());

  calcChartScale(g);
  drawRules(g);
  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;

  // Every line first, so that the nodes lie on top of them.
  for (Integer k = 1; k <= n; ++k) {
    Double prev = ValueAt(values[0], k);
    const Color c = getPaletteColor(k);
    for (Integer j = 2; j <= count; ++j) {
      const Double v = ValueAt(values[static_cast<std::size_t>(j - 1)], k);
      if (showZeroValues || (prev != 0 && v != 0)) lineChartLine(g, j, prev, v, c);
      prev = v;
    }
  }

  for (Integer j = 1; j <= count; ++j) {
    const std::vector<Double>& row = values[static_cast<std::size_t>(j - 1)];
    const SeriesTotals totals = seriesValues ? Summarize(row) : SeriesTotals{};
    for (Integer k = 1; k <= n; ++k) {
      const Double v = ValueAt(row, k);
      if (showZeroValues || v != 0) drawLineNode(g, j, v, getPaletteColor(k), totals);
    }
  }
}

void Zentaplot::lineChartLine(zp::Graphics& g, Integer j, Double prev, Double value, Color c) {
  const Double x1 = SeriesPosition(*this, j - 1);
  const Double x2 = SeriesPosition(*this, j);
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
  const SeriesTotals totals = seriesValues && known ? Summarize(ReadValues(series(j))) : SeriesTotals{};
  drawLineNode(g, j, value, c, totals);
}

void Zentaplot::drawLineNode(zp::Graphics& g, Integer j, Double value, Color c, const SeriesTotals& totals) {
  const Double half = AsDouble(nodeSize) / 2;
  const Double x = SeriesPosition(*this, j) - half;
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
  const SeriesTotals t = Summarize(ReadValues(values));
  drawSeriesTotal(g, t.sum, t.largest, t.smallest, x);
}

}  // namespace zp
