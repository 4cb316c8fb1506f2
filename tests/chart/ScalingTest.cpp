/*
 * Checks what calcChartScale derives from a recording surface and the series: the plot's width and
 * height after margins and legend, the automatic or fixed value range, its interval, the zero row
 * yzero with its log line, and yscale, plus the two baseline helpers for value labels and series
 * captions. Series replaces all values before each case, and yzero is preset to 77 so a case can
 * tell when the scaling left the zero row alone. The extreme values check that every derived
 * number stays finite.
 */
#include <cmath>
#include <limits>

#include "ChartFixture.h"
#include "platform/Text.h"

using namespace zp;
using namespace zp::test;

namespace {

class Scaling : public ChartTest {
 protected:
  Scaling() {
    chart.legendShow = false;
    // 77 matches no zero row these surfaces produce, so finding it after a scaling shows yzero was
    // not written.
    chart.yzero = 77;
  }
  void Series(std::initializer_list<const char*> lists) {
    chart.clearValues();
    for (const char* values : lists) chart.addSeries("s", values);
  }
};

}  // namespace

TEST_F(Scaling, SizesThePlotFromTheSurfaceAndMargins) {
  RecordingGraphics g(504, 227);
  Series({"3,7,12"});
  chart.calcChartScale(g);
  // 504 x 227 gives 500 x 200: the margins take 4 columns and 27 rows.
  EXPECT_EQ(chart.chartWidth, 500);
  EXPECT_EQ(chart.chartHeight, 200);
}

TEST_F(Scaling, AutomaticRangesFromTheData) {
  struct Case {
    std::initializer_list<const char*> series;
    Integer chartType;
    Double min, max, interval;
    Integer yzero;
  };
  // The plot is 200 high and starts at row 25.
  const Case cases[] = {
      {{"3,7,12"}, ChartType::bar, 0, 20, 20.0 / 6, 225},
      {{"-5,5"}, ChartType::bar, -10, 10, 4, 125},
      {{"1,2,3"}, ChartType::bar, 0, 4, 4.0 / 6, 225},
      {{"1,2,3"}, ChartType::line, 0, 4, 4.0 / 6, 225},
      {{"10,-4,6"}, ChartType::stackedBar, -10, 20, 5, 158},
      {{"2.7,2.7"}, ChartType::stackedBar, 0, 5, 5.0 / 6, 225},  // 2 + 2, then 10 % headroom
      {{"-0.5"}, ChartType::bar, -1, 1, 0.4, 125},  // 0.05 of headroom still rounds up to 1
      {{"abc,x"}, ChartType::bar, 0, 0, 0, 77},  // all 0: the zero row stays as it was
  };
  // yzero is 25 + 200 × max / (max - min), truncated: -10 to 20 gives 25 + 133.3, row 158. Stacked
  // charts range over each sign's sum, 16 and -4 for 10,-4,6, before the headroom.
  for (const auto& c : cases) {
    RecordingGraphics g(504, 227);
    Series(c.series);
    chart.chartType = c.chartType;
    // Reset on every case, so the all-zero case can show that yzero kept 77.
    chart.yzero = 77;
    chart.calcChartScale(g);
    SCOPED_TRACE(*c.series.begin());
    EXPECT_DOUBLE_EQ(chart.min, c.min);
    EXPECT_DOUBLE_EQ(chart.max, c.max);
    EXPECT_DOUBLE_EQ(chart.interval, c.interval);
    EXPECT_EQ(chart.yzero, c.yzero);
  }
}

TEST_F(Scaling, LogsTheZeroRowOnlyWhenItIsComputed) {
  RecordingGraphics g(504, 227);
  Series({"3,7,12"});
  chart.calcChartScale(g);
  EXPECT_EQ(log.lines, std::vector<String>{"ZT :: yZero: 225"});

  log.lines.clear();
  chart.chartType = ChartType::stackedBar;
  Series({"0.5,0.7"});  // both values truncate to 0: range 0 to 0
  chart.calcChartScale(g);
  EXPECT_TRUE(log.lines.empty());
  // The zero row from the earlier scaling survives the empty range.
  EXPECT_EQ(chart.yzero, 225);
  EXPECT_EQ(chart.min, 0);
  EXPECT_EQ(chart.max, 0);
}

TEST_F(Scaling, ValueCountEndsAsTheLastSeriesFieldCount) {
  RecordingGraphics g(504, 227);
  Series({"1,2,3", "4"});
  // Adding leaves valueCount at 3; an automatic scaling sets it to 1, the field count of the last
  // series, while a fixed range leaves even a preset 9 alone.
  EXPECT_EQ(chart.valueCount, 3);
  chart.calcChartScale(g);
  EXPECT_EQ(chart.valueCount, 1);

  chart.autoScale = false;
  Series({"1,2,3", "4"});
  chart.valueCount = 9;
  chart.calcChartScale(g);
  EXPECT_EQ(chart.valueCount, 9);
}

