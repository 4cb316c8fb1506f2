#include "ChartFixture.h"

using namespace zp;
using namespace zp::test;

namespace {

constexpr Color kBerry1 = 0x8A2BE2, kBerry2 = 0xBA55D3, kBerry3 = 0x4169E1, kShadow = 0x323232;

// A plot 500 x 200 at (2, 25) with no legend, rules or labels in the way unless a test asks.
class BarChart : public ChartTest {
 protected:
  BarChart() {
    chart.LoadPalette();
    chart.legendShow = false;
    chart.rules = RuleStyle::none;
    chart.labelShadow = false;
  }

  RecordingGraphics& Draw(std::initializer_list<std::pair<const char*, const char*>> series) {
    chart.clearValues();
    for (auto [caption, values] : series) chart.addSeries(caption, values);
    g.calls.clear();
    chart.barChart(g);
    return g;
  }
  std::vector<Box> Bars() const { return BoxesOf(FillsNotIn(kShadow)); }
  std::vector<Box> Shadows() const { return BoxesOf(Select(g.calls, Op::FillRect, kShadow)); }
  std::vector<Call> FillsNotIn(Color color) const {
    std::vector<Call> out;
    for (const auto& c : g.Of(Op::FillRect))
      if (c.color != color) out.push_back(c);
    return out;
  }

  RecordingGraphics g{kWidth, kHeight};
};

}  // namespace

TEST_F(BarChart, OneGroupOfBarsStandingOnTheZeroLine) {
  Draw({{"Jan", "3,7,12"}});  // range 0 to 20, zero row 225, bars 100 wide
  EXPECT_EQ(Bars(), (std::vector<Box>{{102, 195, 100, 30, kBerry1},
                                      {202, 155, 100, 70, kBerry2},
                                      {302, 105, 100, 120, kBerry3}}));
  // Moved right and down by the shadow size, one wider, and cut off at the zero line.
  EXPECT_EQ(Shadows(), (std::vector<Box>{{103, 196, 101, 29, kShadow},
                                         {203, 156, 101, 69, kShadow},
                                         {303, 106, 101, 119, kShadow}}));
  EXPECT_EQ(TextsOf(g.calls), (std::vector<Text>{{"Jan", 243, 40, 0x000000},
                                                   {"3", 149, 210, 0x333333},
                                                   {"7", 249, 170, 0x333333},
                                                   {"12", 346, 120, 0x333333}}));
}

TEST_F(BarChart, EveryShadowComesBeforeTheFirstBarAndLabelsComeLast) {
  chart.rules = RuleStyle::ticks;
  Draw({{"Jan", "3,7,12"}, {"Feb", "5,1"}});
  std::size_t lastShadow = 0, firstBar = g.calls.size(), lastBar = 0, lastRule = 0, firstLabel = g.calls.size();
  for (std::size_t i = 0; i < g.calls.size(); ++i) {
    const Call& c = g.calls[i];
    if (c.op == Op::FillRect && c.color == kShadow) lastShadow = i;
    if (c.op == Op::FillRect && c.color != kShadow) firstBar = std::min(firstBar, i), lastBar = i;
    if (c.op == Op::Line) lastRule = i;
    if (c.op == Op::String && c.color == chart.labelColor) firstLabel = std::min(firstLabel, i);
  }
  EXPECT_LT(lastRule, lastShadow);
  EXPECT_LT(lastShadow, firstBar);
  EXPECT_LT(lastBar, firstLabel);
}

TEST_F(BarChart, NegativeBarsHangBelowTheZeroLine) {
  Draw({{"", "-5,5"}});  // range -10 to 10, zero row 125, bars 125 wide
  EXPECT_EQ(Bars(), (std::vector<Box>{{127, 126, 125, 50, kBerry1}, {252, 75, 125, 50, kBerry2}}));
  // A negative bar's shadow starts on its row, one wider and one longer.
  EXPECT_EQ(Shadows(), (std::vector<Box>{{128, 126, 126, 51, kShadow}, {253, 76, 126, 49, kShadow}}));
  // Labels at the outer ends: below the negative bar, inside the top of the positive one.
  auto labels = TextsOf(Select(g.calls, Op::String, chart.labelColor));
  EXPECT_EQ(labels, (std::vector<Text>{{"-5", 183, 174, 0x333333}, {"5", 311, 90, 0x333333}}));
}

