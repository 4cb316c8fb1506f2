#include <limits>

#include "chart/Zentaplot.h"
#include "RendererFixture.h"

using namespace zp;
using namespace zp::test;

namespace {


// A plot 300 wide and 200 high: one stack is 100 wide and stands at x = 102.
class StackedBarTest : public test::RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    Use(&Zentaplot::stackedBarChart, ChartType::stackedBar, 304, 227);
    chart.labelShadow = false;
  }

  std::vector<Box> Fills() const { return BoxesOf(g.Of(Op::FillRect)); }

};

}  // namespace

TEST_F(StackedBarTest, PilesPositivesUpAndNegativesDownFromTheZeroLine) {
  chart.addSeries("A", "3,-2,5");
  Draw(g);

  // The range is -10 to 10, so the zero row is 125 and one unit is 10 pixels.
  ASSERT_EQ(chart.yzero, 125);
  const std::vector<Box> expected = {
      {202, 96, 1, 29, kShadow},  {102, 95, 100, 30, kFirst},   // 3: strip cut at the zero line
      {202, 127, 1, 20, kShadow}, {103, 147, 100, 1, kShadow},  // -2: right and bottom strips
      {102, 127, 100, 20, kSecond},                             // -2 starts one row below yzero + 1
      {202, 46, 1, 50, kShadow},  {102, 45, 100, 50, kThird},   // 5 touches the top of 3
  };
  EXPECT_EQ(Fills(), expected);

  const std::vector<String> lines = {
      "ZT :: >>> Series: 1 of 1",
      "ZT :: Stacked Bar value: 3 (95 to 125) : LTop: 110 w LHt: 15",
      "ZT :: Stacked Bar value: -2 (127 to 147) : LTop: 145 w LHt: 15",
      "ZT :: Stacked Bar value: 5 (45 to 95) : LTop: 60 w LHt: 15",
  };
  EXPECT_EQ(LogWith({">>>", "Stacked Bar"}), lines);

  // The labels are drawn last, centred on the stack's middle (x = 152).
  const Color c = chart.labelColor;
  const std::vector<Text> labels = {{"3", 149, 110, c}, {"-2", 146, 145, c}, {"5", 149, 60, c}};
  EXPECT_EQ(Labels(), labels);
  EXPECT_EQ(g.calls.back().op, Op::String);
}

TEST_F(StackedBarTest, WritesOneLogLinePerSeriesAndPerSegmentInDrawingOrder) {
  chart.addSeries("A", "1,2");
  chart.addSeries("B", "3");
  chart.addSeries("C", "");
  Draw(g);
  std::vector<String> got;
  for (const String& line : LogWith({">>>", "Stacked Bar"})) got.push_back(line.substr(0, line.find(" (")));
  const std::vector<String> expected = {"ZT :: >>> Series: 1 of 3",     "ZT :: Stacked Bar value: 1",
                                        "ZT :: Stacked Bar value: 2", "ZT :: >>> Series: 2 of 3",
                                        "ZT :: Stacked Bar value: 3", "ZT :: >>> Series: 3 of 3"};
  EXPECT_EQ(got, expected);
}

struct ZeroCase {
  bool labelValues, showZeroValues;
  const char* zeroLine;
  std::size_t labels;
};

TEST_F(StackedBarTest, ZeroSegmentSitsOneRowAboveThePositiveTopAndIsLabelledOnRequest) {
  const ZeroCase cases[] = {
      {true, false, "ZT :: Stacked Bar value: 0 (145 to 145): Zero value so not showing.", 2},
      {true, true, "ZT :: Stacked Bar value: 0 (145 to 145) : LTop: 143 w LHt: 15", 3},
      {false, true, "ZT :: Stacked Bar value: 0 (145 to 145)", 0},
  };
  for (const ZeroCase& c : cases) {
    chart.clearValues();
    log.lines.clear();
    chart.addSeries("A", "4,0,2");  // range 0 to 10: yzero 225, 20 pixels a unit
    chart.labelValues = c.labelValues;
    chart.showZeroValues = c.showZeroValues;
    Draw(g);

    const std::vector<String> lines = LogWith({"Stacked Bar value"});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], c.zeroLine);
    EXPECT_EQ(Labels().size(), c.labels);
    // The segment after the zero still touches the first one.
    EXPECT_EQ(Fills().back(), (Box{102, 105, 100, 40, kThird}));
    EXPECT_EQ(Fills()[2], (Box{102, 145, 100, 0, kSecond}));  // no strip for a height of 0
  }
}

