#include "chart/BarSlots.h"
#include "chart/Zentaplot.h"
#include "platform/Text.h"

namespace zp {

void Zentaplot::barChart(zp::Graphics& g) {
  SeriesReading values(*this);
  calcChartScale(g);
  drawRules(g);

  const Integer n = values->Ubound();
  // Room for valueCount bars per group, a gap of one bar before each group and one after the
  // last. A slot count of 0 or less (a valueCount written by hand) leaves no room for bars.
  const Double slots = static_cast<Double>(n) * static_cast<Double>(valueCount) + static_cast<Double>(n) + 1;
  const Double w = slots > 0 ? static_cast<Double>(chartWidth) / slots : 0.0;
  const Double start = static_cast<Double>(marginLeft) + w + static_cast<Double>(leftLegendOffset());

  // Every shadow goes down before the first bar, so no shadow covers a bar.
  BarSlots x(start, w, w);
  for (Integer j = 1; j <= n; ++j) {
    for (Double v : (*values)(j).Values()) {
      barChartBar(g, x.X(), v, x.BarWidth(), shadowColor, true);
      x.Next();
    }
    x.Next();
  }

  x = BarSlots(start, w, w);
  for (Integer j = 1; j <= n; ++j) {
    const Double groupStart = x.Position();
    Integer k = 1;
    for (Double v : (*values)(j).Values()) {
      barChartBar(g, x.X(), v, x.BarWidth(), getPaletteColor(k), false);
      x.Next();
      ++k;
    }
    if (labelSeries) {
      g.ForeColor = titleColor;
      Integer y = getSeriesLabelLocation(g);
      drawCenteredString(captions(j), CInt(groupStart + (x.Position() - groupStart) / 2), y, g);
    }
    x.Next();
  }

  drawValueLabels(g);
}

// yzero and shadowSize are plain fields that may hold any Integer, so the steps saturate.
void Zentaplot::barChartBar(zp::Graphics& g, Integer x, Double value, Integer width, Color c, bool shadow) {
  Integer h = valueHeight(value);
  Integer top = value < 0 ? SaturatingAdd(yzero, 1) : SaturatingSub(yzero, h);
  if (shadow) {
    x = SaturatingAdd(x, shadowSize);
    width = SaturatingAdd(width, shadowSize);
    if (value < 0) {
      h = SaturatingAdd(h, shadowSize);
    } else {
      // The shadow ends where its bar ends, at the zero line.
      top = SaturatingAdd(top, shadowSize);
      h = SaturatingSub(h, shadowSize);
      if (h < 1) h = 0;
    }
  }
  g.ForeColor = c;
  g.FillRect(x, top, width, h);
  if (labelValues && !shadow) {
    addValueLabel(value, CInt(static_cast<Double>(x) + static_cast<Double>(width) / 2),
                  labelLocationTop(value, top, SaturatingAdd(top, h), g.TextHeight()));
  }
}

}  // namespace zp
