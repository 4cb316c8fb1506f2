/*
 * Checks drawRules after calcChartScale on recording surfaces: the one log line with the step, the
 * rules' left edge and width, each rule as a line followed by its label, the zero line last, the
 * pen colour left behind, and the ranges that mark nothing or only zero. The fixture's Draw and
 * most cases scale first and clear the log just before drawRules, because the scaling logs its own
 * zero row and only the rules' line is compared.
 */
#include "ChartFixture.h"

using namespace zp;
using namespace zp::test;

namespace {

// A plot 400 wide at x 2; the rules are drawn right after the scaling, as the renderers do.
class Rules : public ChartTest {
 protected:
  // With the legend hidden, a 404-wide surface leaves a 400-wide plot after 4 columns of side
  // margins, and the rules span that plot.
  Rules() { chart.legendShow = false; }

  std::vector<Call> Draw(const char* values, Integer rules, Integer plotHeight) {
    // The surface is 27 rows taller than the plot, the vertical margins, so chartHeight comes out
    // as plotHeight: 273 gives a 300-row surface and a zero row at 25 + 273 = 298.
    RecordingGraphics g(404, plotHeight + 27);
    chart.clearValues();
    chart.addSeries("s", values);
    chart.rules = rules;
    chart.calcChartScale(g);
    log.lines.clear();
    chart.drawRules(g);
    return g.calls;
  }

  struct Rule {
    Integer y, labelY;
    String label;
  };
  // Each rule is a line from x1 to x2 followed by its label at x 3.
  static void ExpectRules(const std::vector<Call>& calls, Integer x1, Integer x2, const std::vector<Rule>& rules) {
    // Exactly two calls per rule: any extra line, label or zero line makes the sizes differ and
    // stops the check before indexing.
    ASSERT_EQ(calls.size(), 2 * rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
      const Call& line = calls[2 * i];
      const Call& label = calls[2 * i + 1];
      SCOPED_TRACE(rules[i].label);
      EXPECT_EQ(line.op, Op::Line);
      EXPECT_EQ(std::vector<Integer>({line.x, line.y, line.w, line.h}),
                std::vector<Integer>({x1, rules[i].y, x2, rules[i].y}));
      // Black lines and labels here rely on each case setting titleColor to black, the colour the
      // rules are drawn in.
      EXPECT_EQ(line.color, 0x000000u);
      EXPECT_EQ(line.penWidth, 2);
      EXPECT_EQ(line.penHeight, 2);
      EXPECT_EQ(label.op, Op::String);
      EXPECT_EQ(TextOf(label), (Text{rules[i].label, x1 + 1, rules[i].labelY, 0x000000}));
      // Labels wrap at the plot width, 400.
      EXPECT_EQ(label.wrapWidth, 400);
    }
  }
};

}  // namespace

TEST_F(Rules, TicksFromZeroToTwentyEndOnThePlotTop) {
  chart.titleColor = 0x000000;
  // All values are positive, so the range is 0 to 20 with a step of 4 and five rules. The rows
  // match 273 rows for 20 units, truncated: 4 lies 54.6 rows above 298, at row 243, and 20 lands
  // on 25, the plot top. Each baseline sits one row above its rule.
  auto calls = Draw("3,7,12", RuleStyle::ticks, 273);  // yzero 298, the plot's bottom row
  EXPECT_EQ(log.lines, std::vector<String>{"ZT :: nGridStep=4; nRuleLeft=2; ruleWidth=12"});
  // No rule below zero, and no zero line: yzero is not above the plot height.
  ExpectRules(calls, 2, 13,
              {{243, 242, "4"}, {188, 187, "8"}, {134, 133, "12"}, {79, 78, "16"}, {25, 24, "20"}});
}

TEST_F(Rules, GridFromMinusTenToTenWithABlackZeroLine) {
  chart.titleColor = 0x000000;
  // The range -10 to 10 over 300 rows is 15 rows a unit, so 2 lies 30 rows above the zero row 175,
  // at 145. Positive rules come first going up, then negative ones going down.
  auto calls = Draw("-5,5", RuleStyle::grid, 300);  // yzero 175
  EXPECT_EQ(log.lines, std::vector<String>{"ZT :: nGridStep=2; nRuleLeft=2; ruleWidth=399"});
  // Ten rules of two calls each, then the zero line and its label: 22 calls.
  ASSERT_EQ(calls.size(), 22u);
  // The last two calls, the zero line and its "0", are checked on their own below.
  std::vector<Call> rules(calls.begin(), calls.end() - 2);
  ExpectRules(rules, 2, 400,
              {{145, 144, "2"}, {115, 114, "4"}, {85, 84, "6"}, {55, 54, "8"}, {25, 24, "10"},
               {205, 204, "-2"}, {235, 234, "-4"}, {265, 264, "-6"}, {295, 294, "-8"}, {325, 324, "-10"}});
  const Call& zero = calls[20];
  EXPECT_EQ(zero.op, Op::Line);
  // The zero line ends at chartWidth - 1, whatever the rule's start.
  EXPECT_EQ(std::vector<Integer>({zero.x, zero.y, zero.w, zero.h}), std::vector<Integer>({2, 175, 399, 175}));
  EXPECT_EQ(TextOf(calls[21]), (Text{"0", 3, 174, 0x000000}));
}

