#include "chart/BarSlots.h"
#include "chart/Zentaplot.h"
#include "platform/Text.h"

namespace zp {

namespace {

// The first row of a bar of height h: below the zero line for a negative value, above it
// otherwise. yzero is a plain field that may hold any Integer, so the steps saturate.
Integer BarTop(Double value, Integer h, Integer yzero) {
  return value < 0 ? SaturatingAdd(yzero, 1) : SaturatingSub(yzero, h);
}

}  // namespace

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

  BarSlots x(start, w, w);
  auto drawBar = [&](Double v, Color c, bool shadow) { barChartBar(g, x.X(), v, x.BarWidth(), c, shadow); };

  // Every shadow goes down before the first bar, so no shadow covers a bar.
  for (Integer j = 1; j <= n; ++j) {
    for (Double v : (*values)(j).Values()) {
      drawBar(v, shadowColor, true);
      x.Next();
    }
    x.Next();
  }

  x = BarSlots(start, w, w);
  for (Integer j = 1; j <= n; ++j) {
    const Double groupStart = x.Position();
    Integer k = 1;
    for (Double v : (*values)(j).Values()) {
      drawBar(v, getPaletteColor(k), false);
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

// shadowSize is a plain field that may hold any Integer, so the steps saturate.
void Zentaplot::barChartBar(zp::Graphics& g, Integer x, Double value, Integer width, Color c, bool shadow) {
  Integer h = valueHeight(value);
  Integer top = BarTop(value, h, yzero);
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