TEST_F(BarChart, GroupsAreAsWideAsTheirSeriesWithAGapBetween) {
  chart.autoScale = false;
  chart.min = 0;
  chart.max = 20;
  chart.valueCount = 3;  // bars 500 / (3 series x 3 + 3 + 1) = 38.46 wide
  Draw({{"Jan", "2,4,6"}, {"Feb", "8"}, {"Mar", ""}});
  auto bars = Bars();
  ASSERT_EQ(bars.size(), 4u);
  // The cursor moves by the real width, so bars touch and the truncation does not add up.
  EXPECT_EQ(bars[0].x, 40);
  EXPECT_EQ(bars[1].x, 78);
  EXPECT_EQ(bars[2].x, 116);
  EXPECT_EQ(bars[3].x, 192);  // after one gap
  for (const auto& b : bars) EXPECT_EQ(b.w, 38);
  auto captions = TextsOf(Select(g.calls, Op::String, chart.titleColor));
  ASSERT_EQ(captions.size(), 3u);
  EXPECT_EQ(captions[0], (Text{"Jan", 97 - 9, 40, 0x000000}));   // the middle of 40 .. 154
  EXPECT_EQ(captions[1], (Text{"Feb", 211 - 9, 40, 0x000000}));  // the middle of 192 .. 230
  EXPECT_EQ(captions[2], (Text{"Mar", 268 - 9, 40, 0x000000}));  // an empty group: its start
}

TEST_F(BarChart, ZeroAndTinyValuesFillNothingButKeepTheirLabels) {
  chart.autoScale = false;
  chart.min = 0;
  chart.max = 1000;
  Draw({{"", "0,2,1000"}});  // 2 is 0.4 pixels high
  auto bars = Bars();
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0].h, 0);
  EXPECT_EQ(bars[1].h, 0);
  EXPECT_EQ(bars[2].h, 200);
  auto shadows = Shadows();
  EXPECT_EQ(shadows[0].h, 0);
  EXPECT_EQ(shadows[1].h, 0);
  EXPECT_EQ(TextsOf(Select(g.calls, Op::String, chart.labelColor)).size(), 3u);
}

TEST_F(BarChart, ShortBarsLoseTheirShadowAndAZeroShadowLiesUnderTheBar) {
  chart.autoScale = false;
  chart.min = 0;
  chart.max = 200;
  chart.shadowSize = 3;
  Draw({{"", "3,2,10"}});
  auto shadows = Shadows();
  ASSERT_EQ(shadows.size(), 3u);
  EXPECT_EQ(shadows[0].h, 0);  // a bar of 3 with a shadow of 3
  EXPECT_EQ(shadows[1].h, 0);
  EXPECT_EQ(shadows[2], (Box{Bars()[2].x + 3, 218, Bars()[2].w + 3, 7, kShadow}));

  chart.shadowSize = 0;
  Draw({{"", "3,2,10"}});
  for (std::size_t i = 0; i < 3; ++i) {
    Box bar = Bars()[i], shadow = Shadows()[i];
    EXPECT_EQ((std::vector<Integer>{shadow.x, shadow.y, shadow.w, shadow.h}),
              (std::vector<Integer>{bar.x, bar.y, bar.w, bar.h}));
  }
}

TEST_F(BarChart, CaptionsChangeNothingElse) {
  Draw({{"Jan", "3,7,12"}});
  auto withCaptions = g.Of(Op::FillRect);
  chart.labelSeries = false;
  Draw({{"Jan", "3,7,12"}});
  EXPECT_EQ(BoxesOf(g.Of(Op::FillRect)), BoxesOf(withCaptions));
  EXPECT_EQ(g.Texts(), (std::vector<String>{"3", "7", "12"}));
}