TEST_F(StackedBarTest, DrawsTheWholePartButTotalsTheExactValues) {
  chart.addSeries("A", "2.7,1");  // the sums 2 and 3 give a range of 0 to 4
  chart.seriesValues = true;
  chart.seriesValueLocation = SeriesValueLocation::top;
  Draw(g);

  EXPECT_EQ(LogWith({"Stacked Bar value"})[0], "ZT :: Stacked Bar value: 2 (125 to 225) : LTop: 140 w LHt: 15");
  EXPECT_EQ(Fills()[1], (Box{102, 125, 100, 100, kFirst}));
  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "2");

  // The total stands in the title colour, centred one pixel right of the stack's middle.
  const std::vector<Text> totals = Texts(chart.titleColor);
  ASSERT_EQ(totals.size(), 2u);  // the caption, then the total
  EXPECT_EQ(totals[1], (Text{"3.7", 153 - 9, 17, chart.titleColor}));
}

TEST_F(StackedBarTest, TotalsFollowTheirSeriesLeftToRight) {
  // An empty series between others, and one of fractions: each total is its own series' sum.
  chart.addSeries("A", "2,3");
  chart.addSeries("B", "");
  chart.addSeries("C", "-4,1.5");
  chart.addSeries("D", "7");
  chart.seriesValues = true;
  chart.labelSeries = false;
  chart.seriesValueLocation = SeriesValueLocation::top;
  Draw(g);

  const std::vector<Text> totals = Texts(chart.titleColor);
  const std::vector<String> sums = {"5", "0", "-2.5", "7"};
  ASSERT_EQ(totals.size(), sums.size());
  for (std::size_t i = 0; i < sums.size(); ++i) {
    EXPECT_EQ(totals[i].text, sums[i]) << i;
    if (i > 0) {
      EXPECT_GT(totals[i].x, totals[i - 1].x) << i;
    }
  }
}

TEST_F(StackedBarTest, TotalStandsWhereSeriesValueLocationSays) {
  // Range -10 to 10: zero row 125, 10 pixels a unit; the sums reach 6 up and 4 down.
  const std::pair<Integer, Integer> cases[] = {{1, 17}, {2, 65}, {3, 180}, {4, 200}, {7, 0}};
  for (auto [location, baseline] : cases) {
    chart.clearValues();
    chart.addSeries("A", "6,-4");
    chart.seriesValues = true;
    chart.labelSeries = false;
    chart.seriesValueLocation = location;
    Draw(g);
    EXPECT_EQ(Texts(chart.titleColor), std::vector<Text>({{"2", 150, baseline, chart.titleColor}})) << location;
  }
}

TEST_F(StackedBarTest, ShadowStripsFollowTheShadowSize) {
  chart.addSeries("A", "3,-2");
  chart.autoScale = false;
  chart.min = -10;
  chart.max = 10;
  chart.shadowSize = 0;
  Draw(g);
  EXPECT_TRUE(Select(g.calls, Op::FillRect, kShadow).empty());
  chart.shadowSize = 3;
  Draw(g);
  // 3 is 30 high from row 95, -2 is 20 high from row 127.
  const std::vector<Box> strips = {{202, 98, 3, 27, kShadow}, {202, 127, 3, 20, kShadow}, {105, 147, 100, 3, kShadow}};
  EXPECT_EQ(BoxesOf(Select(g.calls, Op::FillRect, kShadow)), strips);
}

TEST_F(StackedBarTest, CaptionsRunOverTheirOwnCountOneStackStepApart) {
  chart.addSeries("A", "1");
  chart.addSeries("B", "2");
  chart.captions.Append("C");  // a caption without a series
  Draw(g);
  // Two stacks: each 60 wide, 120 apart, the first centred at 92.
  const Color c = chart.titleColor;
  const std::vector<Text> expected = {{"A", 89, 40, c}, {"B", 209, 40, c}, {"C", 329, 40, c}};
  EXPECT_EQ(Texts(c), expected);
}

TEST_F(StackedBarTest, ALegendShownAtTheLeftMovesTheStacks) {
  struct Case {
    bool show;
    Integer location, stackX;
  };
  // The plot is 350 wide less the legend's room; with the legend at the left it also starts
  // 50 pixels further right.
  const Case cases[] = {{true, LegendLocation::left, 152}, {true, LegendLocation::right, 102},
                        {false, LegendLocation::left, 118}};
  for (const Case& c : cases) {
    g = Surface(354, 227);
    chart.clearValues();
    chart.addSeries("A", "1");
    chart.legendShow = c.show;
    chart.legendLocation = c.location;
    chart.legendWidth = 50;
    Draw(g);
    const std::vector<Call> fills = g.Of(Op::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back().x, c.stackX) << c.show << " " << c.location;
  }
}

TEST_F(StackedBarTest, AZeroRangeDrawsFlatSegmentsOnTheZeroRow) {
  struct Case {
    const char* values;
    bool autoScale;
    Double min, max;
  };
  const Case cases[] = {{"0,0", true, 0, 0}, {"0.5,0.7", true, 0, 0}, {"3,-2", false, 5, 5}};
  for (const Case& c : cases) {
    chart.clearValues();
    chart.addSeries("A", c.values);
    chart.autoScale = c.autoScale;
    chart.min = c.min;
    chart.max = c.max;
    chart.yzero = 125;
    Draw(g);
    for (const Call& fill : g.Of(Op::FillRect)) {
      if (fill.color == kShadow) continue;  // a negative segment's bottom strip keeps its size
      EXPECT_EQ(fill.h, 0) << c.values;
      EXPECT_GE(fill.y, 124);
      EXPECT_LE(fill.y, 127);
    }
  }
}

