/*
 * Checks how the chart sizes and draws its legend on the fixture's 504 x 227 control.
 * calcLegendScale measures the entries on a scratch picture of the control's size and writes one
 * log line. drawLegend then uses legendWidth, legendHeight and legendTextHeight to draw, row by
 * row, a shadow, a palette-coloured square and a text for each entry, with the border drawn last.
 * The fixture's padding, square size and spacing are the numbers behind every expected width,
 * height and position.
 */
#include "ChartFixture.h"

using namespace zp;
using namespace zp::test;

namespace {

// Every expected size below is built from padding 10, square 4 and spacing 2; changing them
// changes each expectation.
class Legend : public ChartTest {
 protected:
  Legend() {
    chart.LoadPalette();  // Berry
    chart.legendPadding = 10;
    chart.legendNodeSize = 4;
    chart.legendLineSpacing = 2;
  }
};

// The first three palette colours in order; squares take them entry by entry.
constexpr Color kBerry1 = 0x8A2BE2, kBerry2 = 0xBA55D3, kBerry3 = 0x4169E1;

}  // namespace

// Width 10 + 4 + 2 + 30 + 10 = 56 (padding, square, spacing, widest text, padding); height 10 + 3
// x (15 + 2) + 10 = 71.
TEST_F(Legend, MeasuresThreeEntriesOnAScratchPicture) {
  chart.addLegend("Alpha,Beta,Gamma");  // widest 30 pixels, rows 15 high
  chart.calcLegendScale();
  EXPECT_EQ(chart.legendTextHeight, 15);
  EXPECT_EQ(chart.legendWidth, 56);
  EXPECT_EQ(chart.legendHeight, 71);
  EXPECT_EQ(log.lines, std::vector<String>{"ZT :: Legend Info: legendTextHeight=15; legendWidth=56; "
                                           "legendHeight=71; legendNodeSize=4"});
  // Measuring uses one 32-bit scratch picture of the control's size and never touches the screen.
  ASSERT_EQ(pictures.made.size(), 1u);
  EXPECT_EQ(pictures.made[0].width, kWidth);
  EXPECT_EQ(pictures.made[0].height, kHeight);
  EXPECT_EQ(pictures.made[0].depth, 32);
  EXPECT_TRUE(screen->calls.empty());
}

// A 20-pixel square outgrows the 15-pixel text, so each row is 20 + 2 and the 6-pixel text still
// counts once in the width.
TEST_F(Legend, RowHeightIsAtLeastTheSquare) {
  chart.addLegend("A,B");
  chart.legendNodeSize = 20;
  chart.calcLegendScale();
  EXPECT_EQ(chart.legendTextHeight, 20);
  EXPECT_EQ(chart.legendWidth, 10 + 20 + 2 + 6 + 10);
  EXPECT_EQ(chart.legendHeight, 10 + 2 * 22 + 10);
}

// The 90-pixel entry wraps to two 15-pixel lines in a 60-wide control, giving 30, while the width
// still counts the unwrapped 90: 10 + 4 + 2 + 90 + 10.
TEST_F(Legend, RowHeightComesFromTheLastEntryWrappedAtTheControlWidth) {
  chart.SetWidth(60);
  chart.addLegend("A,ABCDEFGHIJKLMNO");  // 90 pixels: two lines in 60
  chart.calcLegendScale();
  EXPECT_EQ(chart.legendTextHeight, 30);
  EXPECT_EQ(chart.legendWidth, 10 + 4 + 2 + 90 + 10);
}

