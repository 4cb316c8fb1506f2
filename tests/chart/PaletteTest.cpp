/*
 * Exercises the chart's six colour palettes: a palette is chosen by setting nPalette and takes
 * effect at LoadPalette, after which getPaletteColor answers its colours by index, wrapping past
 * either end. The fixture runs Event_Open, which builds the tables; the last test skips it and
 * shows each lookup then shows a box and answers black.
 */
#include <gtest/gtest.h>

#include "chart/Zentaplot.h"
#include "support/Capture.h"

using namespace zp;

namespace {

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override { chart.Event_Open(); }
  // Chooses palette n, loads it and reads one colour, the order the choice needs.
  Color Load(Integer n, Integer index) {
    chart.nPalette = n;
    chart.LoadPalette();
    return chart.getPaletteColor(index);
  }
  test::LogCapture log;
  Zentaplot chart;
};

struct LookupCase {
  Integer palette, index;
  Color expected;
};

}  // namespace

TEST_F(PaletteTest, LookupWrapsAround) {
  // Palette 1 has 11 colours: 12 gives colour 1, 13 gives colour 2, and 22 and 0 give colour 11.
  // Palette 4 repeats after 10 and palette 6 after 16.
  const LookupCase cases[] = {
      {1, 1, 0x8A2BE2}, {1, 6, 0x8A2BE2},  {1, 11, 0x800080}, {1, 12, 0x8A2BE2}, {1, 13, 0xBA55D3},
      {1, 22, 0x800080}, {1, 0, 0x800080}, {4, 10, 0xB65C3A}, {4, 11, 0xA0522D}, {4, 20, 0xB65C3A},
      {6, 1, 0xC8C8C8}, {6, 16, 0x232323}, {6, 17, 0xC8C8C8}, {2, 16, 0xFFE4B5}, {3, 15, 0x7893BE},
      {5, 1, 0xFF8000}, {5, 16, 0xC00000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Load(c.palette, c.index), c.expected) << "palette " << c.palette << " index " << c.index;
  }
}

TEST_F(PaletteTest, OutOfRangeChoiceLoadsBerry) {
  // Choices outside 1 to 6 load palette 1, so index 2 answers its second colour.
  for (Integer n : {0, 7, -1, 1000}) {
    EXPECT_EQ(Load(n, 2), 0xBA55D3u) << n;
  }
}

TEST_F(PaletteTest, GrayScaleChannelsAreEqual) {
  for (Integer k = 1; k <= 16; ++k) {
    // Colour k is 200 - 11 (k - 1) in each channel: 200 for k = 1, 35 for k = 16.
    Integer v = 200 - 11 * (k - 1);
    EXPECT_EQ(Load(6, k), RGB(v, v, v));
  }
}

TEST_F(PaletteTest, ChoiceTakesEffectOnlyAtLoad) {
  Load(1, 1);
  // Setting nPalette alone leaves palette 1 in use until LoadPalette runs.
  chart.nPalette = 5;
  EXPECT_EQ(chart.getPaletteColor(1), 0x8A2BE2u);
  chart.LoadPalette();
  EXPECT_EQ(chart.getPaletteColor(1), 0xFF8000u);
}

TEST_F(PaletteTest, CurrentPaletteSurvivesRebuildingTheTables) {
  Load(4, 1);
  chart.LoadPaletteValues();
  EXPECT_EQ(chart.getPaletteColor(1), 0xA0522Du);
  EXPECT_EQ(chart.getPaletteColor(10), 0xB65C3Au);
}

TEST_F(PaletteTest, NamesOfTheSixPalettes) {
  ASSERT_EQ(chart.PaletteList->size(), 6u);
  EXPECT_EQ(chart.PaletteList->at(1), "Berry");
  EXPECT_EQ(chart.PaletteList->at(3), "Bright Pastel");
  EXPECT_EQ(chart.PaletteList->at(6), "Gray Scale");
}

TEST_F(PaletteTest, NegativeIndexWrapsInsteadOfFailing) {
  EXPECT_EQ(Load(1, -1), 0x0000CDu);  // colour 10 of 11
}

TEST(PaletteNil, EveryLookupShowsTheMessageAndAnswersBlack) {
  test::MsgBoxCapture boxes;
  Zentaplot chart;  // Open step not run: no tables
  chart.LoadPalette();
  EXPECT_EQ(chart.getPaletteColor(1), 0x000000u);
  EXPECT_EQ(chart.getPaletteColor(2), 0x000000u);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "Tried to access a Nil object!");
}