TEST_F(Scaling, FixedRangeStaysAndGivesPixelsPerUnit) {
  RecordingGraphics g(504, 227);
  Series({"500"});
  chart.autoScale = false;
  chart.min = 0;
  chart.max = 100;
  chart.title = "A" + Chr(13) + "B";
  chart.calcChartScale(g);
  // The value 500 lies above the fixed maximum, yet the range stays 0 to 100.
  EXPECT_EQ(chart.min, 0);
  EXPECT_EQ(chart.max, 100);
  EXPECT_EQ(chart.yzero, 225);
  // (200 - 3 title and text lines of 15 - 2) / 100
  EXPECT_DOUBLE_EQ(chart.yscale, 1.53);

  chart.min = 5;
  chart.max = 5;
  // A flat fixed range keeps a preset yzero, gives a yscale of 0 instead of dividing by a zero
  // range, and logs no zero row.
  chart.yzero = 40;
  log.lines.clear();
  chart.calcChartScale(g);
  EXPECT_EQ(chart.yzero, 40);
  EXPECT_EQ(chart.yscale, 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(Scaling, LegendTakesItsRoomFromTheRightSide) {
  struct Case {
    bool show;
    Integer location, legendWidth, legendHeight;
    Integer chartWidth, chartHeight;
  };
  // A 500 x 300 surface with no margins.
  const Case cases[] = {
      {true, LegendLocation::right, 120, 50, 380, 300},
      {true, LegendLocation::left, 120, 50, 380, 300},
      {true, 7, 120, 50, 380, 300},
      {true, LegendLocation::bottom, 120, 50, 500, 250},
      {true, LegendLocation::top, 120, 400, 500, 10},
      {true, LegendLocation::right, 495, 50, 10, 300},
      {false, LegendLocation::right, 120, 50, 500, 300},
  };
  // Right, left and the unknown location 7 take legendWidth off the width; bottom and top take
  // legendHeight off the height. With a legend shown the plot keeps at least 10 either way: 300 -
  // 400 and 500 - 495 both give 10.
  for (const auto& c : cases) {
    RecordingGraphics g(500, 300);
    Series({"1"});
    chart.marginLeft = chart.marginRight = chart.marginTop = chart.marginBottom = 0;
    chart.legendShow = c.show;
    chart.legendLocation = c.location;
    chart.legendWidth = c.legendWidth;
    chart.legendHeight = c.legendHeight;
    chart.calcChartScale(g);
    EXPECT_EQ(chart.chartWidth, c.chartWidth) << c.location << " " << c.show;
    EXPECT_EQ(chart.chartHeight, c.chartHeight) << c.location << " " << c.show;
  }
}

TEST_F(Scaling, WithoutALegendLargeMarginsGiveANegativePlot) {
  RecordingGraphics g(100, 100);
  Series({"1"});
  chart.marginLeft = 80;
  chart.marginRight = 40;
  chart.calcChartScale(g);
  // No such floor applies without a legend: 100 - 80 - 40 = -20.
  EXPECT_EQ(chart.chartWidth, -20);
}

TEST_F(Scaling, ValueLabelBaselineFollowsItsLocation) {
  struct Case {
    Integer chartType, location;
    Double value;
    Integer top, bottom, textHeight, expected;
  };
  const Case cases[] = {
      {ChartType::bar, LabelValueLocation::top, -3, 100, 140, 12, 138},
      {ChartType::bar, LabelValueLocation::bottom, -3, 100, 140, 12, 112},
      {ChartType::bar, LabelValueLocation::center, -3, 100, 140, 12, 126},
      {ChartType::line, LabelValueLocation::top, -3, 100, 140, 12, 0},
      {ChartType::pie, LabelValueLocation::center, -3, 100, 140, 12, 0},
      {ChartType::bar, LabelValueLocation::top, 5, 100, 140, 12, 112},
      {ChartType::bar, LabelValueLocation::top, 0, 100, 140, 12, 138},
      {ChartType::bar, LabelValueLocation::bottom, 5, 100, 140, 12, 138},
      {ChartType::stackedBar, LabelValueLocation::top, 5, 100, 140, 12, 112},
      {ChartType::bar, LabelValueLocation::center, 1, 100, 141, 13, 128},  // 120.5 and 6.5 round up
      {ChartType::bar, 0, 5, 100, 140, 12, 0},
      {ChartType::bar, 4, 5, 100, 140, 12, 0},
  };
  // For a bar, top means the end away from zero: a label for 5 sits at top + textHeight = 112, one
  // for -3 or 0 at bottom - 2 = 138, and bottom swaps them. Centre is the middle plus half the
  // text height, 120 + 6 = 126. Lines, pies and the locations 0 and 4 answer 0.
  for (const auto& c : cases) {
    chart.chartType = c.chartType;
    chart.labelValueLocation = c.location;
    EXPECT_EQ(chart.labelLocationTop(c.value, c.top, c.bottom, c.textHeight), c.expected)
        << "type " << c.chartType << " location " << c.location << " value " << c.value;
  }
}

TEST_F(Scaling, SeriesCaptionBaselineFollowsItsLocationUpToThePlotBottom) {
  RecordingGraphics g(504, 227);
  struct Case {
    Integer location, yzero, expected;
  };
  // marginTop 25, chartHeight 200, text height 15.
  const Case cases[] = {
      {SeriesLabelLocation::plotTop, 125, 40},   {SeriesLabelLocation::aboveZero, 125, 110},
      {SeriesLabelLocation::belowZero, 125, 140}, {SeriesLabelLocation::plotBottom, 125, 210},
      {0, 125, 16},                              {9, 125, 16},
      {SeriesLabelLocation::belowZero, 225, 225}, {SeriesLabelLocation::aboveZero, 5, -10},
  };
  chart.marginTop = 25;
  chart.chartHeight = 200;
  // plotTop is 25 + 15 = 40 and plotBottom 225 - 15 = 210; aboveZero and belowZero lie 15 rows
  // above or below yzero, 110 and 140 at 125. Below zero stops at the plot bottom, 225, while
  // above zero may go negative, -10. Locations 0 and 9 answer 16.
  for (const auto& c : cases) {
    chart.labelSeriesLocation = c.location;
    chart.yzero = c.yzero;
    EXPECT_EQ(chart.getSeriesLabelLocation(g), c.expected) << c.location;
  }
}

TEST_F(Scaling, ValuesAtTheEndsOfDoublesRangeKeepAFiniteRange) {
  constexpr Double kTop = std::numeric_limits<Double>::max();
  constexpr Double kStackTop = 9223372036854775808.0;  // a stack's whole sum saturates at 2^63
  struct Case {
    const char* values;
    Integer chartType;
    Double min, max, interval;
    Integer yzero;
  };
  // The plot is 200 high and starts at row 25. The headroom stops at the largest Double; where
  // the values need no more than Double reaches, the range is as it always was.
  const Case cases[] = {
      {"1.7976931348623157e308", ChartType::bar, 0, kTop, kTop / 6, 225},
      {"1.7976931348623155e308", ChartType::line, 0, kTop, kTop / 6, 225},  // the Double below
      {"1e308", ChartType::bar, 0, 1.1e308, 1.1e308 / 6, 225},
      // Below 0 only the low end stops; the high end keeps its tenth of the range.
      {"-1.7976931348623157e308", ChartType::bar, -kTop, kTop / 10, kTop / 60 * 11, 43},
      {"-1e308", ChartType::line, -1.1e308, 1e307, 2e307, 41},
      // Both ends: the range itself, max - min, is beyond Double; its parts are not.
      {"1.7976931348623157e308,-1.7976931348623157e308", ChartType::bar, -kTop, kTop, kTop / 5 * 2, 125},
      {"1e308,-1e308", ChartType::line, -1.2e308, 1.2e308, 4.8e307, 125},
      // The headroom, a tenth of each end, stops at the top and not at the bottom.
      {"1.7976931348623157e308,-1e308", ChartType::bar, -1e308 - (kTop / 10 + 1e307), kTop,
       kTop / 6 + (1e308 + kTop / 10 + 1e307) / 6, 141},
      // Stacks count whole values, whose sums stop at the Integer limits: as at 1e308.
      {"1.7976931348623157e308,1.7976931348623157e308", ChartType::stackedBar, 0, kStackTop * 1.1, kStackTop * 1.1 / 6,
       225},
      {"1e308,1e308", ChartType::stackedBar, 0, kStackTop * 1.1, kStackTop * 1.1 / 6, 225},
      {"-1.7976931348623157e308", ChartType::stackedBar, -kStackTop * 1.1, kStackTop / 10, kStackTop * 1.2 / 6, 41},
  };
  // Within a few units in the last place: the rounding to tens may move the ends by one.
  auto expectClose = [](const char* what, Double actual, Double expected) {
    EXPECT_TRUE(std::isfinite(actual)) << what << " " << actual;
    // A relative tolerance of 1e-15 allows a few units in the last place at any magnitude, even
    // near the largest Double.
    EXPECT_LE(std::fabs(actual - expected), std::fabs(expected) * 1e-15) << what << " " << actual << " vs " << expected;
  };
  // Every case must log its zero row and keep yscale finite; -1e308 on a line gives -1.1e308 to
  // 1e307, so yzero is 25 + 200 × 1e307 / 1.2e308 = 41.7, truncated to 41.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values);
    RecordingGraphics g(504, 227);
    Series({c.values});
    chart.chartType = c.chartType;
    chart.yzero = 77;
    log.lines.clear();
    chart.calcChartScale(g);
    expectClose("min", chart.min, c.min);
    expectClose("max", chart.max, c.max);
    expectClose("interval", chart.interval, c.interval);
    EXPECT_EQ(chart.yzero, c.yzero);
    EXPECT_EQ(log.lines, std::vector<String>{"ZT :: yZero: " + std::to_string(c.yzero)});
    EXPECT_TRUE(std::isfinite(chart.yscale));
  }
}