// Both cases log their reason and return early, leaving the preset sizes as they were.
TEST_F(Legend, MeasuresNothingWhenToldNotToOrWithoutEntries) {
  struct Case {
    bool autoScaleLegend;
    const char* entries;
    const char* logged;
  };
  const Case cases[] = {
      {false, "A,B", "ZT :: autoScaleLegend is set to FALSE so not calculating legend size."},
      {true, "", "ZT :: there are not any legend values so not calculating legend size."},
  };
  for (const auto& c : cases) {
    log.lines.clear();
    pictures.made.clear();
    chart.autoScaleLegend = c.autoScaleLegend;
    chart.addLegend(c.entries);
    chart.legendWidth = 33;
    chart.legendHeight = 44;
    chart.legendTextHeight = 11;
    chart.calcLegendScale();
    EXPECT_EQ(log.lines, std::vector<String>{c.logged});
    EXPECT_EQ(chart.legendWidth, 33);
    EXPECT_EQ(chart.legendHeight, 44);
    EXPECT_EQ(chart.legendTextHeight, 11);
    EXPECT_EQ(pictures.made.size(), 1u);  // the scratch picture is made first all the same
  }
}

// With the 56 x 71 box from measuring, the box's x is 299 and its top is 100 - 35.5 truncated to
// 64; rows start at 74 and are 17 apart.
TEST_F(Legend, DrawsSquaresShadowsAndTextsRowByRowAtTheRight) {
  RecordingGraphics g(504, 227);
  chart.addLegend("Alpha,Beta,Gamma");
  chart.calcLegendScale();
  chart.chartWidth = 300;
  chart.chartHeight = 200;
  chart.shadowColor = 0x323232;
  chart.labelColor = 0x333333;
  chart.legendBorderColor = 0x0000FF;
  chart.legendTextSize = 11;
  chart.drawLegend(g);
  // Box at x 299, top 100 - 35.5 truncated; rows 17 apart, squares centred on each row.
  EXPECT_EQ(BoxesOf(g.Of(Op::FillRect)), (std::vector<Box>{{310, 80, 4, 4, 0x323232},
                                                           {309, 79, 4, 4, kBerry1},
                                                           {310, 97, 4, 4, 0x323232},
                                                           {309, 96, 4, 4, kBerry2},
                                                           {310, 114, 4, 4, 0x323232},
                                                           {309, 113, 4, 4, kBerry3}}));
  // Each text sits 15 below its row's top (74 + 15 = 89) and wraps at the legend's width of 56.
  EXPECT_EQ(TextsOf(g.calls), (std::vector<Text>{{"Alpha", 316, 89, 0x333333},
                                                   {"Beta", 316, 106, 0x333333},
                                                   {"Gamma", 316, 123, 0x333333}}));
  for (const auto& c : g.Of(Op::String)) {
    EXPECT_EQ(c.wrapWidth, 56);
    EXPECT_EQ(c.textSize, 11);
  }
  auto outline = g.Of(Op::Rect);
  ASSERT_EQ(outline.size(), 1u);
  // The outline spans the measured box and is the last call, so it lies over the entries.
  EXPECT_EQ(BoxOf(outline[0]), (Box{299, 64, 56, 71, 0x0000FF}));
  EXPECT_EQ(outline[0].penWidth, 2);  // chartLineWidth after the reset
  EXPECT_EQ(g.calls.back().op, Op::Rect);
}

// Only the left side moves the box, to x 1; the other sides share x 299, and any box leaving the
// 504 x 227 surface is pulled back onto it.
TEST_F(Legend, PlacesTheBoxByItsSideAndKeepsItOnTheSurface) {
  struct Case {
    Integer location, chartWidth, chartHeight, legendHeight;
    Integer x, top;
  };
  const Case cases[] = {
      {LegendLocation::left, 300, 200, 71, 1, 64},
      {LegendLocation::right, 300, 200, 71, 299, 64},
      {LegendLocation::bottom, 300, 200, 71, 299, 64},
      {LegendLocation::top, 300, 200, 71, 299, 64},
      {LegendLocation::right, 300, 50, 71, 299, 0},     // taller than the plot
      {LegendLocation::right, 1000, 200, 71, 494, 64},  // past the right edge
      {LegendLocation::right, -5, 200, 71, 0, 64},
      {LegendLocation::right, 300, 600, 71, 299, 217},  // below the bottom edge
  };
  // A fresh surface for each case keeps a single outline in each recording.
  for (const auto& c : cases) {
    RecordingGraphics g(504, 227);
    chart.legendLocation = c.location;
    chart.chartWidth = c.chartWidth;
    chart.chartHeight = c.chartHeight;
    chart.legendWidth = 56;
    chart.legendHeight = c.legendHeight;
    chart.drawLegend(g);
    auto outline = g.Of(Op::Rect);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].x, c.x) << c.location << " " << c.chartWidth << " " << c.chartHeight;
    EXPECT_EQ(outline[0].y, c.top) << c.location << " " << c.chartWidth << " " << c.chartHeight;
  }
}

