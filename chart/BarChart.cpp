#include <vector>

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

// Bars narrower than a pixel stand by the hundred on one column, each painted over the ones
// before it, and filling them all would cost the area of every bar. Every bar of a column (and
// every shadow) starts at the zero line, so a bar is hidden whole by any later bar of its column
// on the same side that is at least as long. A column's bars are held until it is complete;
// then only those that show are filled.
class ColumnOfBars {
 public:
  struct Bar {
    Double value;
    Color color;
    Integer height;
    bool shows;
  };

  bool Empty() const { return bars_.empty(); }
  Integer X() const { return x_; }
  void Add(Integer x, Double value, Color color, Integer height) {
    x_ = x;
    bars_.push_back({value, color, height, true});
  }
  // The column's bars in drawing order, each marked whether any of it shows. Clear comes next.
  const std::vector<Bar>& Finish() {
    Integer longestUp = -1, longestDown = -1;  // of the later bars on each side
    for (auto bar = bars_.rbegin(); bar != bars_.rend(); ++bar) {
      Integer& longest = bar->value < 0 ? longestDown : longestUp;
      bar->shows = bar->height > longest;
      if (bar->shows) longest = bar->height;
    }
    return bars_;
  }
  void Clear() { bars_.clear(); }

 private:
  Integer x_ = 0;
  std::vector<Bar> bars_;  // kept between columns: no allocation per bar
};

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
  ColumnOfBars column;
  auto drawColumn = [&](bool shadow) {
    for (const ColumnOfBars::Bar& bar : column.Finish()) {
      if (bar.shows) {
        barChartBar(g, column.X(), bar.value, x.BarWidth(), bar.color, shadow);
        continue;
      }
      // A hidden bar leaves what drawing it would leave but its pixels: its colour and label.
      g.ForeColor = bar.color;
      if (labelValues && !shadow) {
        const Integer top = BarTop(bar.value, bar.height, yzero);
        addValueLabel(bar.value, CInt(static_cast<Double>(column.X()) + static_cast<Double>(x.BarWidth()) / 2),
                      labelLocationTop(bar.value, top, SaturatingAdd(top, bar.height), g.TextHeight()));
      }
    }
    column.Clear();
  };
  auto drawBar = [&](Double v, Color c, bool shadow) {
    if (!x.Narrow()) {
      barChartBar(g, x.X(), v, x.BarWidth(), c, shadow);
      return;
    }
    if (!column.Empty() && column.X() != x.X()) drawColumn(shadow);
    column.Add(x.X(), v, c, valueHeight(v));
  };

  // Every shadow goes down before the first bar, so no shadow covers a bar.
  for (Integer j = 1; j <= n; ++j) {
    for (Double v : (*values)(j).Values()) {
      drawBar(v, shadowColor, true);
      x.Next();
    }
    x.Next();
  }
  if (!column.Empty()) drawColumn(true);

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
      // The caption goes over the group's bars, all of them.
      if (!column.Empty()) drawColumn(false);
      g.ForeColor = titleColor;
      Integer y = getSeriesLabelLocation(g);
      drawCenteredString(captions(j), CInt(groupStart + (x.Position() - groupStart) / 2), y, g);
    }
    x.Next();
  }
  if (!column.Empty()) drawColumn(false);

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
