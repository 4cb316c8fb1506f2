#include <cmath>
#include <span>

#include "chart/BarSlots.h"
#include "chart/RendererSupport.h"
#include "chart/Zentaplot.h"
#include "platform/System.h"
#include "platform/Text.h"

namespace zp {

namespace {

// What a stack side is made of: the sum of its segments' whole values and how many are not 0.
struct StackSide {
  Double sum = 0;
  Integer segments = 0;
};

struct StackSides {
  StackSide up, down;
};

StackSides SidesOf(std::span<const Double> values) {
  StackSides sides;
  for (const Double v : values) {
    const Integer value = CInt(v);
    if (value == 0) continue;
    StackSide& side = value < 0 ? sides.down : sides.up;
    side.sum += AsDouble(value);  // in the order the segments stack, as they are drawn
    ++side.segments;
  }
  return sides;
}

// Pixels from the zero line to the end of the given whole values stacked on one side. The
// product comes before the one division: with a whole-numbered range the quotient is then a whole
// number exactly where the true height is, so truncating it never takes a row from a segment
// that ends on one.
Double StackedHeight(const Zentaplot& z, Double stacked) {
  const Double range = z.max - z.min;
  if (range == 0) return 0;
  if (RangeOverflows(z.max, z.min)) return AsDouble(z.chartHeight) * ShareOfRange(std::fabs(stacked), z.max, z.min);
  return AsDouble(z.chartHeight) * std::fabs(stacked) / range;
}

// Whether a side's segments are on average under a pixel high: its exact height in pixels,
// chartHeight x |sum of its whole values| / (max - min), is above 0 and below its number of
// segments that are not 0. Stepped a whole pixel per segment, such a side would lose most of
// its height to truncation, or all of it when every segment is under a pixel. NaN and infinite
// heights fail the test and keep the stepping, whose every step saturates.
bool UnderAPixelOnAverage(const Zentaplot& z, const StackSide& side) {
  const Double height = StackedHeight(z, side.sum);
  return height > 0 && height < AsDouble(side.segments);
}

}  // namespace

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
    // A side of segments under a pixel on average is drawn from exact positions: each segment
    // ends at the exact height of the whole values stacked up to it, truncated where drawn. The
    // side then reaches its true height, and every segment that crosses a pixel row shows with
    // the rows it crosses. Every other side keeps the whole-pixel stepping, each segment as high
    // as its own value reaches.
    const StackSides sides = SidesOf(values);
    const bool exactUp = UnderAPixelOnAverage(*this, sides.up);
    const bool exactDown = UnderAPixelOnAverage(*this, sides.down);
    Double stackedUp = 0, stackedDown = 0;  // the whole values an exact side holds so far
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Double v = values[i];
      const Integer value = CInt(v);
      const Color c = getPaletteColor(static_cast<Integer>(i) + 1);
      Integer h = 0;
      if (value < 0 ? exactDown : exactUp) {
        // The tops move by these heights, so they stay on the truncated exact height of the
        // sum so far and the truncations never add up.
        Double& stacked = value < 0 ? stackedDown : stackedUp;
        const Integer below = CInt(StackedHeight(*this, stacked));
        stacked += AsDouble(value);
        h = SaturatingSub(CInt(StackedHeight(*this, stacked)), below);
        stackedBarChartSegment(g, x.X(), value, h, posTop, negTop, x.BarWidth(), c);
      } else {
        h = stackedBarChartBar(g, x.X(), value, posTop, negTop, x.BarWidth(), c);
      }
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
  stackedBarChartSegment(g, x, value, h, posTop, negTop, width, c);
  return h;
}

void Zentaplot::stackedBarChartSegment(zp::Graphics& g, Integer x, Integer value, Integer h, Integer posTop,
                                       Integer negTop, Integer width, Color c) {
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

  // The line tells the rows actually drawn.
  System::LogLine line = logLine();
  line << " :: Stacked Bar value: " << value << " (" << top << " to " << bottom << ")";
  if (labelled) {
    line << " : LTop: " << labelY << " w LHt: " << textHeight;
  } else if (labelValues) {
    line << ": Zero value so not showing.";
  }
  line.Write();
}

void Zentaplot::stackedBarChartSeriesValue(zp::Graphics& g, const String& values, Integer x) {
  const SeriesSums t = Sum(SeriesValues(values).Values());
  drawSeriesTotal(g, t.sum, t.positiveSum, t.negativeSum, x);
}

}  // namespace zp
