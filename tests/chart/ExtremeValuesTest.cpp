// The chart's Integer properties are plain fields that a caller may set to anything; sums of
// them must saturate at the Integer limits instead of wrapping to the other end.
#include <algorithm>
#include <cstdlib>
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

namespace {

// A pie as wide as margins or a control far beyond any screen make it still samples its arcs
// a bounded number of times.
TEST_F(ExtremeValues, AHugePieSamplesItsArcsABoundedNumberOfTimes) {
  struct Case {
    Integer width, height, marginLeft;
  };
  const Case cases[] = {{1000000, 1000000, 0}, {504, 227, kMin / 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", marginLeft " << c.marginLeft);
    chart.SetWidth(c.width);
    chart.SetHeight(c.height);
    chart.marginLeft = c.marginLeft;
    chart.marginTop = c.marginLeft;
    chart.clearValues();
    chart.addSeries("A", "5,5");
    g.calls.clear();
    chart.pieChart(g);
    auto slices = g.Of(Op::FillPolygon);
    ASSERT_EQ(slices.size(), 2u);
    std::size_t corners = 0;
    for (const auto& slice : slices) corners += slice.points.size() / 2;
    EXPECT_GT(corners, 1000u);
    EXPECT_LE(corners, (1u << 20) + 8u);
  }
}

}  // namespace

// ---- Values at the ends of Double's range ----

namespace {

// A plot 500 x 200 at (2, 25) with rules across it, ranged from the data.
class ValuesAtDoubleEnds : public ChartTest {
 protected:
  ValuesAtDoubleEnds() {
    chart.LoadPalette();
    chart.legendShow = false;
    chart.labelShadow = false;
    chart.rules = RuleStyle::grid;
  }

  const std::vector<Call>& Draw(const char* values, Integer type) {
    chart.clearValues();
    chart.addSeries("A", values);
    chart.chartType = type;
    g.calls.clear();
    if (type == ChartType::bar) chart.barChart(g);
    if (type == ChartType::line) chart.lineChart(g);
    if (type == ChartType::stackedBar) chart.stackedBarChart(g);
    return g.calls;
  }
  // The bars, or the line's nodes: every fill but the shadows.
  std::vector<Box> Marks() const {
    std::vector<Box> marks;
    for (const Call& c : g.Of(Op::FillRect))
      if (c.color != kShadow) marks.push_back({c.x, c.y, c.w, c.h, 0});
    return marks;
  }
  // The rows of the rules inside the plot, besides the zero line: whether a rule stands on the
  // plot's very edge depends on the last bit of its step.
  std::vector<Integer> RuleRows() const {
    std::vector<Integer> rows;
    for (const Call& c : g.Of(Op::Line))
      if (c.y > 25 && c.y < 225 && c.y != chart.yzero) rows.push_back(c.y);
    return rows;
  }

  RecordingGraphics g{kWidth, kHeight};
};

}  // namespace

TEST_F(ValuesAtDoubleEnds, BarsAndLinesStandAsTheirShareOfTheRangeWithRulesAcrossIt) {
  // kTop, the largest Double, and its neighbours. A value v stands chartHeight x v / (max -
  // min) from the zero row: the range is [0, kTop] where a tenth more would pass the largest
  // Double, so kTop reaches the plot's top; 1e308 keeps its headroom. Rules mark each fifth of
  // the larger end (rounded by the step's own rounding, so within a pixel).
  struct Case {
    const char* values;
    Integer type;
    Integer yzero;
    std::vector<Box> marks;
    std::vector<Integer> ruleRows;  // about
  };
  const char* const kBoth = "1.7976931348623157e308,-1.7976931348623157e308";
  const std::vector<Integer> kBothWays = {105, 85, 65, 45, 145, 165, 185, 205};  // each tenth of the plot
  const Case cases[] = {
      {"1.7976931348623157e308", ChartType::bar, 225, {{168, 25, 166, 200, 0}}, {185, 145, 105, 65}},
      {"1.7976931348623155e308", ChartType::bar, 225, {{168, 26, 166, 199, 0}}, {185, 145, 105, 65}},
      {"1e308", ChartType::bar, 225, {{168, 44, 166, 181, 0}}, {185, 145, 105, 65}},  // 200 / 1.1
      // The zero row a tenth of 1.1 x kTop down; the bar 200 / 1.1 high below it.
      {"-1.7976931348623157e308", ChartType::bar, 43, {{168, 44, 166, 181, 0}}, {79, 115, 152, 188, 224}},
      {"-1e308", ChartType::bar, 41, {{168, 42, 166, 166, 0}}, {77, 114, 151, 187, 224}},  // 200 / 1.2
      // Half the plot each way.
      {kBoth, ChartType::bar, 125, {{127, 25, 125, 100, 0}, {252, 126, 125, 100, 0}}, kBothWays},
      {"1e308,-1e308", ChartType::bar, 125, {{127, 42, 125, 83, 0}, {252, 126, 125, 83, 0}}, kBothWays},
      // The nodes, 4 x 4, centred on the value's row: 25, then 225 below the zero row.
      {"1.7976931348623157e308", ChartType::line, 225, {{250, 23, 4, 4, 0}}, {185, 145, 105, 65}},
      {kBoth, ChartType::line, 125, {{250, 23, 4, 4, 0}, {250, 223, 4, 4, 0}}, kBothWays},
      {"1e308,-1e308", ChartType::line, 125, {{250, 39, 4, 4, 0}, {250, 206, 4, 4, 0}}, kBothWays},  // 125 -/+ 83.3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.values << " as chart type " << c.type);
    Draw(c.values, c.type);
    EXPECT_EQ(chart.yzero, c.yzero);
    EXPECT_EQ(Marks(), c.marks);
    const std::vector<Integer> rows = RuleRows();
    EXPECT_EQ(rows.size(), c.ruleRows.size());
    for (std::size_t i = 0; i < std::min(rows.size(), c.ruleRows.size()); ++i)
      EXPECT_LE(std::abs(rows[i] - c.ruleRows[i]), 1) << "rule " << i << ": " << rows[i];
  }
}

TEST_F(ValuesAtDoubleEnds, StacksCountWholeValuesAndDrawAsAt1e308) {
  // A stack's sums of whole values stop at the Integer limits, so from there on every larger
  // value draws the same: the first segment 200 / 1.1 high, the next one on it.
  for (const char* values : {"1.7976931348623157e308,1.7976931348623157e308", "1e19,1e19"}) {
    SCOPED_TRACE(values);
    const std::vector<Call> top = Draw(values, ChartType::stackedBar);
    const std::vector<Call>& at1e308 = Draw("1e308,1e308", ChartType::stackedBar);
    EXPECT_EQ(BoxesOf(at1e308), BoxesOf(top));
    EXPECT_EQ(TextsOf(at1e308), TextsOf(top));
    EXPECT_EQ(chart.yzero, 225);
    ASSERT_FALSE(Marks().empty());
    EXPECT_EQ(Marks()[0], (Box{168, 44, 166, 181, 0}));
  }
}
