// The example buttons: each runs its example once on the one main window, which fills the chart
// with the example's data and style and draws it.
#include "DemoWindow.h"
#include "Palettes.h"
#include "app/demo/ExampleData.h"
#include "platform/Text.h"

using namespace zp;
using namespace zp::test;

namespace {

using Op = RecordingGraphics::Op;

// Fixture for the example buttons; `random` stands in for the window's random source, taking its
// values from `script` when a test sets one and recording each (min, max) range asked of it in
// `asked`.
class Examples : public DemoWindowTest {
 protected:
  void SetUp() override {
    DemoWindowTest::SetUp();
    Probe();
  }

  // The user turns the legend off on the Legend tab.
  void HideLegend() {
    // The check box sits on tab 7, so the tab is shown before the click, as a user would have to.
    ShowTab(7);
    Click(Deref(window->chkShowLegend()));
    // A failed ASSERT here leaves only this helper, not the calling test, which then runs on with
    // the legend still shown.
    ASSERT_FALSE(Chart().legendShow);
  }

  // The chart's captions are 1-based, read from 1 through Ubound, so a chart with no captions
  // (Ubound 0) gives an empty vector.
  std::vector<String> Captions() {
    std::vector<String> out;
    for (Integer i = 1; i <= Chart().captions.Ubound(); ++i) out.push_back(Chart().captions(i));
    return out;
  }
  // Each series entry is one comma-separated string of values, such as "11,22,33,44,55" in the pie
  // test.
  std::vector<String> Series() {
    std::vector<String> out;
    for (Integer i = 1; i <= Chart().series.Ubound(); ++i) out.push_back(Chart().series(i));
    return out;
  }

  // The colour a drawing gave a text, or nothing when it drew no such text.
  static std::optional<Color> ColorOfText(const std::vector<RecordingGraphics::Call>& drawn, const String& text) {
    // Only the first String call with that text counts, so a later draw of the same text in
    // another colour is ignored.
    for (const auto& c : drawn)
      if (c.op == Op::String && c.text == text) return c.color;
    return std::nullopt;
  }