TEST_F(BarChart, LeftLegendMovesEverythingRight) {
  chart.addSeries("Jan", "3,7,12");
  chart.legendShow = true;
  chart.legendLocation = LegendLocation::left;
  chart.legendWidth = 100;
  g = RecordingGraphics(604, kHeight);  // the plot stays 500 wide
  chart.barChart(g);
  EXPECT_EQ(Bars()[0].x, 202);
  EXPECT_EQ(TextsOf(g.calls)[0], (Text{"Jan", 343, 40, 0x000000}));
  EXPECT_EQ(TextsOf(Select(g.calls, Op::String, chart.labelColor))[0].x, 249);

  chart.legendShow = false;  // no legend shown: no offset, wherever it would go
  g = RecordingGraphics(504, kHeight);
  chart.barChart(g);
  EXPECT_EQ(Bars()[0].x, 102);
}

TEST_F(BarChart, ValueLabelsFollowTheirSetting) {
  chart.labelValues = false;
  Draw({{"Jan", "3,7,12"}});
  EXPECT_EQ(g.Texts(), std::vector<String>{"Jan"});

  chart.labelValues = true;
  chart.labelValueLocation = LabelValueLocation::bottom;
  Draw({{"Jan", "3,7,12"}});
  for (const auto& t : TextsOf(Select(g.calls, Op::String, chart.labelColor))) EXPECT_EQ(t.y, 223);
}

TEST_F(BarChart, AnEmptyRangeGivesFlatBarsAndNoRules) {
  chart.autoScale = false;
  chart.min = 5;
  chart.max = 5;
  chart.rules = RuleStyle::grid;
  chart.yzero = 100;
  Draw({{"", "5,-5"}});
  // No rule: only the black zero line, at the yzero the flat range left in place.
  const auto lines = g.Of(Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::vector<Integer>({lines[0].y, lines[0].h, lines[0].color}), std::vector<Integer>({100, 100, 0}));
  for (const auto& b : Bars()) EXPECT_EQ(b.h, 0);
  EXPECT_EQ(TextsOf(Select(g.calls, Op::String, chart.labelColor)).size(), 2u);
}

TEST_F(BarChart, ABarDrawnAloneRecordsItsLabelUnlessItIsAShadow) {
  chart.autoScale = false;
  chart.min = 0;
  chart.max = 20;
  chart.chartHeight = 200;
  chart.yzero = 225;
  chart.barChartBar(g, 10, 4, 30, 0xABCDEF, false);
  chart.barChartBar(g, 10, 4, 30, kShadow, true);
  EXPECT_EQ(BoxesOf(g.Of(Op::FillRect)), (std::vector<Box>{{10, 185, 30, 40, 0xABCDEF}, {11, 186, 31, 39, kShadow}}));
  ASSERT_EQ(chart.valueLabels->size(), 1u);
  EXPECT_EQ(chart.valueLabels->at(0).Value, 4);
  EXPECT_EQ(chart.valueLabels->at(0).PointX, 25);
  EXPECT_EQ(chart.valueLabels->at(0).PointY, 200);
}

namespace {

// A comma list of count copies of one value.
String Repeated(const char* value, Integer count) {
  String list;
  for (Integer i = 0; i < count; ++i) list += (i == 0 ? "" : ",") + String(value);
  return list;
}

}  // namespace

