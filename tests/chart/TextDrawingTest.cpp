/*
 * Tests the chart's text drawing. drawCenteredString splits text only at carriage returns and
 * centres each line on x, truncating toward zero, with baselines 15 rows apart. drawTitle logs the
 * font and previous size, then draws the title in the title size and colour. Value labels added
 * with addValueLabel wait in a list until drawValueLabels draws them in order, each with an
 * optional white shadow first, and empties that list.
 */
#include <limits>

#include "ChartFixture.h"
#include "platform/Text.h"

using namespace zp;
using namespace zp::test;

namespace {
using TextDrawing = ChartTest;
}

TEST_F(TextDrawing, CentresEachLineOnXWithBaselinesOneLineApart) {
  RecordingGraphics g(300, 200);
  g.ForeColor = 0x123456;
  g.TextSize = 9;
  // Each character is 6 wide here: "AB" is 12 wide, so it starts at 100 - 6 = 94. Baselines run
  // 50, 65, 80, 15 apart even though the text size is 9.
  chart.drawCenteredString("AB" + Chr(13) + "CDEF" + Chr(13) + "G", 100, 50, g);
  EXPECT_EQ(TextsOf(g.calls), (std::vector<Text>{{"AB", 94, 50, 0x123456}, {"CDEF", 88, 65, 0x123456},
                                                   {"G", 97, 80, 0x123456}}));
  for (const auto& c : g.calls) {
    EXPECT_EQ(c.wrapWidth, 300);  // the surface's whole width
    EXPECT_EQ(c.textSize, 9);     // size and colour are left as they are
  }
}

TEST_F(TextDrawing, CentringTruncatesTowardZero) {
  RecordingGraphics g(300, 200);
  g.charWidth = 5;
  chart.drawCenteredString("ABC", 100, 20, g);  // 100 - 7.5
  chart.drawCenteredString("ABC", 5, 20, g);    // 5 - 7.5
  auto texts = TextsOf(g.calls);
  ASSERT_EQ(texts.size(), 2u);
  // 100 - 15 / 2 = 92.5 becomes 92.
  EXPECT_EQ(texts[0].x, 92);
  // 5 - 7.5 = -2.5 becomes -2, not -3, so the truncation is toward zero rather than a floor.
  EXPECT_EQ(texts[1].x, -2);
}

TEST_F(TextDrawing, OnlyCarriageReturnsSplitLinesAndEmptyTextDrawsNothing) {
  RecordingGraphics g(300, 200);
  chart.drawCenteredString("", 100, 20, g);
  EXPECT_TRUE(g.calls.empty());
  // A line feed does not split, so the whole text is one call.
  chart.drawCenteredString("A" + Chr(10) + "B", 100, 20, g);
  ASSERT_EQ(g.calls.size(), 1u);
  EXPECT_EQ(g.calls[0].text, "A\nB");
}

TEST_F(TextDrawing, TitleIsCentredBelowTheTopAtItsOwnSize) {
  RecordingGraphics g(501, 200);
  g.TextSize = 12;
  chart.title = "Hello" + Chr(13) + "World!";
  chart.titleTextSize = 16;
  chart.titleColor = 0x0000AA;
  g.ForeColor = 0x333333;
  chart.drawTitle(g);
  // The log holds the surface's size from before drawTitle, 12, not the title's 16.
  EXPECT_EQ(log.lines, std::vector<String>{"ZT :: titleFont: System; titleFontSize: 12"});
  // The width is 501, so the middle is 250.5. "Hello" is 30 wide: 250.5 - 15 = 235.5 gives 235.
  // "World!" is 36 wide, giving 232. The first baseline is 17.
  EXPECT_EQ(TextsOf(g.calls), (std::vector<Text>{{"Hello", 235, 17, 0x0000AA}, {"World!", 232, 32, 0x0000AA}}));
  EXPECT_EQ(g.TextSize, 16);
  for (const auto& c : g.calls) EXPECT_EQ(c.textSize, 16);
}

TEST_F(TextDrawing, EmptyTitleStillLogsAndSetsTheSize) {
  RecordingGraphics g(500, 200);
  g.TextSize = 10.5;
  chart.title = "";
  chart.drawTitle(g);
  EXPECT_TRUE(g.calls.empty());
  // The size is set to 16 even though nothing is drawn.
  EXPECT_EQ(g.TextSize, 16);
  EXPECT_EQ(log.lines, std::vector<String>{"ZT :: titleFont: System; titleFontSize: 10.5"});
}