  ScriptedRandom random;
};

// Takes either the caption or the values column of each demo row, in row order, so it can be
// compared straight against Captions() or Series().
template <std::size_t N>
std::vector<String> Field(const std::array<demo::SeriesRow, N>& rows, bool captions) {
  std::vector<String> out;
  for (const auto& r : rows) out.push_back(String(captions ? r.caption : r.values));
  return out;
}

bool Contains(const std::vector<String>& texts, const String& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(Examples, EachEnabledButtonActsOnceOnTheOneMainWindow) {
  struct Case {
    const char* button;
    Integer chartType;
    int drawings;
  };
  // `drawings` is the count of whole drawings per press: cmdBar3 draws twice, and cmdLegendOnly
  // draws none because it paints only the legend.
  const Case cases[] = {
      {"cmdBar1", ChartType::bar, 1},       {"cmdBar2", ChartType::bar, 1},
      {"cmdBar3", ChartType::bar, 2},       {"cmdPieChart", ChartType::pie, 1},
      {"cmdStackedBar", ChartType::stackedBar, 1}, {"cmdLine1", ChartType::line, 1},
      {"cmdBar4", ChartType::bar, 1},       {"cmdLegendOnly", ChartType::bar, 0},
  };
  for (const Case& c : cases) {
    // Both counts are taken afresh for each case, so each press is measured on its own even though
    // the examples run one after another on the same chart.
    int before = Probe().Drawings();
    std::size_t asked = random.asked.size();
    PressButton(c.button);
    EXPECT_EQ(Probe().Drawings() - before, c.drawings) << c.button;
    EXPECT_EQ(Chart().chartType, c.chartType) << c.button;
    // Pressing any example must leave exactly one open window, and it must be the fixture's
    // window.
    ASSERT_EQ(RuntimeOpenWindows().size(), 1u) << c.button;
    EXPECT_EQ(Window1(), window) << c.button;
    // A random example draws its values once: one series set, not two.
    std::size_t draws = random.asked.size() - asked;
    // One random value per value of each series, e.g. 5 series of 6 values make 30 requests.
    std::size_t values = static_cast<std::size_t>(Chart().series.Ubound()) * static_cast<std::size_t>(Chart().valueCount);
    // The pie asks for one value more than its values, which goes to its name, as the pie test's
    // sixth scripted number shows.
    if (String(c.button) == "cmdPieChart") {
      EXPECT_EQ(draws, values + 1) << "values and the name";
    } else if (draws != 0) {
      EXPECT_EQ(draws, values) << c.button;
    }
  }
}

TEST_F(Examples, BarChart1IsTheOpeningExample) {
  // Each setting changed here is one the opening example must overwrite: the legend switch, the
  // shadow slider, a padding read-out and the top of the value range.
  HideLegend();
  ShowTab(3);
  Move(Deref(window->sldShadow()), 0);
  window->lblLegendPadding()->SetCaption("stale");
  window->nValueMax = 5;
  PressButton("cmdBar1");
  EXPECT_EQ(window->nValueMax, 100);
  EXPECT_EQ(window->nValueMin, -100);
  // The last range asked for must already be the reset one, so the new range is set before the
  // data is drawn.
  EXPECT_EQ(random.asked.back(), std::make_pair(Integer{-100}, Integer{100}));
  EXPECT_EQ(Chart().title, "Sales");
  EXPECT_TRUE(Chart().legendShow);
  EXPECT_EQ(Chart().shadowSize, 1) << "the style reset wins over the shadow slider";
  EXPECT_EQ(window->lblLegendPadding()->Caption(), "legendPadding: 2");
  // "five" is a legend entry, so finding it in the last drawing shows the legend was turned back
  // on before drawing.
  EXPECT_TRUE(Contains(ProbeSurface::TextsOf(Probe().Drawing(Probe().Drawings() - 1)), "five"));
}

TEST_F(Examples, BarChart2DrawsElevenMonthsWithAGreenTitleInTheCurrentPalette) {
  HideLegend();
  PressButton("cmdBar2");
  Zentaplot& chart = Chart();
  // Captions and series follow the month rows in order; the count of 11 and the missing July are
  // checked separately so a change to the demo rows shows up.
  EXPECT_EQ(Captions(), Field(demo::MonthSeries, true));
  EXPECT_EQ(Series(), Field(demo::MonthSeries, false));
  EXPECT_EQ(Captions().size(), 11u);
  EXPECT_FALSE(Contains(Captions(), "July"));
  EXPECT_EQ(chart.title, "Sales by Month");
  EXPECT_EQ(chart.titleColor, RGB(0, 128, 0));
  EXPECT_EQ(chart.cLegendValues, "");
  EXPECT_FALSE(chart.legendShow) << "the legend switch is left as it stood";
  EXPECT_EQ(chart.nPalette, 6);
  // nPalette is set to 6, yet the colours in use are still palette 1's, because this example does
  // not load the palette.
  EXPECT_EQ(CurrentColors(chart, 3), PaletteColors(1, 3)) << "6 waits for the next palette load";
  auto drawn = Probe().Drawing(Probe().Drawings() - 1);
  // The title is drawn in the green that the example sets as titleColor.
  EXPECT_EQ(ColorOfText(drawn, "Sales by Month"), RGB(0, 128, 0));
  for (const char* month : {"January", "June", "August", "December"})
    EXPECT_TRUE(Contains(ProbeSurface::TextsOf(drawn), month)) << month;
}

TEST_F(Examples, BarChart3DrawsTwiceTheSecondTimeWithItsLegend) {
  HideLegend();
  window->lblLegendNodeSize()->SetCaption("stale");
  int before = Probe().Drawings();
  PressButton("cmdBar3");
  // ASSERT, because the drawings at `before` and `before + 1` are read below.
  ASSERT_EQ(Probe().Drawings() - before, 2);
  Zentaplot& chart = Chart();
  EXPECT_EQ(Captions(), Field(demo::GuitaristSeries, true));
  EXPECT_EQ(Series(), Field(demo::GuitaristSeries, false));
  EXPECT_EQ(chart.cLegendValues, "Made,Up,Data");
  EXPECT_EQ(chart.title, "Best Hard Rock Guitarists");
  EXPECT_EQ(chart.titleColor, RGB(0, 128, 0));
  EXPECT_EQ(chart.nPalette, 6);
  EXPECT_EQ(CurrentColors(chart, 3), PaletteColors(1, 3));
  EXPECT_TRUE(chart.legendShow);
  EXPECT_EQ(window->lblLegendNodeSize()->Caption(), "legendNodeSize: 4");

  // Drawing indices start at 0, so `before` is the first drawing this press made.
  auto first = ProbeSurface::TextsOf(Probe().Drawing(before));
  auto second = ProbeSurface::TextsOf(Probe().Drawing(before + 1));
  // The first drawing runs while the legend is still hidden by HideLegend, so its entries appear
  // only in the second.
  EXPECT_FALSE(Contains(first, "Made")) << "drawn first as the legend switch stood";
  for (const char* entry : {"Made", "Up", "Data"}) EXPECT_TRUE(Contains(second, entry)) << entry;
  EXPECT_EQ(ColorOfText(Probe().Drawing(before + 1), "Best Hard Rock Guitarists"), RGB(0, 128, 0));
  // The negative values hang below the zero line: some bars end lower than others start.
  Integer lowestTop = INT64_MAX, highestBottom = 0;
  for (const auto& c : Probe().Drawing(before + 1)) {
    // Only fills in the first series colour are taken, which skips the background and shadow
    // fills.
    if (c.op != Op::FillRect || c.color != PaletteColors(1, 1)[0]) continue;
    lowestTop = std::min(lowestTop, c.y);
    highestBottom = std::max(highestBottom, c.y + c.h);
  }
  EXPECT_LT(lowestTop, Chart().yzero);
  EXPECT_GT(highestBottom, Chart().yzero);
}

TEST_F(Examples, BarChart4WidensTheRangeForTheRandomExamplesThatFollow) {
  HideLegend();
  window->lblLegendPadding()->SetCaption("stale");
  PressButton("cmdBar4");
  // The wide range is stored on the window and stays in force for later random examples until
  // cmdBar1 sets -100 to 100 again.
  const std::pair<Integer, Integer> wide{-100000, 1000000};
  EXPECT_EQ(random.asked.back(), wide);
  EXPECT_EQ(window->nValueMax, 1000000);
  EXPECT_EQ(window->nValueMin, -100000);
  EXPECT_EQ(Chart().nPalette, 6);
  EXPECT_TRUE(Chart().legendShow);
  // Unlike cmdBar1, this example does not rewrite the padding read-out.
  EXPECT_EQ(window->lblLegendPadding()->Caption(), "stale") << "no read-out refresh";

  for (const char* next : {"cmdLine1", "cmdStackedBar"}) {
    // Clearing before each press keeps only that press's requests, and the ASSERT keeps the loop
    // below from passing with nothing to check.
    random.asked.clear();
    PressButton(next);
    ASSERT_FALSE(random.asked.empty());
    for (const auto& range : random.asked) EXPECT_EQ(range, wide) << next;
  }
  PressButton("cmdBar1");
  random.asked.clear();
  PressButton("cmdLine1");
  for (const auto& range : random.asked) EXPECT_EQ(range, std::make_pair(Integer{-100}, Integer{100}));
}

TEST_F(Examples, ThePieAndTheStackedBarTakeTheShadowSliderAndTheOthersDoNot) {
  ShowTab(3);
  // The slider is set to 0 so a shadow of 0 shows the slider was read and a shadow of 1 shows the
  // style reset.
  Move(Deref(window->sldShadow()), 0);
  struct Case {
    const char* button;
    Integer shadow;
  };
  for (Case c : {Case{"cmdPieChart", 0}, Case{"cmdStackedBar", 0}, Case{"cmdBar1", 1}, Case{"cmdLine1", 1}}) {
    PressButton(c.button);
    EXPECT_EQ(Chart().shadowSize, c.shadow) << c.button;
  }
  ShowTab(3);
  Move(Deref(window->sldShadow()), 7);
  // With the slider at 7 the pie takes 7, so it reads the slider at each press, not a value kept
  // from earlier.
  PressButton("cmdPieChart");
  EXPECT_EQ(Chart().shadowSize, 7);
}

TEST_F(Examples, ThePieIsOneSeriesNamedLikeItsTitle) {
  // The first five scripted numbers become the pie's one series and the sixth goes to its name, so
  // the series is exactly "11,22,33,44,55".
  random.script = {11, 22, 33, 44, 55, 25};
  PressButton("cmdPieChart");
  EXPECT_EQ(Chart().chartType, ChartType::pie);
  EXPECT_EQ(Series(), std::vector<String>{"11,22,33,44,55"});
  EXPECT_EQ(Captions(), std::vector<String>{" zenzizenzizenzic"});
  EXPECT_EQ(Chart().title, " zenzizenzizenzic");
  // The legend holds one name per value: five values, five entries.
  EXPECT_EQ(Chart().cLegendValues, "one,two,three,four,five");
}

TEST_F(Examples, LegendOnlyDrawsJustTheLegendAtTheLeft) {
  PressButton("cmdBar1");
  window->lblLegendLocation()->SetCaption("stale");
  // Call and drawing counts are taken before the press, so `drawn` holds only the calls this press
  // made.
  const std::size_t from = Probe().calls.size();
  const int drawings = Probe().Drawings();
  PressButton("cmdLegendOnly");
  EXPECT_EQ(Probe().Drawings(), drawings) << "no whole drawing, no frame";
  std::vector<RecordingGraphics::Call> drawn(Probe().calls.begin() + static_cast<std::ptrdiff_t>(from),
                                              Probe().calls.end());
  ASSERT_FALSE(drawn.empty());
  // The control is cleared to the background first.
  EXPECT_EQ(drawn[0].op, Op::FillRect);
  EXPECT_EQ(drawn[0].color, Chart().bgcolor);
  EXPECT_EQ(drawn[0].w, Chart().Width());
  // The only texts drawn are the four legend entries, in order: no title or axis labels.
  EXPECT_EQ(ProbeSurface::TextsOf(drawn), (std::vector<String>{"Apples", "Bananas", "Carrots", "Donuts"}));
  // Each entry's marker in the palette colour of its index, and everything at the left.
  std::vector<Color> markers;
  for (const auto& c : drawn) {
    // The clearing fill spans the full width and is in bgcolor, so it would otherwise fail the
    // left-quarter check and be taken for a marker.
    if (&c == &drawn[0]) continue;
    EXPECT_LT(c.x, Chart().Width() / 4);
    if (c.op == Op::FillRect && c.color != Chart().shadowColor) markers.push_back(c.color);
  }
  // Markers take palette 1's colours in entry order, the first four for the four entries.
  EXPECT_EQ(markers, PaletteColors(1, 4));
  // The series are emptied (Ubound 0), so later redraws find nothing to plot until new data is
  // made.
  EXPECT_EQ(Chart().series.Ubound(), 0);
  EXPECT_EQ(Chart().legendLocation, LegendLocation::left);
  EXPECT_EQ(Chart().chartType, ChartType::bar) << "the chart kind is left alone";
  EXPECT_EQ(window->lblLegendLocation()->Caption(), "stale");

  // A setting that only redraws finds no series and leaves the legend standing.
  const std::size_t after = Probe().calls.size();
  ShowTab(5);
  // Label values only redraws, and with no series the drawing stops before any call is made,
  // logging why.
  Click(Deref(window->chkLabelValues()));
  EXPECT_EQ(Probe().calls.size(), after);
  EXPECT_EQ(log.lines.back(), "ZT :: No series found. Not drawing chart.");

  // New data from a count slider is drawn with the legend at the left.
  ShowTab(2);
  // Moving the value-count slider makes new series, and the drawing that follows keeps the left
  // legend location this example set.
  Move(Deref(window->sldValueCount()), 3);
  ASSERT_EQ(Probe().Drawings(), drawings + 1);
  auto redrawn = Probe().Drawing(drawings);
  bool legendAtLeft = false;
  for (const auto& c : redrawn)
    if (c.op == Op::String && c.text == "one") legendAtLeft = c.x < Chart().Width() / 4;
  EXPECT_TRUE(legendAtLeft);
}

TEST_F(Examples, TheCopyButtonStaysDisabled) {
  PushButton& copy = Button("cmdCopy");
  EXPECT_FALSE(copy.Enabled());
  // Both the wrapper's state and the Qt widget's own state are checked, so neither can drift from
  // the other.
  auto* widget = WidgetOf<QPushButton>(copy);
  EXPECT_FALSE(widget->isEnabled());
  for (const char* name : {"cmdBar1", "cmdBar2", "cmdBar3", "cmdPieChart", "cmdLegendOnly", "cmdSave", "cmdPrint",
                           "cmdStackedBar", "cmdLine1", "cmdBar4"})
    EXPECT_TRUE(Button(name).Enabled()) << name;
  const int drawings = Probe().Drawings();
  PressButton("cmdCopy");
  // Qt does not emit a click for a mouse click on a disabled widget, so neither press should draw
  // or show a message box.
  QTest::mouseClick(widget, Qt::LeftButton);
  EXPECT_EQ(Probe().Drawings(), drawings);
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
