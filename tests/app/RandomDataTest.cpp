// The random-data routines: names with their leading blanks, counts from the sliders, values
// within their ranges, legend texts of number words; and none of them draws.
#include "DemoWindow.h"
#include "platform/Text.h"

using namespace zp;
using namespace zp::test;

namespace {

// The captions the generators give, in order; every name after the first starts with a blank, and
// the tests compare these strings exactly, blanks included.
const std::vector<String> kFirstNames{"aeolist", " bombilate", " causeuse", " dompteuse", " estrapade"};

class RandomData : public DemoWindowTest {
 protected:
  // The window's own setup runs first, then Probe is called once, so it exists before any test
  // reads Probe().Drawings().
  void SetUp() override {
    DemoWindowTest::SetUp();
    Probe();
  }

  // Moves a count slider without letting its handler's own regeneration hide the routine's.
  void SetCounts(Integer seriesCount, Integer valueCount) {
    // The count sliders are moved with tab 2 shown; since the slider handlers may regenerate data
    // themselves, each test then calls the generator directly and checks that call's result.
    ShowTab(2);
    Move(Deref(window->sldSeriesCount()), seriesCount);
    Move(Deref(window->sldValueCount()), valueCount);
  }

  std::vector<String> Captions() {
    std::vector<String> out;
    // Captions are indexed from 1 to Ubound; a chart with no series gives an empty vector.
    for (Integer i = 1; i <= Chart().captions.Ubound(); ++i) out.push_back(Chart().captions(i));
    return out;
  }

