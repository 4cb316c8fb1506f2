#include "chart/Zentaplot.h"
#include "RendererFixture.h"

using namespace zp;
using namespace zp::test;

namespace {


// A plot 300 wide and 200 high over the fixed range 0 to 40: the zero row is 225 and every
// unit is 5 pixels, so a value v stands on row 225 - 5v.
class LineChartTest : public test::RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    Use(&Zentaplot::lineChart, ChartType::line, 304, 227);
    chart.autoScale = false;
    chart.min = 0;
    chart.max = 40;
  }

  // A line is recorded as x1, y1, x2, y2 in the box fields.
  std::vector<Box> Lines() const { return BoxesOf(g.Of(Op::Line)); }
  // The node squares, shadows included, in drawing order.
  std::vector<Box> Nodes() const { return BoxesOf(g.Of(Op::FillRect)); }
  static Box Node(Integer x, Integer y, Color c) { return {x, y, 4, 4, c}; }

};

}  // namespace

TEST_F(LineChartTest, ASingleSeriesStandsInTheMiddleWithNodesAndNoLines) {
  chart.addSeries("A", "10,20");
  Draw(g);

  EXPECT_TRUE(Lines().empty());
  // Series 1 of 1 stands at 2 + 300 / 2 = 152; the 4-pixel nodes are centred on it.
  const std::vector<Box> nodes = {Node(151, 174, kShadow), Node(150, 173, kFirst), Node(151, 124, kShadow),
                                  Node(150, 123, kSecond)};
  EXPECT_EQ(Nodes(), nodes);

  // Node values in white one pixel off, then in the label colour on the node's top edge.
  const Color c = chart.labelColor, white = 0xFFFFFF;
  EXPECT_EQ(Texts(c), std::vector<Text>({{"10", 150, 173, c}, {"20", 150, 123, c}}));
  EXPECT_EQ(Texts(white), std::vector<Text>({{"10", 151, 174, white}, {"20", 151, 124, white}}));
  for (const Call& t : Select(g.calls, Op::String, c)) EXPECT_EQ(t.wrapWidth, chart.chartWidth);

  // The caption, centred on the node's left edge, once for every node drawn.
  const Text caption{"A", 147, 40, chart.titleColor};
  EXPECT_EQ(Texts(chart.titleColor), std::vector<Text>({caption, caption}));
  EXPECT_EQ(g.Of(Op::String).size(), 6u);
}

TEST_F(LineChartTest, JoinsEachValueIndexAcrossTheSeriesUnderTheNodes) {
  chart.addSeries("A", "1,2");
  chart.addSeries("B", "0,3");
  chart.addSeries("C", "4,5");
  Draw(g);
  // Series at 77, 152 and 227; each segment's shadow first, one pixel right and down.
  const std::vector<Box> lines = {
      {78, 221, 153, 226, kShadow}, {77, 220, 152, 225, kFirst},  {153, 226, 228, 206, kShadow},
      {152, 225, 227, 205, kFirst}, {78, 216, 153, 211, kShadow}, {77, 215, 152, 210, kSecond},
      {153, 211, 228, 201, kShadow}, {152, 210, 227, 200, kSecond},
  };
  EXPECT_EQ(Lines(), lines);
  for (const Call& c : g.Of(Op::Line)) {
    EXPECT_EQ(c.penWidth, chart.chartLineWidth);
    EXPECT_EQ(c.penHeight, chart.chartLineWidth);
  }
  EXPECT_EQ(Nodes().size(), 12u);
  // Every line comes before the first node.
  const auto firstNode = std::find_if(g.calls.begin(), g.calls.end(), [](const Call& c) { return c.op == Op::FillRect; });
  EXPECT_TRUE(std::none_of(firstNode, g.calls.end(), [](const Call& c) { return c.op == Op::Line; }));
}

TEST_F(LineChartTest, WithoutZeroValuesAZeroBreaksItsLine) {
  chart.addSeries("A", "1,2");
  chart.addSeries("B", "0,3");
  chart.addSeries("C", "4,5");
  chart.addSeries("D", "0,0");
  chart.showZeroValues = false;
  chart.seriesValues = true;
  Draw(g);

  // Four series now stand 60 apart from 62. Only the second index joins A, B and C; D's zero
  // ends that line too.
  const std::vector<Box> lines = {
      {63, 216, 123, 211, kShadow}, {62, 215, 122, 210, kSecond},
      {123, 211, 183, 201, kShadow}, {122, 210, 182, 200, kSecond},
  };
  EXPECT_EQ(Lines(), lines);
  std::vector<Box> colored;
  for (const Box& b : Nodes()) {
    if (b.color != kShadow) colored.push_back(b);
  }
  const std::vector<Box> nodes = {Node(60, 218, kFirst), Node(60, 213, kSecond), Node(120, 208, kSecond),
                                  Node(180, 203, kFirst), Node(180, 198, kSecond)};
  EXPECT_EQ(colored, nodes);
  // A series with only zeros draws no node, so neither its caption nor its total appears.
  for (const Text& t : Texts(chart.titleColor)) EXPECT_NE(t.text, "D");
  EXPECT_EQ(Texts(chart.titleColor).size(), 10u);  // caption and total for each of 5 nodes
}

