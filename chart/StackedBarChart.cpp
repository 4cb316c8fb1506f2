#include <span>

#include "chart/BarSlots.h"
#include "chart/RendererSupport.h"
#include "chart/Zentaplot.h"
#include "platform/System.h"
#include "platform/Text.h"

namespace zp {

void Zentaplot::stackedBarChart(zp::Graphics& g) {
  SeriesReading reading(*this);
  calcChartScale(g);
  drawRules(g);

  const Integer n = series.Ubound();
  const Double w = AsDouble(chartWidth) / (2.0 * AsDouble(n) + 1.0);
  const Double firstMiddle = AsDouble(marginLeft) + w + w / 2 + AsDouble(leftLegendOffset());

  BarSlots x(AsDouble(marginLeft) + w + AsDouble(leftLegendOffset()), 2 * w, w);
  for (Integer j = 1; j <= n; ++j) {
    (logLine() << " :: >>> Series: " << j << " of " << n).Write();
    Integer posTop = SaturatingAdd(yzero, 1);
    Integer negTop = posTop;
    const std::span<const Double> values = (*reading)(j).Values();
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Double v = values[i];
      const Color c = getPaletteColor(static_cast<Integer>(i) + 1);
      const Integer h = stackedBarChartBar(g, x.X(), CInt(v), posTop, negTop, x.BarWidth(), c);
      // The side is chosen by the value as read: -0.5 draws as 0 and moves neither top.
      if (v < 0) {
        negTop = SaturatingAdd(negTop, h);
      } else {
        posTop = SaturatingSub(posTop, h);
      }
    }
    x.Next();
  }

  if (labelSeries) {
    BarSlots captionX(firstMiddle, 2 * w, w);
    const Integer y = getSeriesLabelLocation(g);
    g.ForeColor = titleColor;
    for (Integer k = 1; k <= captions.Ubound(); ++k) {
      drawCenteredString(captions(k), captionX.X(), y, g);
      captionX.Next();
    }
  }

  if (seriesValues) {
    BarSlots totalX(firstMiddle, 2 * w, w);
    g.ForeColor = titleColor;
    // Each total is summed as it is drawn, from the values already read: a list of every
    // series' totals would grow with the series.
    for (Integer j = 1; j <= n; ++j) {
      const SeriesSums t = Sum((*reading)(j).Values());
      drawSeriesTotal(g, t.sum, t.positiveSum, t.negativeSum, totalX.X());
      totalX.Next();
    }
  }

  drawValueLabels(g);
}

Integer Zentaplot::stackedBarChartBar(zp::Graphics& g, Integer x, Integer value, Integer posTop, Integer negTop,
                                      Integer width, Color c) {
  const Integer h = valueHeight(AsDouble(value));
  const Integer top = value < 0 ? SaturatingAdd(negTop, 1) : SaturatingSub(SaturatingSub(posTop, h), 1);
  const Integer bottom = SaturatingAdd(top, h);

  const Integer s = shadowSize;
  if (s > 0) {
    g.ForeColor = shadowColor;
    // A positive segment's strip is moved down by the shadow offset and cut at the zero line,
    // so it never shows under the stack's negative part.
    const Integer start = value > 0 ? SaturatingAdd(top, s) : top;
    Integer height = h;
    if (value > 0 && yzero < SaturatingAdd(start, h)) {
      height = SaturatingSub(yzero, start);
      if (height < 0) height = 0;
    }
    if (height > 0) g.FillRect(SaturatingAdd(x, width), start, s, height);
    if (value < 0) g.FillRect(SaturatingAdd(x, s), bottom, width, s);
  }

  g.ForeColor = c;
  g.FillRect(x, top, width, h);

  const bool labelled = labelValues && (value != 0 || showZeroValues);
  Integer textHeight = 0, labelY = 0;
  if (labelled) {
    textHeight = g.TextHeight();
    labelY = labelLocationTop(AsDouble(value), top, bottom, textHeight);
    addValueLabel(AsDouble(value), CInt(AsDouble(x) + AsDouble(width) / 2), labelY);
  }

  System::LogLine line = logLine();
  line << " :: Stacked Bar value: " << value << " (" << top << " to " << bottom << ")";
  if (labelled) {
    line << " : LTop: " << labelY << " w LHt: " << textHeight;
  } else if (labelValues) {
    line << ": Zero value so not showing.";
  }
  line.Write();
  return h;
}

void Zentaplot::stackedBarChartSeriesValue(zp::Graphics& g, const String& values, Integer x) {
  const SeriesSums t = Sum(SeriesValues(values).Values());
  drawSeriesTotal(g, t.sum, t.positiveSum, t.negativeSum, x);
}

}  // namespace zp