  static std::vector<Integer> Values(const String& series) {
    std::vector<Integer> out;
    // Each comma-separated field must be non-empty, so a doubled comma fails the test; for example
    // "1,,2" gives a middle field that is empty.
    for (Integer k = 1; k <= CountFields(series, ","); ++k) {
      String field = NthField(series, ",", k);
      EXPECT_FALSE(field.empty()) << series;
      out.push_back(CInt(Val(field)));
    }
    return out;
  }
};

// The tests set its script or its fallback to choose the draws, and read back in asked each (low,
// high) range that was requested.
class ScriptedRandomData : public RandomData {
 protected:
  ScriptedRandom random;
};

TEST_F(ScriptedRandomData, GenRandomDataNamesFiveSeriesOfFiveValuesAndTitlesThemSales) {
  Integer next = 0;
  // The fallback answers -12, -11, … in turn, so the 25 draws run from -12 to 12: series 1 gets
  // the first five values and series 5 the last five.
  random.fallback = [&](Integer, Integer) { return ++next - 13; };
  random.asked.clear();
  // The drawing count is read first, so the test can show that the generator itself draws nothing.
  int drawings = Probe().Drawings();
  window->GenRandomData();
  EXPECT_EQ(Probe().Drawings(), drawings) << "the caller draws";
  EXPECT_EQ(Captions(), kFirstNames);
  EXPECT_EQ(Chart().series(1), "-12,-11,-10,-9,-8");
  EXPECT_EQ(Chart().series(5), "8,9,10,11,12");
  EXPECT_EQ(Chart().cLegendValues, "one,two,three,four,five");
  EXPECT_EQ(Chart().title, "Sales");
  ASSERT_EQ(random.asked.size(), 25u);
  for (const auto& range : random.asked) EXPECT_EQ(range, std::make_pair(window->nValueMin, window->nValueMax));
}

TEST_F(ScriptedRandomData, GenRandomDataDrawsWithinTheWindowsRange) {
  window->nValueMin = -7;
  window->nValueMax = 3;
  random.asked.clear();
  window->GenRandomData();
  for (const auto& range : random.asked) EXPECT_EQ(range, std::make_pair(Integer{-7}, Integer{3}));
}

TEST_F(ScriptedRandomData, GenRandomDataFollowsTheCountSliders) {
  struct Case {
    Integer seriesCount, valueCount;
    const char* lastCaption;
    const char* legend;
  };
  // With 26 series, the 26th caption is empty because there are only 25 names; with 25 series, the
  // last caption is the 25th name. The legend spells out one number word per value.
  const Case cases[] = {
      {26, 2, "", "one,two"},
      {25, 26, " zenzizenzizenzic",
       "one,two,three,four,five,six,seven,eight,nine,ten,eleven,twelve,thirteen,fourteen,fifteen,sixteen,"
       "seventeen,eighteen,nineteen,twenty,twentyone,twentytwo,twentythree,twentyfour,twentyfive,twentysix"},
      {2, 3, " bombilate", "one,two,three"},
  };
  for (const Case& c : cases) {
    SetCounts(c.seriesCount, c.valueCount);
    window->GenRandomData();
    ASSERT_EQ(Chart().series.Ubound(), c.seriesCount);
    EXPECT_EQ(Chart().captions(c.seriesCount), c.lastCaption);
    EXPECT_EQ(Chart().cLegendValues, c.legend);
    for (Integer i = 1; i <= c.seriesCount; ++i)
      EXPECT_EQ(static_cast<Integer>(Values(Chart().series(i)).size()), c.valueCount) << i;
    // No series may end with a trailing comma.
    EXPECT_NE(Chart().series(1).back(), ',');
  }
}

TEST_F(ScriptedRandomData, GenRandomData2MakesOneLargeSeriesNamedByAPickedWord) {
  struct Case {
    Integer pick;
    const char* name;
  };
  for (Case c : {Case{1, "aeolist"}, Case{2, " bombilate"}, Case{25, " zenzizenzizenzic"}}) {
    random.asked.clear();
    // The first five draws become the values, and the sixth, drawn from 1 to 25, picks the word
    // used as both caption and title.
    random.script = {1, 1000000, 500, 7, 999999, c.pick};
    window->GenRandomData2();
    EXPECT_EQ(Chart().series.Ubound(), 1);
    EXPECT_EQ(Chart().series(1), "1,1000000,500,7,999999");
    EXPECT_EQ(Chart().captions(1), c.name);
    EXPECT_EQ(Chart().title, c.name);
    EXPECT_EQ(Chart().cLegendValues, "one,two,three,four,five");
    ASSERT_EQ(random.asked.size(), 6u);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(random.asked[k], std::make_pair(Integer{1}, Integer{1000000}));
    EXPECT_EQ(random.asked[5], std::make_pair(Integer{1}, Integer{25})) << "the last word can be picked";
  }
}

TEST_F(ScriptedRandomData, GenRandomData3GivesEachValueASizeAndASign) {
  SetCounts(5, 4);
  random.asked.clear();
  // Draws come in (size, sign) pairs: (15,1) gives -15, (12,2) gives 12, (10,1) gives -10 and
  // (20,2) gives 20. The ninth draw, 3, picks the third name, " causeuse".
  random.script = {15, 1, 12, 2, 10, 1, 20, 2, 3};
  window->GenRandomData3();
  EXPECT_EQ(Chart().series(1), "-15,12,-10,20");
  EXPECT_EQ(Chart().captions(1), " causeuse");
  EXPECT_EQ(Chart().title, " causeuse");
  EXPECT_EQ(Chart().cLegendValues, "one,two,three,four");
  ASSERT_EQ(random.asked.size(), 9u);
  for (std::size_t k = 0; k < 8; k += 2) {
    EXPECT_EQ(random.asked[k], std::make_pair(Integer{10}, Integer{20}));
    EXPECT_EQ(random.asked[k + 1], std::make_pair(Integer{1}, Integer{2}));
  }
}

TEST_F(ScriptedRandomData, EveryGeneratorStartsTheChartAfresh) {
  using Generator = void (Window1::*)();
  // Each generator is called through a member pointer, each time on a chart first dirtied with the
  // same settings.
  for (Generator generate : {&Window1::GenRandomData, &Window1::GenRandomData2, &Window1::GenRandomData3}) {
    Chart().shadowSize = 9;
    Chart().rules = 2;
    Chart().addSeries("old", "1,2,3,4,5,6,7,8");
    Chart().chartType = ChartType::line;
    Chart().legendShow = false;
    ((*window).*generate)();
    // Shadow size and rules are reset to 1 and the old series is replaced, but the chart type and
    // the legend switch keep the caller's values.
    EXPECT_EQ(Chart().shadowSize, 1);
    EXPECT_EQ(Chart().rules, 1);
    EXPECT_NE(Captions().front(), "old");
    EXPECT_EQ(Chart().chartType, ChartType::line) << "the chart kind is the caller's";
    EXPECT_FALSE(Chart().legendShow) << "and so is the legend switch";
  }
}

TEST_F(ScriptedRandomData, TwentySixSeriesOfTwentySixValuesSpreadTheirBarsOverThePlot) {
  // 676 bars and 27 gaps on a plot narrower than 703 pixels, beside the legend the window shows.
  random.fallback = [](Integer low, Integer high) { return std::max(low, high / 2); };
  SetCounts(26, 26);
  ASSERT_TRUE(Chart().legendShow);
  ASSERT_EQ(Chart().chartType, ChartType::bar);
  // 676 bars plus 27 gaps need 703 columns, so on a narrower plot each bar can be at most one
  // pixel wide.
  ASSERT_LT(Chart().chartWidth, 703);

  const std::vector<RecordingGraphics::Call> drawn = Probe().Drawing(Probe().Drawings() - 1);
  // The left columns of the bars standing on the zero line. The values are all equal, so a bar
  // that shares its column with a later one is hidden by it and not filled.
  std::vector<Integer> bars;
  for (const auto& c : drawn) {
    // Shadow fills are skipped, as are the background (the fill at the origin) and any rectangle
    // that does not stand on the zero line.
    if (c.op != RecordingGraphics::Op::FillRect || c.color == Chart().shadowColor) continue;
    if (c.x == 0 && c.y == 0) continue;  // the background
    if (c.y + c.h != Chart().yzero || c.h < 1) continue;
    EXPECT_EQ(c.w, 1);
    bars.push_back(c.x);
  }
  ASSERT_FALSE(bars.empty());
  EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end()));
  // The plot starts after the left margin, plus the legend's width when the legend is on the left.
  const Integer left = Chart().marginLeft + (Chart().legendLocation == LegendLocation::left ? Chart().legendWidth : 0);
  EXPECT_LE(bars.front() - left, 1);
  EXPECT_LE(left + Chart().chartWidth - bars.back(), 2);
  bars.erase(std::unique(bars.begin(), bars.end()), bars.end());
  // More than nine tenths of the plot's columns must hold a bar; for example, a width of 600 needs
  // more than 540 distinct columns.
  EXPECT_GT(static_cast<Integer>(bars.size()), Chart().chartWidth * 9 / 10) << "columns with a bar";
}