TEST_F(Legend, SquareSitsOnTheMiddleOfItsRow) {
  RecordingGraphics g(504, 227);
  chart.addLegend("A");
  // A legend as tall as the plot puts the box's top at 18 - 18 = 0.
  chart.legendNodeSize = 10;
  chart.legendTextHeight = 16;
  chart.legendHeight = 36;
  chart.chartHeight = 36;
  chart.shadowSize = 0;
  chart.drawLegend(g);
  auto fills = g.Of(Op::FillRect);
  ASSERT_EQ(fills.size(), 2u);
  // Row top 10, square 3 below it; with no shadow offset the shadow lies under the square.
  EXPECT_EQ(fills[0].y, 13);
  EXPECT_EQ(BoxOf(fills[1]), (Box{fills[0].x, 13, 10, 10, kBerry1}));
  EXPECT_EQ(fills[0].x, fills[1].x);
}

// With no border, the foreground stays at the label colour set for the texts.
TEST_F(Legend, WithoutBorderOrEntriesLeavesTheLastColourUsed) {
  RecordingGraphics g(504, 227);
  chart.labelColor = 0x111111;
  chart.titleColor = 0x222222;
  chart.legendBorder = false;
  chart.addLegend("A,B");
  chart.drawLegend(g);
  EXPECT_TRUE(g.Of(Op::Rect).empty());
  EXPECT_EQ(g.ForeColor, 0x111111u);

  // Without entries nothing is drawn, yet the title colour has already been set.
  RecordingGraphics empty(504, 227);
  chart.addLegend("");
  chart.drawLegend(empty);
  EXPECT_TRUE(empty.calls.empty());
  EXPECT_EQ(empty.ForeColor, 0x222222u);

  // The border is drawn even when there is no entry to surround.
  chart.legendBorder = true;
  RecordingGraphics outlineOnly(504, 227);
  chart.drawLegend(outlineOnly);
  ASSERT_EQ(outlineOnly.calls.size(), 1u);
  EXPECT_EQ(outlineOnly.calls[0].op, Op::Rect);
}

// Each entry draws a shadow and a square, so 12 entries give 24 fills; the twelfth colour wraps
// back to the first.
TEST_F(Legend, ColoursRepeatPastThePalette) {
  RecordingGraphics g(504, 227);
  chart.addLegend("1,2,3,4,5,6,7,8,9,10,11,12");  // Berry holds 11 colours
  chart.drawLegend(g);
  auto fills = g.Of(Op::FillRect);
  ASSERT_EQ(fills.size(), 24u);
  EXPECT_EQ(fills[23].color, kBerry1);
}

// Without a graphics argument the legend goes to the control's own surface, and hiding the control
// does not stop it.
TEST_F(Legend, WithoutArgumentsDrawsOnTheControlEvenWhenHidden) {
  chart.SetVisible(false);
  chart.addLegend("A,B");
  chart.drawLegend();
  EXPECT_EQ(screen->Of(Op::FillRect).size(), 4u);
  EXPECT_EQ(screen->Of(Op::String).size(), 2u);
}
