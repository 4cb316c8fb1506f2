// The chart's Integer properties are plain fields that a caller may set to anything; sums of
// them must saturate at the Integer limits instead of wrapping to the other end.
#include <limits>

#include "ChartFixture.h"

using namespace zp;
using namespace zp::test;

namespace {

constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();
constexpr Color kShadow = 0x323232;

class ExtremeValues : public ChartTest {
 protected:
  ExtremeValues() {
    chart.LoadPalette();
    chart.legendShow = false;
    chart.rules = RuleStyle::none;
    chart.labelShadow = false;
    chart.autoScale = false;
  }
  RecordingGraphics g{kWidth, kHeight};
};

struct BarCase {
  const char* values;
  Integer yzero, shadowSize;
  Integer barTop, shadowTop;
};

// With max equal to min every bar has height 0 and stands on yzero as it was left.
TEST_F(ExtremeValues, BarsAndShadowsAtTheEndsOfTheIntegerRange) {
  const BarCase cases[] = {
      {"3", kMax, 1, kMax, kMax},   {"-3", kMax, 1, kMax, kMax},  {"3", kMin, -1, kMin, kMin},
      {"3", kMin + 1, 5, kMin + 1, kMin + 6}, {"3", 100, kMax, 100, kMax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.values << " yzero " << c.yzero << " shadow " << c.shadowSize);
    chart.clearValues();
    chart.addSeries("A", c.values);
    chart.max = chart.min = 5;
    chart.yzero = c.yzero;
    chart.shadowSize = c.shadowSize;
    g.calls.clear();
    chart.barChart(g);
    auto shadows = Select(g.calls, Op::FillRect, kShadow);
    ASSERT_EQ(shadows.size(), 1u);
    EXPECT_EQ(shadows[0].y, c.shadowTop);
    auto fills = g.Of(Op::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].y, c.barTop);
  }
}

TEST_F(ExtremeValues, PlotSizeAndLabelRowsSaturate) {
  chart.marginLeft = kMin;
  chart.marginRight = 0;
  chart.marginTop = kMax;
  chart.marginBottom = 300;
  chart.calcChartScale(g);
  EXPECT_EQ(chart.chartWidth, kMax);
  EXPECT_EQ(chart.chartHeight, kMin);

  chart.chartType = ChartType::bar;
  chart.labelValueLocation = LabelValueLocation::top;
  EXPECT_EQ(chart.labelLocationTop(1, kMax, 0, 15), kMax);
  EXPECT_EQ(chart.labelLocationTop(-1, 0, kMin, 15), kMin);

  chart.yzero = kMin;
  chart.labelSeriesLocation = SeriesLabelLocation::aboveZero;
  EXPECT_EQ(chart.getSeriesLabelLocation(g), kMin);
  chart.yzero = kMax;
  chart.marginTop = kMax;
  chart.chartHeight = 10;
  chart.labelSeriesLocation = SeriesLabelLocation::belowZero;
  EXPECT_EQ(chart.getSeriesLabelLocation(g), kMax);
}

TEST_F(ExtremeValues, LegendSizesAndRowsSaturate) {
  chart.cLegendValues = "A,B,C";
  chart.legendLineSpacing = kMax / 2;
  chart.legendPadding = 1;
  chart.calcLegendScale();
  EXPECT_EQ(chart.legendHeight, kMax);

  chart.autoScaleLegend = false;
  chart.legendLocation = LegendLocation::left;
  chart.legendPadding = kMax - 1;
  chart.legendNodeSize = 4;
  chart.shadowSize = 3;
  g.calls.clear();
  chart.drawLegend(g);
  for (const auto& fill : g.Of(Op::FillRect)) EXPECT_EQ(fill.x, kMax);
  for (const auto& text : g.Of(Op::String)) EXPECT_EQ(text.x, kMax);
}

TEST_F(ExtremeValues, RulesMarginsAndTestPatternStayBounded) {
  chart.rules = RuleStyle::grid;
  chart.max = 10;
  chart.min = -10;
  chart.marginLeft = kMax;
  chart.marginBottom = kMin;
  chart.yzero = 100;
  chart.chartHeight = 200;
  chart.chartWidth = kMin;
  g.calls.clear();
  chart.drawRules(g);
  ASSERT_FALSE(g.Of(Op::Line).empty());
  for (const auto& line : g.Of(Op::Line)) EXPECT_EQ(line.x, kMax);

  chart.showMargins = true;
  chart.marginTop = 0;
  g.calls.clear();
  chart.drawMargins(g);
  auto outline = g.Of(Op::Rect);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0].x, kMax);
  EXPECT_EQ(outline[0].h, kMax);

  // The pattern stops at the bottom of the control's surface, whatever height the control claims.
  chart.SetHeight(kMax);
  screen->calls.clear();
  chart.TestPattern();
  EXPECT_EQ(screen->Of(Op::Line).size(), static_cast<std::size_t>((kHeight - 10) / 40 + 1));
}

}  // namespace