TEST_F(RandomData, RealDrawsStayWithinTheirRanges) {
  SetCounts(4, 26);
  // These draws come from the real random source, not a script, so only the range limits are
  // checked.
  for (auto range : {std::make_pair(Integer{-100}, Integer{100}), std::make_pair(Integer{-100000}, Integer{1000000})}) {
    window->nValueMin = range.first;
    window->nValueMax = range.second;
    window->GenRandomData();
    for (Integer i = 1; i <= Chart().series.Ubound(); ++i) {
      auto values = Values(Chart().series(i));
      EXPECT_EQ(values.size(), 26u);
      for (Integer v : values) {
        EXPECT_GE(v, range.first);
        EXPECT_LE(v, range.second);
      }
    }
  }
  window->GenRandomData2();
  for (Integer v : Values(Chart().series(1))) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 1000000);
  }
  window->GenRandomData3();
  for (Integer v : Values(Chart().series(1))) {
    // GenRandomData3 values may have either sign, but their size stays between 10 and 20.
    EXPECT_GE(Abs(v), 10);
    EXPECT_LE(Abs(v), 20);
  }
  // Successive calls make different data.
  window->GenRandomData();
  // Two calls in a row must not give the same first series.
  String first = Chart().series(1);
  window->GenRandomData();
  EXPECT_NE(Chart().series(1), first);
}

}  // namespace