TEST_F(StackedBarTest, ExtremeValuesOnATinyFixedRangeSaturateInsteadOfOverflowing) {
  chart.autoScale = false;
  chart.min = 0;
  chart.max = 1e-300;
  chart.addSeries("A", "1e300,5,-1e300,-5");
  Draw(g);
  const std::vector<Call> fills = Select(g.calls, Op::FillRect, kFirst);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].h, std::numeric_limits<Integer>::max());
  EXPECT_EQ(LogWith({"Stacked Bar value"}).size(), 4u);
}

TEST_F(StackedBarTest, StacksNarrowerThanAPixelSpreadAcrossThePlotAndWiderOnesKeepTheirCursor) {
  struct Case {
    Integer plotWidth;  // 50 stacks: 101 stack widths
    Integer first, last, columns;
  };
  const Case cases[] = {
      {100, 2, 100, 50},  // 0.990 wide: the exact edges 2.99, 4.97, ... one step of 1.98 apart
      {102, 3, 101, 50},  // 1.010 wide: the Integer cursor from 3, two columns a stack, as always
      {40, 2, 41, 40},    // 0.396 wide: steps below a pixel, so every column gets a stack
  };
  for (const Case& c : cases) {
    g = Surface(c.plotWidth + 4, 227);
    chart.clearValues();
    for (Integer j = 0; j < 50; ++j) chart.addSeries("A", "1");
    chart.seriesValues = true;
    chart.seriesValueLocation = SeriesValueLocation::top;
    chart.shadowSize = 2;
    Draw(g);

    const std::vector<Call> stacks = Select(g.calls, Op::FillRect, kFirst);
    const std::vector<Call> strips = Select(g.calls, Op::FillRect, kShadow);
    ASSERT_EQ(stacks.size(), 50u) << c.plotWidth;
    ASSERT_EQ(strips.size(), 50u) << c.plotWidth;
    EXPECT_EQ(stacks.front().x, c.first) << c.plotWidth;
    EXPECT_EQ(stacks.back().x, c.last) << c.plotWidth;
    EXPECT_EQ(Columns(stacks), static_cast<std::size_t>(c.columns)) << c.plotWidth;
    EXPECT_TRUE(NeverLeft(stacks)) << c.plotWidth;

    // Labels, captions and totals ("1", "A" and "1", each 6 wide) stand at each stack's middle:
    // the stack's column, or the next one for a stack whose exact middle lies there. The total
    // is drawn one column right of that middle.
    const std::vector<Text> labels = Labels(), titles = Texts(chart.titleColor);
    ASSERT_EQ(labels.size(), stacks.size());
    ASSERT_EQ(titles.size(), 2 * stacks.size());
    for (std::size_t i = 0; i < stacks.size(); ++i) {
      EXPECT_EQ(stacks[i].w, 1) << c.plotWidth << " stack " << i;
      EXPECT_EQ(strips[i].x, stacks[i].x + 1) << c.plotWidth << " stack " << i;
      EXPECT_EQ(labels[i].x + 3, stacks[i].x) << c.plotWidth << " stack " << i;
      const Integer caption = titles[i].x + 3, total = titles[stacks.size() + i].x + 3 - 1;
      EXPECT_GE(caption, stacks[i].x) << c.plotWidth << " stack " << i;
      EXPECT_LE(caption, stacks[i].x + 1) << c.plotWidth << " stack " << i;
      EXPECT_EQ(total, caption) << c.plotWidth << " stack " << i;
    }
  }
}

TEST_F(StackedBarTest, TenThousandStacksOnSevenHundredPixelsCoverThePlot) {
  g = Surface(704, 227);  // the plot spans columns 2 to 701
  chart.labelValues = false;
  for (Integer j = 0; j < 10000; ++j) chart.addSeries("", "1,-1");
  Draw(g);

  const std::vector<Call> ups = Select(g.calls, Op::FillRect, kFirst);
  const std::vector<Call> downs = Select(g.calls, Op::FillRect, kSecond);
  ASSERT_EQ(ups.size(), 10000u);
  ASSERT_EQ(downs.size(), ups.size());
  EXPECT_TRUE(NeverLeft(ups));
  for (std::size_t i = 0; i < ups.size(); ++i) {
    ASSERT_EQ(ups[i].w, 1) << i;
    ASSERT_EQ(downs[i].x, ups[i].x) << i;
  }
  // 20,001 widths of 0.035 pixels: the first stack one width in, the last one before the end.
  EXPECT_EQ(ups.front().x, 2);
  EXPECT_EQ(ups.back().x, 701);
  EXPECT_EQ(Columns(ups), 700u);
  EXPECT_EQ(LogWith({">>>", "Stacked Bar"}).size(), 30000u);
}