TEST_F(LineChartTest, NodeTextMovesBelowTheNodeNearTheTop) {
  g = Surface(304, 207);
  chart.marginTop = 5;  // the plot now runs from row 5 to 205
  chart.labelShadow = false;
  chart.labelSeries = false;
  chart.addSeries("A", "40,30,2.5,-3");
  chart.min = -10;  // range -10 to 40: yzero 165, 4 pixels a unit
  Draw(g);
  std::vector<std::pair<String, Integer>> texts;
  for (const Text& t : Texts(chart.labelColor)) texts.emplace_back(t.text, t.y);
  // 40's node starts on row 3: its text would start above the surface, so it hangs below the
  // node (15 + 3 + 4). 30's node starts on row 43, where its text fits above it.
  const std::vector<std::pair<String, Integer>> expected = {{"40", 22}, {"30", 43}, {"2.5", 153}, {"-3", 175}};
  EXPECT_EQ(texts, expected);
}

TEST_F(LineChartTest, MissingFieldsReadAsZeroAndFieldsBeyondTheFirstSeriesAreNotDrawn) {
  struct Case {
    bool showZeroValues;
    std::size_t nodes, lines;
  };
  const Case cases[] = {{true, 9, 6}, {false, 7, 2}};
  for (const Case& c : cases) {
    chart.clearValues();
    chart.addSeries("A", "1,2,3");
    chart.addSeries("B", "4,x");   // the third field is missing, the second no number
    chart.addSeries("C", "5,6,7,8");  // the fourth field is beyond the first series
    chart.showZeroValues = c.showZeroValues;
    Draw(g);
    EXPECT_EQ(Nodes().size(), 2 * c.nodes) << c.showZeroValues;
    EXPECT_EQ(Lines().size(), 2 * c.lines) << c.showZeroValues;
    if (c.showZeroValues) {
      // B's missing values stand on the zero line.
      EXPECT_EQ(Nodes()[2 * 4 + 1], Node(150, 223, kSecond));
    }
  }
}

TEST_F(LineChartTest, TotalsStandWhereSeriesValueLocationSays) {
  chart.min = -10;  // range -10 to 40: yzero 185, 4 pixels a unit
  chart.labelSeries = false;
  chart.labelValues = false;
  chart.seriesValues = true;
  const std::pair<Integer, Integer> cases[] = {{1, 17}, {2, 145}, {3, 220}, {4, 200}, {0, 0}};
  for (auto [location, baseline] : cases) {
    chart.clearValues();
    chart.addSeries("A", "10,-5,2.5");
    chart.seriesValueLocation = location;
    Draw(g);
    const std::vector<Text> totals = Texts(chart.titleColor);
    ASSERT_EQ(totals.size(), 3u) << location;  // once for each node
    EXPECT_EQ(totals[0].text, "7.5");
    EXPECT_EQ(totals[0].x, 150 + 1 - 9);
    EXPECT_EQ(totals[0].y, baseline) << location;
  }
}

TEST_F(LineChartTest, TheLeftLegendAndTheMarginMoveTheSeries) {
  struct Case {
    bool show;
    Integer location, marginLeft, nodeX;
  };
  // With the legend's 50 pixels taken, the plot is 300 wide and the one series stands at its
  // middle, 150 in from the plot's left edge.
  const Case cases[] = {{true, LegendLocation::left, 2, 200}, {true, LegendLocation::right, 2, 150},
                        {false, LegendLocation::left, 2, 175}, {false, LegendLocation::left, 12, 180}};
  for (const Case& c : cases) {
    g = Surface(354, 227);
    chart.clearValues();
    chart.addSeries("A", "1");
    chart.legendShow = c.show;
    chart.legendLocation = c.location;
    chart.legendWidth = 50;
    chart.marginLeft = c.marginLeft;
    Draw(g);
    ASSERT_EQ(g.Of(Op::FillRect).size(), 2u);
    EXPECT_EQ(g.Of(Op::FillRect)[1].x, c.nodeX) << c.show << " " << c.location << " " << c.marginLeft;
  }
}

TEST_F(LineChartTest, AZeroRangePutsEveryNodeOnTheZeroRow) {
  chart.autoScale = true;  // all zeros: the range collapses to 0 to 0
  chart.yzero = 125;
  chart.addSeries("A", "0,0");
  chart.addSeries("B", "0,0");
  Draw(g);
  for (const Call& c : Select(g.calls, Op::FillRect, kFirst)) EXPECT_EQ(c.y, 123);
  for (const Call& c : Select(g.calls, Op::Line, kFirst)) EXPECT_EQ(std::make_pair(c.y, c.h), std::make_pair(Integer{125}, Integer{125}));
  EXPECT_EQ(Select(g.calls, Op::FillRect, kFirst).size(), 2u);
  EXPECT_EQ(g.Of(Op::Line).size(), 4u);
}
