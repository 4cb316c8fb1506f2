#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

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

  // One series alone on a range of the test's choosing, its log starting empty.
  void DrawAlone(const String& values, bool autoScale, Double min, Double max) {
    chart.clearValues();
    log.lines.clear();
    chart.addSeries("A", values);
    chart.autoScale = autoScale;
    chart.min = min;
    chart.max = max;
    Draw(g);
  }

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
    String values;
    bool autoScale;
    Double min, max;
  };
  // A thousand ones, alternately up and down: under a pixel each on any plot with a scale.
  String ones = "1";
  for (int i = 1; i < 1000; ++i) ones += i % 2 ? ",-1" : ",1";
  const Double inf = std::numeric_limits<Double>::infinity(), nan = std::numeric_limits<Double>::quiet_NaN();
  const Case cases[] = {{"0,0", true, 0, 0},   {"0.5,0.7", true, 0, 0},    {"3,-2", false, 5, 5},
                        {ones, false, 5, 5},   {ones, false, 0, inf},      {ones, false, -inf, inf},
                        {ones, false, 0, nan}};
  for (const Case& c : cases) {
    chart.yzero = 125;  // where a range without a scale leaves it
    DrawAlone(c.values, c.autoScale, c.min, c.max);
    for (const Call& fill : g.Of(Op::FillRect)) {
      if (fill.color == kShadow) continue;  // a negative segment's bottom strip keeps its size
      ASSERT_EQ(fill.h, 0) << c.values.size() << " " << c.min << " " << c.max;
      ASSERT_GE(fill.y, chart.yzero - 1) << c.values.size() << " " << c.min << " " << c.max;
      ASSERT_LE(fill.y, chart.yzero + 2) << c.values.size() << " " << c.min << " " << c.max;
    }
    const auto segments = static_cast<std::size_t>(std::count(c.values.begin(), c.values.end(), ',') + 1);
    EXPECT_EQ(LogWith({"Stacked Bar value"}).size(), segments) << c.values.size() << " " << c.min << " " << c.max;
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

namespace {

// Whole values of -100 to 100 in a fixed random order, and their comma list.
std::vector<Integer> RandomWholeValues(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(-100, 100);
  std::vector<Integer> values(count);
  for (Integer& v : values) v = pick(random);
  return values;
}

String ListOf(const std::vector<Integer>& values) {
  String list;
  for (Integer v : values) list += (list.empty() ? "" : ",") + std::to_string(v);
  return list;
}

// Whole rows from the zero line to the end of `stacked` units on a plot `height` rows high that
// spans a whole-numbered `range`: the exact quotient, rounded down, in integers (the products
// here stay far inside an Integer).
Integer RowsFor(Integer height, Integer stacked, Integer range) {
  return height * (stacked < 0 ? -stacked : stacked) / range;
}

// Where a stack of whole values drawn from their exact positions puts each segment: a positive
// one (or 0) from the rows its side reached before it to those it reaches with it, upward from
// the zero row; a negative one the same way downward from the row two below it.
std::vector<Box> ExactStack(const std::vector<Integer>& values, Integer x, Integer width, Integer yzero, Integer height,
                            Integer range) {
  std::vector<Box> boxes;
  Integer up = 0, down = 0;
  for (Integer v : values) {
    Integer& stacked = v < 0 ? down : up;
    const Integer before = RowsFor(height, stacked, range);
    stacked += v;
    const Integer after = RowsFor(height, stacked, range);
    const Integer top = v < 0 ? yzero + 2 + before : yzero - after;
    boxes.push_back({x, top, width, after - before, 0});
  }
  return boxes;
}

}  // namespace

TEST_F(StackedBarTest, AThousandRandomValuesReachTheStacksTrueHeightOnBothSidesAndEverySegmentShows) {
  g = Surface(728, 325);  // the demo's plot: 724 x 298
  chart.shadowSize = 0;   // every fill is a segment
  const std::vector<Integer> values = RandomWholeValues(1000, 20261213);
  chart.addSeries("A", ListOf(values));
  Draw(g);

  const Double range = chart.max - chart.min;
  ASSERT_GT(range, 0);
  ASSERT_EQ(range, std::floor(range)) << "the automatic range is whole";
  const std::vector<Call> fills = g.Of(Op::FillRect);
  ASSERT_EQ(fills.size(), values.size());
  // The stack fills the middle third of the plot: 241 1/3 wide, from column 2 + 241 1/3.
  const std::vector<Box> expected = ExactStack(values, 243, 241, chart.yzero, 298, static_cast<Integer>(range));
  std::vector<Box> drawn = BoxesOf(fills);
  for (Box& b : drawn) b.color = 0;
  EXPECT_EQ(drawn, expected);

  // The stack ends at the rows of the sums of its sides, and a segment shows wherever its span
  // crosses a row: here a few hundred of them.
  Integer up = 0, down = 0, shown = 0, top = chart.yzero, bottom = chart.yzero + 2;
  for (std::size_t i = 0; i < values.size(); ++i) {
    (values[i] < 0 ? down : up) += values[i];
    shown += drawn[i].h > 0 ? 1 : 0;
    top = std::min(top, drawn[i].y);
    bottom = std::max(bottom, drawn[i].y + drawn[i].h);
  }
  EXPECT_EQ(top, chart.yzero - RowsFor(298, up, static_cast<Integer>(range)));
  EXPECT_EQ(bottom, chart.yzero + 2 + RowsFor(298, down, static_cast<Integer>(range)));
  EXPECT_GT(shown, 200);

  // Each log line tells the rows its segment was drawn on, and the label stands by them: on the
  // top row's text height below for a positive value, two rows above the bottom otherwise.
  const std::vector<String> lines = LogWith({"Stacked Bar value"});
  const std::vector<Text> labels = Labels();
  ASSERT_EQ(lines.size(), values.size());
  ASSERT_EQ(labels.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Box& b = expected[i];
    const Integer labelY = values[i] > 0 ? b.y + 15 : b.y + b.h - 2;
    EXPECT_EQ(lines[i], "ZT :: Stacked Bar value: " + std::to_string(values[i]) + " (" + std::to_string(b.y) +
                            " to " + std::to_string(b.y + b.h) + ") : LTop: " + std::to_string(labelY) +
                            " w LHt: 15")
        << i;
    EXPECT_EQ(labels[i].y, labelY) << i;
  }
}

TEST_F(StackedBarTest, ASideTakesExactPositionsOnlyWhenItsHeightIsBelowItsNumberOfSegments) {
  struct Case {
    const char* values;
    Double min, max;  // a 200-row plot: 0 to 400 gives half a row a unit
    std::vector<String> spans;
  };
  const Case cases[] = {
      // 2 rows for 4 segments: each ends at half a row more, truncated.
      {"1,1,1,1", 0, 400, {"(225 to 225)", "(224 to 225)", "(224 to 224)", "(223 to 224)"}},
      // 2 rows for 2 segments: whole-pixel steps of 1 and 0, as always.
      {"3,1", 0, 400, {"(224 to 225)", "(224 to 224)"}},
      // A zero is no segment of its side: still 2 rows for 2.
      {"3,1,0", 0, 400, {"(224 to 225)", "(224 to 224)", "(224 to 224)"}},
      // 2.5 rows for 3: the ends at 1.5, 2 and 2.5 rows.
      {"3,1,1", 0, 400, {"(224 to 225)", "(223 to 224)", "(223 to 223)"}},
      // Whole values: -0.5 and -0 are zeros at the positive top, 3.9 is a 3.
      {"1,-0.5,1,-0,1,3.9", 0, 400,
       {"(225 to 225)", "(225 to 225)", "(224 to 225)", "(224 to 224)", "(224 to 224)", "(222 to 224)"}},
      // Downward from the row two below the zero row (25).
      {"-1,-1,-1,-1", -400, 0, {"(27 to 27)", "(27 to 28)", "(28 to 28)", "(28 to 29)"}},
      {"-3,-1", -400, 0, {"(27 to 28)", "(28 to 28)"}},
      // Each side decides for itself, at a quarter row a unit: 1.5 rows for 3 up, 3 rows for 1
      // down (zero row 125).
      {"2,-12,2,2", -400, 400, {"(125 to 125)", "(127 to 130)", "(124 to 125)", "(124 to 124)"}},
  };
  chart.labelValues = false;
  for (const Case& c : cases) {
    DrawAlone(c.values, false, c.min, c.max);
    std::vector<String> spans;
    for (const String& line : LogWith({"Stacked Bar value"})) spans.push_back(line.substr(line.find('(')));
    EXPECT_EQ(spans, c.spans) << c.values;
  }
}

namespace {

// A surface that keeps only what a million segments need to be checked by: for each side of the
// zero row, how many segments it got, how many of them are higher than 0 and how far they reach.
class SideExtents : public RecordingGraphics {
 public:
  struct Side {
    Integer fills = 0, shown = 0;
    Integer top = std::numeric_limits<Integer>::max(), bottom = std::numeric_limits<Integer>::min();
  };
  SideExtents(Integer width, Integer height, Integer zeroRow) : RecordingGraphics(width, height), zeroRow_(zeroRow) {}
  void FillRect(Integer, Integer y, Integer, Integer h) override {
    Side& side = y <= zeroRow_ ? up : down;
    ++side.fills;
    if (h <= 0) return;
    ++side.shown;
    side.top = std::min(side.top, y);
    side.bottom = std::max(side.bottom, y + h);
  }
  Side up, down;

 private:
  Integer zeroRow_;
};

}  // namespace

TEST_F(StackedBarTest, AMillionAlternatingValuesFillTheirSidesRowByRow) {
  // 500,000 ones up and as many down over -600,000 to 600,000 on 200 rows: 83 1/3 rows a side
  // from the zero row 125, and one row for every segment that crosses one.
  String values;
  values.reserve(3'000'000);
  for (int i = 0; i < 1'000'000; ++i) values += i % 2 ? ",-1" : (i ? ",1" : "1");
  chart.addSeries("A", values);
  chart.labelValues = false;
  chart.shadowSize = 0;  // every fill is a segment
  Integer lines = 0;
  const System::LogSink old = System::SetDebugLogSink([&](const String&) { ++lines; });
  SideExtents surface(304, 227, 125);
  chart.stackedBarChart(surface);
  System::SetDebugLogSink(old);

  ASSERT_EQ(chart.yzero, 125);
  EXPECT_EQ(surface.up.fills, 500000);
  EXPECT_EQ(surface.up.shown, 83);
  EXPECT_EQ(surface.up.top, 125 - 83);
  EXPECT_EQ(surface.up.bottom, 125);
  EXPECT_EQ(surface.down.fills, 500000);
  EXPECT_EQ(surface.down.shown, 83);
  EXPECT_EQ(surface.down.top, 127);
  EXPECT_EQ(surface.down.bottom, 127 + 83);
  EXPECT_EQ(lines, 1'000'000 + 2);  // a line per segment, the series' line and the zero row's
}
