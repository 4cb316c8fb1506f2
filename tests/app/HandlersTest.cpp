// The setting controls, used as a user uses them: each writes its chart setting, writes its
// read-out before or after the redraw as the panel does, and redraws the chart once.
#include "DemoWindow.h"
#include "Palettes.h"
#include "platform/Text.h"

using namespace zp;
using namespace zp::test;

namespace {

using Z = Zentaplot;

// Fixture that works the setting controls by name; it can record a label's caption at the end of
// each drawing to tell read-outs written before a redraw from those written after it.
class Handlers : public DemoWindowTest {
 protected:
  void SetUp() override {
    DemoWindowTest::SetUp();
    Probe();
  }

  template <class C>
  C& Control(const char* name) {
    // Finds a control by the name the window gives it and casts it with RuntimeCheckCast to the
    // kind the test expects.
    return Deref(RuntimeCheckCast<C>(window->_ControlByName(name)));
  }
  Label& LabelNamed(const char* name) { return Control<Label>(name); }

  // The label's text at the moment the chart finished each drawing.
  void WatchCaption(Label& label) {
    // Clears the last record, then replaces the probe's drawing hook; the hook holds the label by
    // reference, so it is reset to nullptr once that label's checks are done.
    watched_.clear();
    Probe().onDrawing = [this, &label] { watched_.push_back(label.Caption()); };
  }
  const std::vector<String>& Watched() const { return watched_; }