TEST_F(Rules, UseTheTitleColourAndLeaveBlackAfterTheZeroLine) {
  chart.titleColor = 0x00AA00;
  RecordingGraphics g(404, 327);
  chart.addSeries("s", "-5,5");
  chart.rules = RuleStyle::grid;
  chart.calcChartScale(g);
  chart.drawRules(g);
  auto lines = g.Of(Op::Line);
  ASSERT_FALSE(lines.empty());
  // Rules take the title colour, but the zero line is black, and that black stays as the surface's
  // foreground after drawRules returns.
  EXPECT_EQ(lines.front().color, 0x00AA00u);
  EXPECT_EQ(lines.back().color, 0x000000u);
  EXPECT_EQ(g.ForeColor, 0x000000u);
}

TEST_F(Rules, StepKeepsOneSignificantDigitAboveTen) {
  struct Case {
    Double max;
    const char* logged;
  };
  // The step is a fifth of the range, kept when it is 10 or less and cut to one significant digit
  // above that: 480 / 5 = 96 gives 100, 6170 / 5 = 1234 gives 1000, 120 / 5 = 24 gives 20, 36 / 5
  // = 7.2 stays.
  const Case cases[] = {
      {20, "ZT :: nGridStep=4; nRuleLeft=2; ruleWidth=12"},
      {50, "ZT :: nGridStep=10; nRuleLeft=2; ruleWidth=12"},
      {120, "ZT :: nGridStep=20; nRuleLeft=2; ruleWidth=12"},
      {480, "ZT :: nGridStep=100; nRuleLeft=2; ruleWidth=12"},
      {6170, "ZT :: nGridStep=1000; nRuleLeft=2; ruleWidth=12"},
      {36, "ZT :: nGridStep=7.2; nRuleLeft=2; ruleWidth=12"},
  };
  for (const auto& c : cases) {
    RecordingGraphics g(404, 227);
    chart.autoScale = false;
    chart.min = 0;
    chart.max = c.max;
    chart.rules = RuleStyle::ticks;
    chart.clearValues();
    // With autoScale off the value does not move the range; the series only gives the chart
    // something to scale.
    chart.addSeries("s", "1");
    chart.calcChartScale(g);
    log.lines.clear();
    chart.drawRules(g);
    EXPECT_EQ(log.lines, std::vector<String>{c.logged}) << c.max;
  }
}

TEST_F(Rules, SmallRangesShowDecimals) {
  struct Case {
    Double min, max;
    const char* firstLabel;
  };
  // The step is 0.8 in both; a range of exactly 5 keeps whole numbers.
  const Case cases[] = {{0, 4, "0.8"}, {-1, 4, "1"}};
  for (const auto& c : cases) {
    RecordingGraphics g(404, 227);
    chart.autoScale = false;
    chart.min = c.min;
    chart.max = c.max;
    chart.rules = RuleStyle::ticks;
    chart.addSeries("s", "1");
    chart.calcChartScale(g);
    chart.drawRules(g);
    ASSERT_FALSE(g.Texts().empty());
    // The first text drawn belongs to the first rule above zero.
    EXPECT_EQ(g.Texts().front(), c.firstLabel) << c.min;
  }
}

TEST_F(Rules, LeftLegendMovesEveryRuleRight) {
  RecordingGraphics g(504, 327);
  chart.legendShow = true;
  chart.legendLocation = LegendLocation::left;
  chart.legendWidth = 100;
  chart.addSeries("s", "-5,5");
  chart.rules = RuleStyle::grid;
  // The left legend takes 100 of the 504 columns, so the plot is 400 wide and starts at x 102,
  // that is 2 + 100; every label follows one column right, at 103.
  chart.calcChartScale(g);  // chartWidth 400
  log.lines.clear();
  chart.drawRules(g);
  EXPECT_EQ(log.lines, std::vector<String>{"ZT :: nGridStep=2; nRuleLeft=102; ruleWidth=399"});
  for (const auto& c : g.Of(Op::Line)) EXPECT_EQ(c.x, 102);
  for (const auto& c : g.Of(Op::String)) EXPECT_EQ(c.x, 103);
  EXPECT_EQ(g.Of(Op::Line).back().w, 399);  // the zero line still ends at chartWidth - 1
}