TEST_F(BarChart, BarsNarrowerThanAPixelSpreadAcrossThePlotAndWiderOnesKeepTheirCursor) {
  struct Case {
    Integer plotWidth;  // 98 values in one group: 100 slots
    Integer first, last, columns, captionMiddle;
  };
  const Case cases[] = {
      // 0.99 a slot: the exact edges 2.99, 3.98, ... truncate to one column after another.
      {99, 2, 99, 98, 51},  // the group spans 2.99 to 100.01
      // 1.01 a slot: the Integer cursor starts at 3 and moves one column a bar, as always.
      {101, 3, 100, 98, 52},  // the group spans 3 to 101
      // Half a pixel a slot: two bars a column, the group over half the plot's 50 columns.
      {50, 2, 51, 50, 27},  // the group spans 2.5 to 51.5
  };
  for (const Case& c : cases) {
    g = RecordingGraphics(c.plotWidth + 4, kHeight);
    Draw({{"Jan", Repeated("5", 98).c_str()}});

    // Every bar records its label ("5", 6 wide) centred on the bar's column.
    std::vector<Integer> columns;
    for (const Text& label : TextsOf(Select(g.calls, Op::String, chart.labelColor))) columns.push_back(label.x + 3);
    ASSERT_EQ(columns.size(), 98u) << c.plotWidth;
    EXPECT_TRUE(std::is_sorted(columns.begin(), columns.end())) << c.plotWidth;
    EXPECT_EQ(columns.front(), c.first) << c.plotWidth;
    EXPECT_EQ(columns.back(), c.last) << c.plotWidth;
    std::vector<Integer> distinct = columns;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(c.columns)) << c.plotWidth;

    // Every bar is filled on its own column, one pixel wide, its shadow one pixel further.
    const std::vector<Box> bars = Bars(), shadows = Shadows();
    ASSERT_EQ(bars.size(), columns.size()) << c.plotWidth;
    ASSERT_EQ(shadows.size(), bars.size()) << c.plotWidth;
    for (std::size_t i = 0; i < bars.size(); ++i) {
      EXPECT_EQ(bars[i].x, columns[i]) << c.plotWidth << " bar " << i;
      EXPECT_EQ(bars[i].w, 1) << c.plotWidth << " bar " << i;
      EXPECT_EQ(shadows[i].x, bars[i].x + 1) << c.plotWidth << " bar " << i;
      EXPECT_EQ(shadows[i].w, 2) << c.plotWidth << " bar " << i;
    }
    const std::vector<Text> captions = TextsOf(Select(g.calls, Op::String, chart.titleColor));
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].x, c.captionMiddle - 9) << c.plotWidth;  // "Jan" is 18 wide
  }
}

TEST_F(BarChart, TenThousandBarsOnSevenHundredPixelsCoverThePlot) {
  g = RecordingGraphics(704, kHeight);  // the plot spans columns 2 to 701
  chart.clearValues();
  const String list = Repeated("5", 100);
  for (Integer j = 0; j < 100; ++j) chart.addSeries("S", list);
  chart.barChart(g);

  EXPECT_EQ(TextsOf(Select(g.calls, Op::String, chart.labelColor)).size(), 10000u) << "a label for every bar";
  const std::vector<Box> bars = Bars(), shadows = Shadows();
  ASSERT_EQ(shadows.size(), bars.size());
  EXPECT_TRUE(NeverLeft(bars));
  for (std::size_t i = 0; i < bars.size(); ++i) {
    ASSERT_EQ(bars[i].w, 1) << i;
    ASSERT_EQ(shadows[i].x, bars[i].x + 1) << i;
  }
  // 10,101 slots of 0.0693 pixels: the first bar one slot in (2.07), the last two slots before
  // the end (701.86); a gap of one slot between groups never leaves a column out.
  EXPECT_EQ(bars.front().x, 2);
  EXPECT_EQ(bars.back().x, 701);
  EXPECT_EQ(Columns(bars), 700u);
  EXPECT_EQ(bars.size(), 10000u) << "every bar is filled";

  std::vector<Text> captions = TextsOf(Select(g.calls, Op::String, chart.titleColor));
  ASSERT_EQ(captions.size(), 100u);
  EXPECT_TRUE(std::is_sorted(captions.begin(), captions.end(),
                             [](const Text& a, const Text& b) { return a.x < b.x; }));
  EXPECT_EQ(captions.front().x + 3, 5);   // "S" centred on its group, 2.07 to 9.00
  EXPECT_EQ(captions.back().x + 3, 698);  // and on the last, 695.00 to 701.93
}