 private:
  std::vector<String> watched_;
};

TEST_F(Handlers, CheckBoxesWriteTheirSwitchAndRedraw) {
  struct Case {
    const char* box;
    int tab;
    // A pointer to member lets one loop compare each box against its own chart switch.
    bool Z::*flag;
  };
  const Case cases[] = {
      {"chkSeriesValues", 5, &Z::seriesValues}, {"chkLabelSeries", 5, &Z::labelSeries},
      {"chkLabelShadow", 5, &Z::labelShadow},   {"chkLabelValues", 5, &Z::labelValues},
      {"chkShowLegend", 7, &Z::legendShow},     {"chkLegendBorder", 7, &Z::legendBorder},
      {"chkShowMargins", 6, &Z::showMargins},
  };
  for (const Case& c : cases) {
    CheckBox& box = Control<CheckBox>(c.box);
    ShowTab(c.tab);
    // Two clicks per box check both directions of the toggle, each with exactly one redraw.
    for (int click = 0; click < 2; ++click) {
      const bool before = box.Value();
      const int drawings = Probe().Drawings();
      Click(box);
      EXPECT_NE(box.Value(), before) << c.box;
      EXPECT_EQ(Chart().*c.flag, box.Value()) << c.box;
      EXPECT_EQ(Probe().Drawings(), drawings + 1) << c.box;
    }
  }
}

TEST_F(Handlers, TheRulesBoxSwitchesBetweenTicksAndGridLines) {
  ShowTab(3);
  CheckBox& rules = Control<CheckBox>("chkRules");
  ASSERT_FALSE(rules.Value());
  EXPECT_EQ(Chart().rules, RuleStyle::ticks);
  // The box starts unchecked on ticks, so three clicks alternate grid, ticks and grid.
  for (Integer expected : {RuleStyle::grid, RuleStyle::ticks, RuleStyle::grid}) {
    const int drawings = Probe().Drawings();
    Click(rules);
    EXPECT_EQ(Chart().rules, expected);
    EXPECT_EQ(Probe().Drawings(), drawings + 1);
  }
}

TEST_F(Handlers, ShowMarginsOutlinesThePlotAndThenWritesTheMarginReadOuts) {
  ShowTab(6);
  Label& width = LabelNamed("lblChartWidth");
  WatchCaption(width);
  Click(Control<CheckBox>("chkShowMargins"));
  ASSERT_EQ(Watched().size(), 1u);
  // During the drawing the read-out still shows 100 and afterwards it shows the real width, which
  // is not 100, so it is written after the redraw.
  EXPECT_EQ(Watched()[0], "chartWidth: 100") << "the read-outs follow the drawing";
  EXPECT_EQ(width.Caption(), "chartWidth: " + CStr(Chart().chartWidth));
  EXPECT_NE(Chart().chartWidth, 100);
  EXPECT_EQ(LabelNamed("lblChartHeight").Caption(), "chartHeight: " + CStr(Chart().chartHeight));
  EXPECT_EQ(LabelNamed("lblMarginTop").Caption(), "marginTop: 25");
  // The outline of the plot area, in the chart's line width.
  bool outlined = false;
  for (const auto& c : Probe().Drawing(Probe().Drawings() - 1))
    outlined |= c.op == RecordingGraphics::Op::Rect && c.penWidth == Chart().chartLineWidth && c.y == 25;
  EXPECT_TRUE(outlined);
}

TEST_F(Handlers, SlidersAndScrollBarsWriteTheirValueAndReadOut) {
  struct Case {
    const char* control;
    int tab;
    Integer Z::*value;
    // `captionBeforeDrawing` true means the drawing already sees the new read-out; false means it
    // still sees the old one.
    const char* label;  // nullptr: no read-out
    std::function<String(Integer)> caption;
    bool captionBeforeDrawing;
    std::vector<Integer> moves;
  };
  // Positions 1 to 3 have names and any other value gets an empty suffix, e.g. 2 gives
  // "labelValueLocation: 2 (Bottom)".
  auto position = [](Integer v) {
    const char* names[] = {"", "1 (Top)", "2 (Bottom)", "3 (Center Vertically)"};
    return "labelValueLocation: " + String(v >= 1 && v <= 3 ? names[v] : "");
  };
  const std::vector<Case> cases{
      {"sldNodeSize", 3, &Z::nodeSize, "lblLineChartNodeSize",
       [](Integer v) { return "Line Chart :: nodeSize: " + CStr(v); }, false, {6, 20, 2}},
      {"sldShadow", 3, &Z::shadowSize, "lblShadow", [](Integer v) { return "shadowSize: " + CStr(v); }, false,
       {0, 10, 3}},
      {"scrSeriesValueLocation", 5, &Z::seriesValueLocation, nullptr, nullptr, false, {4, 2, 3}},
      {"ScrSeriesLabelLocation", 5, &Z::labelSeriesLocation, "lblSeriesLabelLocation",
       [](Integer v) { return "Series Label Loc: " + Str(v); }, true, {2, 4, 3}},
      {"sldLabelValueLocation", 5, &Z::labelValueLocation, "lbllabelValueLocation", position, true, {2, 3, 1}},
  };
  for (const Case& c : cases) {
    RangeControl& control = Control<RangeControl>(c.control);
    ShowTab(c.tab);
    for (Integer v : c.moves) {
      // The old caption is read before the hook is set, so it is what a drawing sees when the
      // read-out comes afterwards.
      String before = c.label ? LabelNamed(c.label).Caption() : "";
      if (c.label) WatchCaption(LabelNamed(c.label));
      const int drawings = Probe().Drawings();
      Move(control, v);
      EXPECT_EQ(Chart().*c.value, v) << c.control;
      EXPECT_EQ(Probe().Drawings(), drawings + 1) << c.control << " " << v;
      if (!c.label) continue;
      EXPECT_EQ(LabelNamed(c.label).Caption(), c.caption(v)) << c.control;
      ASSERT_EQ(Watched().size(), 1u) << c.control;
      EXPECT_EQ(Watched()[0], c.captionBeforeDrawing ? c.caption(v) : before) << c.control << " " << v;
    }
    // Dropping the hook after each control keeps a drawing from reading a label from an earlier
    // case.
    Probe().onDrawing = nullptr;
  }
  // The scroll bar for the series totals has no read-out of its own.
  EXPECT_EQ(LabelNamed("lblSeriesLabelLocation").Caption(), "Series Label Loc: 3");
}

TEST_F(Handlers, CountSlidersMakeNewDataAndResetTheStyleOnly) {
  // The line chart, a shadow of 7, grid rules, palette row 3 and a hidden legend are set first so
  // each can be checked for being kept or reset.
  PressButton("cmdLine1");
  ShowTab(3);
  Move(Control<Slider>("sldShadow"), 7);
  Click(Control<CheckBox>("chkRules"));
  Choose(Control<PopupMenu>("cboPalette"), 3);
  ShowTab(7);
  Click(Control<CheckBox>("chkShowLegend"));
  ASSERT_EQ(Chart().rules, RuleStyle::grid);
  ASSERT_FALSE(Chart().legendShow);
  String oldFirst = Chart().series(1);

  struct Case {
    const char* slider;
    const char* label;
    Integer to;
    const char* caption;
    Integer series, values;
  };
  for (Case c : {Case{"sldValueCount", "lblValues", 6, "Value Count: 6", 5, 6},
                 Case{"sldSeriesCount", "lblSeries", 7, "Series Count: 7", 7, 6}}) {
    ShowTab(2);
    // Shadow and rules are set again before each move, so the second slider is also shown to reset
    // them and not merely to keep the first slider's reset.
    Chart().shadowSize = 7;
    Chart().rules = RuleStyle::grid;
    WatchCaption(LabelNamed(c.label));
    Move(Control<Slider>(c.slider), c.to);
    ASSERT_EQ(Watched().size(), 1u) << c.slider;
    EXPECT_EQ(Watched()[0], c.caption) << "the read-out comes before the redraw";
    EXPECT_EQ(LabelNamed(c.label).Caption(), c.caption);
    ASSERT_EQ(Chart().series.Ubound(), c.series);
    for (Integer i = 1; i <= c.series; ++i) EXPECT_EQ(CountFields(Chart().series(i), ","), c.values);
    EXPECT_EQ(CountFields(Chart().cLegendValues, ","), c.values);
    EXPECT_EQ(Chart().shadowSize, 1);
    EXPECT_EQ(Chart().rules, RuleStyle::ticks);
    EXPECT_EQ(Chart().chartType, ChartType::line);
    EXPECT_FALSE(Chart().legendShow);
    // Row 3 of the popup is palette 4, and its colours are still in use after new data is made.
    EXPECT_EQ(CurrentColors(Chart(), 3), PaletteColors(4, 3));
  }
  EXPECT_NE(Chart().series(1), oldFirst);
}

TEST_F(Handlers, ThePalettePopupLoadsTheChosenPalette) {
  ShowTab(3);
  PopupMenu& popup = Control<PopupMenu>("cboPalette");
  // Popup rows start at 0 while palette numbers start at 1, so row 3 loads palette 4.
  for (int row : {3, 5, 0, 1}) {
    const int drawings = Probe().Drawings();
    Choose(popup, row);
    EXPECT_EQ(Chart().nPalette, row + 1);
    EXPECT_EQ(CurrentColors(Chart(), 5), PaletteColors(row + 1, 5)) << row;
    ASSERT_EQ(Probe().Drawings(), drawings + 1);
    bool barInFirstColour = false;
    // Any bar filled in the chosen palette's first colour shows the new colours were used in that
    // same redraw.
    for (const auto& c : Probe().Drawing(drawings))
      barInFirstColour |= c.op == RecordingGraphics::Op::FillRect && c.color == PaletteColors(row + 1, 1)[0];
    EXPECT_TRUE(barInFirstColour) << row;
  }
}

TEST_F(Handlers, TheMarginOutlineOnAnEmptyChartClearsItAndStillWritesTheReadOuts) {
  // Legend-only leaves no series, so the margin outline has nothing to draw on.
  PressButton("cmdLegendOnly");
  ASSERT_EQ(Chart().series.Ubound(), 0);
  window->lblMarginTop()->SetCaption("stale");
  window->lblChartHeight()->SetCaption("stale");
  const std::size_t from = Probe().calls.size();
  const int drawings = Probe().Drawings();
  ShowTab(6);
  Click(Control<CheckBox>("chkShowMargins"));
  EXPECT_TRUE(Chart().showMargins);
  EXPECT_EQ(Probe().Drawings(), drawings) << "no frame: the drawing stops for want of series";
  // The whole control, width by height, is cleared in bgcolor by one fill, and nothing else is
  // drawn.
  ASSERT_EQ(Probe().calls.size(), from + 1) << "the legend is wiped by one fill";
  const auto& fill = Probe().calls.back();
  EXPECT_EQ(fill.op, RecordingGraphics::Op::FillRect);
  EXPECT_EQ(fill.color, Chart().bgcolor);
  EXPECT_EQ(fill.w, Chart().Width());
  EXPECT_EQ(fill.h, Chart().Height());
  EXPECT_EQ(window->lblMarginTop()->Caption(), "marginTop: 25");
  EXPECT_EQ(window->lblChartHeight()->Caption(), "chartHeight: " + CStr(Chart().chartHeight));
}

TEST_F(Handlers, TheLegendAndMarginReadOutsNeverDraw) {
  const std::size_t from = Probe().calls.size();
  // Locations 0 and 5 both give an empty location name after the colon.
  for (Integer side : {Integer{0}, Integer{5}}) {
    Chart().legendLocation = side;
    window->showLegendValues();
    EXPECT_EQ(window->lblLegendLocation()->Caption(), "legendLocation: ") << side;
  }
  window->showMarginValues();
  // Neither read-out writer may add a drawing call.
  EXPECT_EQ(Probe().calls.size(), from);
}

}  // namespace