TEST_F(Rules, NothingToMarkDrawsNothing) {
  struct Case {
    Integer rules;
    Double min, max;
    std::vector<String> logged;
  };
  // Styles none and -1, and a range of 0 to 0, log nothing. A flat 5 to 5 range and an inverted 0
  // to -5 one log their step, 1 or 0, and set the title colour and a 2-pixel pen, yet record no
  // drawing call.
  const Case cases[] = {
      {RuleStyle::none, 0, 20, {}},  // no rules asked for
      {-1, 0, 20, {}},
      {RuleStyle::grid, 0, 0, {}},  // every value 0
      // An empty fixed range and a step of 0 still report their step, in the rules' pen.
      {RuleStyle::grid, 5, 5, {"ZT :: nGridStep=1; nRuleLeft=2; ruleWidth=399"}},
      {RuleStyle::grid, 0, -5, {"ZT :: nGridStep=0; nRuleLeft=2; ruleWidth=399"}},
  };
  chart.titleColor = 0x00AA00;
  for (const auto& c : cases) {
    RecordingGraphics g(404, 227);
    chart.autoScale = false;
    chart.min = c.min;
    chart.max = c.max;
    chart.rules = c.rules;
    chart.addSeries("s", "1");
    chart.calcChartScale(g);
    log.lines.clear();
    chart.drawRules(g);
    SCOPED_TRACE(std::to_string(c.rules) + " " + std::to_string(c.min) + ".." + std::to_string(c.max));
    EXPECT_TRUE(g.calls.empty());
    EXPECT_EQ(log.lines, c.logged);
    if (!c.logged.empty()) {
      EXPECT_EQ(g.ForeColor, 0x00AA00u);
      EXPECT_EQ(g.PenWidth, 2);
    }
  }
}

TEST_F(Rules, AFlatFixedRangeDrawsOnlyTheZeroLineWhereYzeroWasLeft) {
  struct Case {
    Double shownMin, shownMax;  // the range of the drawing before, which left yzero
    Double min, max;
    const char* logged;
    bool zeroLine;
  };
  // On a plot 200 high at y 25: -10..10 leaves yzero at 125, within the plot height; 0..20
  // leaves it at 225, below it. A flat range keeps that yzero and places no rule.
  const Case cases[] = {
      {-10, 10, 5, 5, "ZT :: nGridStep=1; nRuleLeft=2; ruleWidth=399", true},
      {-10, 10, -5, -5, "ZT :: nGridStep=1; nRuleLeft=2; ruleWidth=399", true},
      {0, 20, 5, 5, "ZT :: nGridStep=1; nRuleLeft=2; ruleWidth=399", false},
  };
  chart.titleColor = 0x00AA00;
  chart.autoScale = false;
  chart.rules = RuleStyle::grid;
  chart.addSeries("s", "1");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.shownMin) + ".." + std::to_string(c.shownMax) + " then " + std::to_string(c.min) +
                 ".." + std::to_string(c.max));
    RecordingGraphics g(404, 227);
    chart.min = c.shownMin;
    chart.max = c.shownMax;
    // The first scaling, over a range with room, writes yzero; the flat range scaled next keeps
    // it, as the assertion that follows requires.
    chart.calcChartScale(g);
    const Integer left = chart.yzero;
    chart.min = c.min;
    chart.max = c.max;
    chart.calcChartScale(g);
    ASSERT_EQ(chart.yzero, left);
    log.lines.clear();
    chart.drawRules(g);
    EXPECT_EQ(log.lines, std::vector<String>{c.logged});
    // Without a zero line the pen keeps the title colour; with one the surface ends in black.
    if (!c.zeroLine) {
      EXPECT_TRUE(g.calls.empty());
      EXPECT_EQ(g.ForeColor, 0x00AA00u);
      continue;
    }
    ASSERT_EQ(g.calls.size(), 2u);
    const Call& zero = g.calls[0];
    EXPECT_EQ(zero.op, Op::Line);
    EXPECT_EQ(std::vector<Integer>({zero.x, zero.y, zero.w, zero.h}), std::vector<Integer>({2, left, 399, left}));
    EXPECT_EQ(zero.color, 0x000000u);
    EXPECT_EQ(zero.penWidth, 2);
    EXPECT_EQ(TextOf(g.calls[1]), (Text{"0", 3, left - 1, 0x000000}));
    EXPECT_EQ(g.ForeColor, 0x000000u);
  }
}

TEST_F(Rules, AnInvertedFixedRangeEnds) {
  RecordingGraphics g(404, 227);
  chart.autoScale = false;
  chart.min = 20;
  chart.max = 10;
  chart.rules = RuleStyle::grid;
  chart.addSeries("s", "1");
  chart.calcChartScale(g);
  chart.drawRules(g);
  // Only a bound on the call count is asserted: over an inverted range the drawing must end and
  // stay small.
  EXPECT_LE(g.calls.size(), 40u);
}