TEST_F(TextDrawing, ValueLabelsUseTheWholeOrTheDecimalPattern) {
  RecordingGraphics g(500, 200);
  chart.labelShadow = false;
  chart.labelColor = 0x444444;
  chart.addValueLabel(12, 40, 100);
  chart.addValueLabel(2.5, 60, 80);
  chart.addValueLabel(-1234.5, 100, 10);
  chart.addValueLabel(1234567, 200, 30);
  chart.addValueLabel(0, 5, 5);
  chart.drawValueLabels(g);
  // Labels are centred on x: "-1,234.5" is 8 characters, 48 wide, so 100 - 24 = 76. They are drawn
  // in the order added.
  EXPECT_EQ(TextsOf(g.calls), (std::vector<Text>{{"12", 34, 100, 0x444444},
                                                   {"2.5", 51, 80, 0x444444},
                                                   {"-1,234.5", 76, 10, 0x444444},
                                                   {"1,234,567", 173, 30, 0x444444},
                                                   {"0", 2, 5, 0x444444}}));
  // After drawing, the surface is left in the label colour.
  EXPECT_EQ(g.ForeColor, 0x444444u);
}

TEST_F(TextDrawing, WholeValueLabelsShowTheirSignAndSeparatorsAtEveryLength) {
  RecordingGraphics g(500, 200);
  chart.labelShadow = false;
  const struct {
    Double value;
    String text;
  } cases[] = {{-0.0, "0"},    {-7, "-7"},       {-45, "-45"},     {999, "999"},
               {-999, "-999"}, {1000, "1,000"},  {-1000, "-1,000"}, {-0.4, "-0.4"},
               {999.5, "999.5"}, {-999.99, "-999.99"}};
  std::vector<String> expected;
  for (const auto& c : cases) {
    // Every label goes at the same point, because only the texts are compared.
    chart.addValueLabel(c.value, 100, 100);
    expected.push_back(c.text);
  }
  // Values that are no whole number below a thousand take the patterns as they are.
  const Double inf = std::numeric_limits<Double>::infinity(), nan = std::numeric_limits<Double>::quiet_NaN();
  // The infinities use the whole-number pattern and NaN the decimal one.
  for (Double v : {inf, -inf}) {
    chart.addValueLabel(v, 100, 100);
    expected.push_back(Format(v, "-###,###,###,###,###"));
  }
  chart.addValueLabel(nan, 100, 100);
  expected.push_back(Format(nan, "-###,###,###,###.##"));
  chart.drawValueLabels(g);
  EXPECT_EQ(g.Texts(), expected);
}

TEST_F(TextDrawing, ValueLabelShadowIsWhiteOnePixelRightAndDownFirst) {
  RecordingGraphics g(500, 200);
  chart.labelShadow = true;
  chart.labelColor = 0x444444;
  chart.addValueLabel(12, 40, 100);
  chart.addValueLabel(7, 10, 20);
  chart.drawValueLabels(g);
  // The white shadow of each label comes just before that label, one pixel right and down: "7"
  // centred on 10 starts at 7, its shadow at 8.
  EXPECT_EQ(TextsOf(g.calls), (std::vector<Text>{{"12", 35, 101, 0xFFFFFF},
                                                   {"12", 34, 100, 0x444444},
                                                   {"7", 8, 21, 0xFFFFFF},
                                                   {"7", 7, 20, 0x444444}}));
}

TEST_F(TextDrawing, ValueLabelsAreDrawnOnceByTheDrawingThatCollectedThem) {
  RecordingGraphics g(500, 200);
  chart.labelShadow = false;
  chart.addValueLabel(3, 40, 100);
  chart.drawValueLabels(g);
  EXPECT_TRUE(chart.valueLabels->empty());
  chart.addValueLabel(4, 40, 100);
  chart.drawValueLabels(g);
  // g.Texts() gathers both drawings, so "3" appearing once shows the first call used up the list.
  EXPECT_EQ(g.Texts(), (std::vector<String>{"3", "4"}));
}

TEST_F(TextDrawing, ValueLabelsNeedTheListThatOpenMakes) {
  RecordingGraphics g(500, 200);
  OpenChart unopened;
  // The chart is never opened, so it has no label list for drawValueLabels to read.
  EXPECT_THROW(unopened.drawValueLabels(g), NilObjectException);
}
