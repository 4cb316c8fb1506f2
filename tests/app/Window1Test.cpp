// The main window as its layout and control creation build it: 50 controls in creation order
// with their classes, places, tabs, texts, ranges and states; the 38 bindings; the accessors;
// the single instance; and the locks when the window grows.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QMenuBar>
#include <QToolButton>
#include <set>

#include "Window1Fixture.h"
#include "app/MainMenuBar.h"

using namespace zp;
using namespace zp::test;

// The class, where the single-instance accessor of the same name would hide it.
using MainWindow = class zp::Window1;

namespace {

// Each row describes one control of the window's design and is checked by several tests. The rows
// follow creation order, and the accessor test pairs them by index with kAccessors.
struct Placement {
  const char* name;
  const char* className;
  Integer left, top, width, height;
  // This is compared with the string LocksOf builds, so a control locked on its left and bottom
  // edges reads "L--B".
  const char* locks;  // L, T, R, B for the locked edges, '-' for the others
  // Tabs count from 1 here, while the tab panel's value counts from 0: a control with tab 3 shows
  // when the panel's value is 2.
  Integer tab;        // TabPanelIndex: 0 directly on the window
  Integer tabIndex;
};

// In creation order.
const Placement kLayout[] = {
    {"ZT", "Zentaplot", 20, 21, 728, 315, "LTRB", 0, 0},
    {"TabPanel1", "TabPanel", 20, 338, 728, 270, "L-RB", 0, 25},
    {"lblSeries", "Label", 109, 408, 266, 20, "L--B", 2, 0},
    {"sldSeriesCount", "Slider", 109, 429, 266, 26, "L--B", 2, 1},
    {"lblPalette", "Label", 40, 427, 100, 20, "L--B", 3, 0},
    {"cboPalette", "PopupMenu", 40, 451, 191, 28, "L--B", 3, 1},
    {"lblLineChartNodeSize", "Label", 265, 481, 191, 20, "L--B", 3, 2},
    {"sldNodeSize", "Slider", 265, 502, 191, 26, "L--B", 3, 3},
    {"chkRules", "CheckBox", 265, 553, 201, 22, "L--B", 3, 4},
    {"lblShadow", "Label", 265, 427, 100, 20, "L--B", 3, 5},
    {"sldShadow", "Slider", 265, 446, 191, 26, "L--B", 3, 6},
    {"scrSeriesValueLocation", "ScrollBar", 353, 511, 200, 17, "L--B", 5, 0},
    {"chkSeriesValues", "CheckBox", 353, 405, 123, 22, "L--B", 5, 1},
    {"chkLabelSeries", "CheckBox", 76, 405, 123, 22, "L--B", 5, 3},
    {"chkLabelShadow", "CheckBox", 76, 457, 123, 22, "L--B", 5, 4},
    {"chkLabelValues", "CheckBox", 76, 431, 123, 22, "L--B", 5, 5},
    {"chkShowLegend", "CheckBox", 40, 395, 237, 22, "LT--", 7, 0},
    {"lblLabelTextSize", "Label", 143, 460, 241, 20, "LT--", 4, 1},
    {"spnLabelFontSize", "UpDownArrows", 118, 460, 13, 23, "LT--", 4, 2},
    {"spnTitleFontSize", "UpDownArrows", 118, 409, 13, 23, "LT--", 4, 3},
    {"lblMarginTop", "Label", 88, 399, 236, 20, "LT--", 6, 1},
    {"lblMarginLeft", "Label", 439, 402, 185, 20, "LT--", 6, 3},
    {"lblMarginBottom", "Label", 86, 427, 201, 20, "LT--", 6, 4},
    {"lblMarginRight", "Label", 439, 427, 211, 20, "LT--", 6, 5},
    {"lblChartWidth", "Label", 69, 460, 193, 20, "LT--", 6, 6},
    {"spnMarginTop", "UpDownArrows", 69, 399, 14, 23, "LT--", 6, 8},
    {"spnMarginLeft", "UpDownArrows", 420, 399, 14, 23, "LT--", 6, 9},
    {"spnMarginBottom", "UpDownArrows", 69, 427, 14, 23, "LT--", 6, 10},
    {"spnMarginRight", "UpDownArrows", 420, 427, 14, 23, "LT--", 6, 11},
    {"lblChartHeight", "Label", 69, 485, 204, 20, "LT--", 6, 7},
    {"chkShowMargins", "CheckBox", 69, 528, 130, 22, "LT--", 6, 12},
    {"ScrSeriesLabelLocation", "ScrollBar", 355, 465, 200, 17, "L--B", 5, 2},
    {"lblTitleTextSize", "Label", 143, 409, 241, 20, "LT--", 4, 0},
    {"lblValues", "Label", 109, 481, 259, 20, "L--B", 2, 2},
    {"sldValueCount", "Slider", 109, 502, 266, 26, "L--B", 2, 3},
    {"lblLegendNodeSize", "Label", 106, 429, 207, 20, "LT--", 7, 2},
    {"spnLegendNodeSize", "UpDownArrows", 81, 429, 13, 23, "LT--", 7, 3},
    {"lblLegendPadding", "Label", 106, 461, 207, 20, "LT--", 7, 4},
    {"spnLegendPadding", "UpDownArrows", 81, 461, 13, 23, "LT--", 7, 5},
    {"lblLegendLineSpacing", "Label", 106, 496, 207, 20, "LT--", 7, 6},
    {"spnLegendLineSpacing", "UpDownArrows", 81, 496, 13, 23, "LT--", 7, 7},
    {"lblLegendTextSize", "Label", 106, 528, 207, 20, "LT--", 7, 8},
    {"spnLegendTextSize", "UpDownArrows", 81, 528, 13, 23, "LT--", 7, 9},
    {"lblLegendLocation", "Label", 368, 429, 284, 20, "LT--", 7, 10},
    {"spnLegendLocation", "UpDownArrows", 343, 429, 13, 23, "LT--", 7, 11},
    {"lblSeriesLabelLocation", "Label", 353, 439, 202, 20, "LT--", 5, 7},
    {"ChartExamples21", "ChartExamples2.ChartExamples2", 40, 387, 688, 190, "LTRB", 1, 0},
    {"chkLegendBorder", "CheckBox", 343, 495, 137, 22, "LT--", 7, 12},
    {"lbllabelValueLocation", "Label", 76, 491, 209, 20, "LT--", 5, 8},
    {"sldLabelValueLocation", "Slider", 76, 511, 146, 24, "LT--", 5, 9},
};

// Builds the four-character form used in kLayout from the four lock flags, edge by edge in the
// order left, top, right, bottom.
String LocksOf(const RectControl& c) {
  return {c.LockLeft() ? 'L' : '-', c.LockTop() ? 'T' : '-', c.LockRight() ? 'R' : '-', c.LockBottom() ? 'B' : '-'};
}

struct Rect {
  Integer left, top, width, height;
  bool operator==(const Rect&) const = default;
};
// Lets gtest print a mismatch readably, for instance "20,21 728x315" for the chart's design rect.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << r.left << "," << r.top << " " << r.width << "x" << r.height;
}
Rect RectOf(const RectControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

}  // namespace

TEST_F(Window1Test, CreatesItsFiftyControlsInOrderWithTheirClasses) {
  const auto& controls = window->Controls();
  // There are fifty controls, one per layout row, and the count must match before the loop indexes
  // both lists together.
  ASSERT_EQ(controls.size(), std::size(kLayout));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Placement& p = kLayout[i];
    EXPECT_EQ(controls[i]->Name, p.name) << "control " << i + 1;
    EXPECT_EQ(controls[i]->GetClassInfo().Name(), p.className) << p.name;
    // The name registry must answer the same object as the ordered list.
    EXPECT_EQ(window->_ControlByName(p.name), controls[i]) << p.name;
    // Every control carries the smallest 32-bit integer as its Index.
    EXPECT_EQ(controls[i]->Index, -2147483648LL) << p.name;
  }
}

TEST_F(Window1Test, PlacesEachControlOnItsTabAsDesigned) {
  for (const Placement& p : kLayout) {
    auto c = RuntimeCheckCast<RectControl>(window->_ControlByName(p.name));
    ASSERT_NE(c, nullptr) << p.name;
    EXPECT_EQ(RectOf(*c), (Rect{p.left, p.top, p.width, p.height})) << p.name;
    EXPECT_EQ(LocksOf(*c), p.locks) << p.name;
    EXPECT_EQ(c->TabPanelIndex(), p.tab) << p.name;
    // ZT and TabPanel1, the only rows with tab 0, expect no initial parent; every other control
    // names TabPanel1.
    EXPECT_EQ(c->InitialParent(), p.tab == 0 ? "" : "TabPanel1") << p.name;
    EXPECT_EQ(c->TabIndex(), p.tabIndex) << p.name;
    // Visible and Enabled are design flags and stay true for controls on hidden tabs. Whether a
    // control is on screen is IsShown, which the next test checks.
    EXPECT_TRUE(c->Visible() && c->Enabled()) << p.name;
    EXPECT_EQ(c->HelpTag(), "") << p.name;
  }
}

TEST_F(Window1Test, ShowsTheControlsOfTheCurrentTabOnly) {
  Ref<TabPanel> tabs = window->TabPanel1();
  ASSERT_EQ(tabs->TabCount(), 7);
  const char* captions[] = {"Chart Examples", "Series&Values", "Appearance", "Fonts", "Labels", "Margins", "Legend"};
  // The captions are compared as written, including the ampersand in "Series&Values".
  for (Integer t = 0; t < 7; ++t) EXPECT_EQ(tabs->Caption(t), captions[t]);
  // The panel starts on its first tab, value 0, which is tab 1 in kLayout.
  EXPECT_EQ(tabs->Value(), 0);
  EXPECT_FALSE(tabs->SmallTabs());

  for (Integer tab = 1; tab <= 7; ++tab) {
    tabs->SetValue(tab - 1);
    std::size_t shown = 0;
    for (const Placement& p : kLayout) {
      auto c = RuntimeCheckCast<RectControl>(window->_ControlByName(p.name));
      // Controls placed directly on the window (tab 0) show with every tab; all others show only
      // with their own tab.
      const bool expected = p.tab == 0 || p.tab == tab;
      EXPECT_EQ(c->IsShown(), expected) << p.name << " with tab " << tab;
      ASSERT_NE(WidgetOf(*c), nullptr) << p.name;
      // The runtime's IsShown and the native widget's hidden state must agree, so neither can
      // drift from the other.
      EXPECT_EQ(!WidgetOf(*c)->isHidden(), expected) << p.name << " with tab " << tab;
      if (p.tab == tab) ++shown;
    }
    // Each of the seven tabs holds at least one control, so no tab passes with nothing to check.
    EXPECT_GT(shown, 0u) << "tab " << tab;
  }
  EXPECT_TRUE(window->calls.empty());  // the tab panel's change is no setting
}

TEST_F(Window1Test, LabelsAndCheckBoxesShowTheirDesignTexts) {
  struct LabelText {
    const char* name;
    const char* text;
    Color color;
    float size;
    // This is compared with TextUnit.code; only lblChartHeight expects 1.
    std::uint8_t unit;
    // Only lbllabelValueLocation expects a transparent background.
    bool transparent;
  };
  const LabelText labels[] = {
      {"lblSeries", "Series Count:", 0x333333, 14, 0, false},
      {"lblPalette", "Color Palette", 0x333333, 14, 0, false},
      {"lblLineChartNodeSize", "Line Chart :: nodeSize:", 0, 0, 0, false},
      {"lblShadow", "shadowSize:", 0x333333, 14, 0, false},
      {"lblLabelTextSize", "labelTextSize:", 0, 0, 0, false},
      {"lblMarginTop", "marginTop:", 0, 0, 0, false},
      {"lblMarginLeft", "marginLeft:", 0, 0, 0, false},
      {"lblMarginBottom", "marginBottom:", 0, 0, 0, false},
      {"lblMarginRight", "marginRight:", 0, 0, 0, false},
      {"lblChartWidth", "chartWidth:", 0, 0, 0, false},
      {"lblChartHeight", "chartHeight:", 0, 14, 1, false},
      {"lblTitleTextSize", "titleTextSize:", 0, 0, 0, false},
      {"lblValues", "Value Count:", 0x333333, 14, 0, false},
      {"lblLegendNodeSize", "legendNodeSize:", 0, 0, 0, false},
      {"lblLegendPadding", "legendPadding:", 0, 0, 0, false},
      {"lblLegendLineSpacing", "legendLineSpacing:", 0, 0, 0, false},
      {"lblLegendTextSize", "legendTextSize:", 0, 0, 0, false},
      {"lblLegendLocation", "legendLocation:", 0, 0, 0, false},
      {"lblSeriesLabelLocation", "Series Label Loc:", 0, 0, 0, false},
      {"lbllabelValueLocation", "labelValueLocation:", 0, 0, 0, true},
  };
  for (const LabelText& l : labels) {
    auto label = RuntimeCheckCast<Label>(window->_ControlByName(l.name));
    ASSERT_NE(label, nullptr) << l.name;
    EXPECT_EQ(label->Text(), l.text) << l.name;
    EXPECT_EQ(label->TextColor(), l.color) << l.name;
    EXPECT_EQ(label->TextSize(), l.size) << l.name;
    EXPECT_EQ(label->TextUnit.code, l.unit) << l.name;
    EXPECT_EQ(label->Transparent, l.transparent) << l.name;
    // The rest of the text style is the same for all twenty labels of the layout: font "System",
    // alignment 0, and no multi-line, selection, bold or italic.
    EXPECT_EQ(label->TextFont(), "System") << l.name;
    EXPECT_EQ(label->TextAlign(), 0) << l.name;
    EXPECT_FALSE(label->MultiLine() || label->Selectable() || label->Bold() || label->Italic()) << l.name;
  }

  struct BoxText {
    const char* name;
    const char* caption;
    bool checked;
    std::uint8_t unit;
  };
  // These are all eight check boxes of the layout; only chkLabelSeries and chkLabelValues expect
  // unit code 4.
  const BoxText boxes[] = {
      {"chkRules", "Chart Rules", false, 0},      {"chkSeriesValues", "Series Values", false, 0},
      {"chkLabelSeries", "Label Series", true, 4}, {"chkLabelShadow", "Label Shadow", true, 0},
      {"chkLabelValues", "Label Values", true, 4}, {"chkShowLegend", "legendShow", true, 0},
      {"chkShowMargins", "showMargins", false, 0}, {"chkLegendBorder", "legendBorder", true, 0},
  };
  for (const BoxText& b : boxes) {
    auto box = RuntimeCheckCast<CheckBox>(window->_ControlByName(b.name));
    ASSERT_NE(box, nullptr) << b.name;
    EXPECT_EQ(box->Caption(), b.caption) << b.name;
    EXPECT_EQ(box->Value(), b.checked) << b.name;
    // State must agree with Value: Checked for a true value, Unchecked for false.
    EXPECT_EQ(box->State(), b.checked ? CheckBox::Checked : CheckBox::Unchecked) << b.name;
    EXPECT_EQ(box->TextUnit.code, b.unit) << b.name;
    EXPECT_EQ(box->TextSize(), 0.0f) << b.name;
  }
}

TEST_F(Window1Test, SlidersAndScrollBarsTakeTheirRanges) {
  struct Range {
    const char* name;
    Integer minimum, maximum, value, lineStep;
    bool live;
    // Chooses the second check below: a slider's tick style, or the AcceptFocus flag for the two
    // scroll bars.
    Integer tickStyle;  // -1: a scroll bar
  };
  const Range ranges[] = {
      {"sldSeriesCount", 2, 26, 5, 1, false, 0},        {"sldNodeSize", 2, 20, 4, 2, true, 0},
      {"sldShadow", 0, 10, 2, 1, false, 1},             {"scrSeriesValueLocation", 1, 4, 1, 1, false, -1},
      {"ScrSeriesLabelLocation", 1, 4, 1, 1, false, -1}, {"sldValueCount", 2, 26, 5, 1, false, 0},
      {"sldLabelValueLocation", 1, 3, 1, 1, false, 0},
  };
  for (const Range& r : ranges) {
    auto range = RuntimeCheckCast<RangeControl>(window->_ControlByName(r.name));
    ASSERT_NE(range, nullptr) << r.name;
    EXPECT_EQ(range->Minimum(), r.minimum) << r.name;
    EXPECT_EQ(range->Maximum(), r.maximum) << r.name;
    EXPECT_EQ(range->Value(), r.value) << r.name;
    EXPECT_EQ(range->LineStep(), r.lineStep) << r.name;
    // Every range control expects a page step of 20.
    EXPECT_EQ(range->PageStep(), 20) << r.name;
    EXPECT_EQ(range->LiveScroll(), r.live) << r.name;
    if (r.tickStyle >= 0) {
      EXPECT_EQ(RuntimeCheckCast<Slider>(range)->TickStyle(), r.tickStyle) << r.name;
    } else {
      EXPECT_TRUE(RuntimeCheckCast<ScrollBar>(range)->AcceptFocus) << r.name;
    }
    auto* widget = WidgetOf<QAbstractSlider>(*range);
    ASSERT_NE(widget, nullptr) << r.name;
    // The native widget must start at the same value, which shows that the design reached Qt and
    // not only the runtime object.
    EXPECT_EQ(widget->value(), r.value) << r.name;
  }

  // The pop-up's design selection comes while it has no rows; the window's opening fills it.
  Ref<PopupMenu> palette = window->cboPalette();
  EXPECT_EQ(palette->ListCount(), 0);
  EXPECT_EQ(palette->TextSize(), 14.0f);
  // All eleven steppers refuse keyboard focus.
  for (const char* name : {"spnLabelFontSize", "spnTitleFontSize", "spnMarginTop", "spnMarginLeft", "spnMarginBottom",
                           "spnMarginRight", "spnLegendNodeSize", "spnLegendPadding", "spnLegendLineSpacing",
                           "spnLegendTextSize", "spnLegendLocation"}) {
    EXPECT_FALSE(RuntimeCheckCast<UpDownArrows>(window->_ControlByName(name))->AcceptFocus) << name;
  }
}

TEST_F(Window1Test, TheWindowTakesItsOwnDesignAfterItsMenuBar) {
  EXPECT_EQ(window->Width(), 768);
  EXPECT_EQ(window->Height(), 628);
  // The fixture leaves the window's opening out, so the title is still its design text; a full
  // start in StartupTest shows "Zentaplot - v5.4".
  EXPECT_EQ(window->Title(), "Zentaplot - v");
  EXPECT_EQ(window->MinWidth(), 64);
  EXPECT_EQ(window->MinHeight(), 64);
  EXPECT_EQ(window->MaxWidth(), 32000);
  EXPECT_EQ(window->MaxHeight(), 32000);
  EXPECT_TRUE(window->CloseButton());
  EXPECT_TRUE(window->Resizeable());
  EXPECT_FALSE(window->MaximizeButton());
  EXPECT_TRUE(window->MinimizeButton());
  EXPECT_FALSE(window->FullScreenButton);
  EXPECT_FALSE(window->FullScreen());
  EXPECT_TRUE(window->LiveResize);
  // No custom back colour is in use, even though BackColor still reports white, 0xFFFFFF.
  EXPECT_FALSE(window->HasBackColor());
  EXPECT_EQ(window->BackColor(), 0xFFFFFFu);
  EXPECT_TRUE(window->MenuBarVisible());
  // The window shows the shared MainMenuBar, the same one StartupTest finds on the application
  // object.
  EXPECT_EQ(window->MenuBar(), MainMenuBar());
  QWidget* frame = detail::FrameOf(*window);
  ASSERT_NE(frame, nullptr);
  // Menu bars the frame replaced go at the next turn of the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const auto bars = frame->findChildren<QMenuBar*>();
  // Only after the deferred deletions have run does exactly one menu bar remain, and it must be
  // the visible one.
  ASSERT_EQ(bars.size(), 1);
  EXPECT_TRUE(bars.front()->isVisible());
  // The bar has two top-level entries; StartupTest opens the first of them as the File menu.
  EXPECT_EQ(bars.front()->actions().size(), 2);

  EXPECT_EQ(window->nValueMax, 100);
  EXPECT_EQ(window->nValueMin, -100);
}

TEST_F(Window1Test, TheChartOpensBeforeTheWindow) {
  EXPECT_EQ(window->opens, 1);
  // chartWasOpen was read as the window's Open began. A palette list that was already set at that
  // point shows that the chart's Open ran first.
  EXPECT_TRUE(window->chartWasOpen);
  // The chart's start-up line is searched for anywhere in the captured log, not at a fixed
  // position.
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "ZT :: ===== Zentaplot Start ====="), log.lines.end());
  // The chart's own reset has replaced part of its design, as it does at every start.
  EXPECT_EQ(window->ZT()->shadowColor, 0x323232u);
  EXPECT_EQ(window->ZT()->marginTop, 10);
  EXPECT_FALSE(window->ZT()->legendShow);
}

TEST_F(Window1Test, NoHandlerRunsWhileTheDesignsAreApplied) {
  // callsWhenCreated is taken right after control creation, so 0 shows that applying the design's
  // slider values, check states and selection fired no handler.
  EXPECT_EQ(window->callsWhenCreated, 0u);
  // The list is still empty after the window's Open, so nothing later in construction fired a
  // handler either.
  EXPECT_TRUE(window->calls.empty());
}

namespace {

// Sets how the test drives a control's native widget to raise each kind of event.
enum class Act { Move, Click, Choose, Down, Up };

struct Binding {
  const char* handler;
  const char* control;
  Act act;
};

// In binding order.
const Binding kBindings[] = {
    {"sldSeriesCount_ValueChanged", "sldSeriesCount", Act::Move},
    {"cboPalette_Change", "cboPalette", Act::Choose},
    {"sldNodeSize_ValueChanged", "sldNodeSize", Act::Move},
    {"chkRules_Action", "chkRules", Act::Click},
    {"sldShadow_ValueChanged", "sldShadow", Act::Move},
    {"scrSeriesValueLocation_ValueChanged", "scrSeriesValueLocation", Act::Move},
    {"chkSeriesValues_Action", "chkSeriesValues", Act::Click},
    {"chkLabelSeries_Action", "chkLabelSeries", Act::Click},
    {"chkLabelShadow_Action", "chkLabelShadow", Act::Click},
    {"chkLabelValues_Action", "chkLabelValues", Act::Click},
    {"chkShowLegend_Action", "chkShowLegend", Act::Click},
    {"spnLabelFontSize_Down", "spnLabelFontSize", Act::Down},
    {"spnLabelFontSize_Up", "spnLabelFontSize", Act::Up},
    {"spnTitleFontSize_Down", "spnTitleFontSize", Act::Down},
    {"spnTitleFontSize_Up", "spnTitleFontSize", Act::Up},
    {"spnMarginTop_Down", "spnMarginTop", Act::Down},
    {"spnMarginTop_Up", "spnMarginTop", Act::Up},
    {"spnMarginLeft_Down", "spnMarginLeft", Act::Down},
    {"spnMarginLeft_Up", "spnMarginLeft", Act::Up},
    {"spnMarginBottom_Down", "spnMarginBottom", Act::Down},
    {"spnMarginBottom_Up", "spnMarginBottom", Act::Up},
    {"spnMarginRight_Down", "spnMarginRight", Act::Down},
    {"spnMarginRight_Up", "spnMarginRight", Act::Up},
    {"chkShowMargins_Action", "chkShowMargins", Act::Click},
    {"ScrSeriesLabelLocation_ValueChanged", "ScrSeriesLabelLocation", Act::Move},
    {"sldValueCount_ValueChanged", "sldValueCount", Act::Move},
    {"spnLegendNodeSize_Down", "spnLegendNodeSize", Act::Down},
    {"spnLegendNodeSize_Up", "spnLegendNodeSize", Act::Up},
    {"spnLegendPadding_Down", "spnLegendPadding", Act::Down},
    {"spnLegendPadding_Up", "spnLegendPadding", Act::Up},
    {"spnLegendLineSpacing_Down", "spnLegendLineSpacing", Act::Down},
    {"spnLegendLineSpacing_Up", "spnLegendLineSpacing", Act::Up},
    {"spnLegendTextSize_Down", "spnLegendTextSize", Act::Down},
    {"spnLegendTextSize_Up", "spnLegendTextSize", Act::Up},
    {"spnLegendLocation_Down", "spnLegendLocation", Act::Down},
    {"spnLegendLocation_Up", "spnLegendLocation", Act::Up},
    {"chkLegendBorder_Action", "chkLegendBorder", Act::Click},
    {"sldLabelValueLocation_ValueChanged", "sldLabelValueLocation", Act::Move},
};

}  // namespace

TEST_F(Window1Test, EachBindingReachesItsHandlerWithItsControl) {
  // There are thirty-eight bindings, one for each recorder in the fixture.
  ASSERT_EQ(std::size(kBindings), 38u);
  for (const Binding& b : kBindings) {
    auto control = RuntimeCheckCast<RectControl>(window->_ControlByName(b.control));
    ASSERT_NE(control, nullptr) << b.control;
    // TabPanelIndex counts from 1 and the panel's value counts from 0, hence the minus one; for
    // example, spnMarginTop on tab 6 needs value 5.
    window->TabPanel1()->SetValue(control->TabPanelIndex() - 1);  // the user sees the control first
    QWidget* widget = WidgetOf(*control);
    ASSERT_NE(widget, nullptr) << b.control;
    // The list is cleared for each binding so that the comparison below sees only this action's
    // calls.
    window->calls.clear();
    switch (b.act) {
      case Act::Move: {
        auto* slider = qobject_cast<QAbstractSlider*>(widget);
        ASSERT_NE(slider, nullptr) << b.control;
        // The value must really change for the slider to signal. It therefore steps up by one, or
        // down at the maximum; sldShadow at 2 of 0..10 goes to 3.
        slider->setValue(slider->value() < slider->maximum() ? slider->value() + 1 : slider->value() - 1);
        break;
      }
      case Act::Click: {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        ASSERT_NE(button, nullptr) << b.control;
        // Clicking flips the check state either way, so the box's starting value does not matter.
        button->click();
        break;
      }
      case Act::Choose: {
        auto popup = RuntimeCheckCast<PopupMenu>(control);
        // The pop-up has no rows before the window's opening, so two are added to give index 1
        // something to select.
        popup->AddRow("Berry");
        popup->AddRow("Bright");
        // The list is cleared again so that whatever adding rows recorded is not counted against
        // the selection.
        window->calls.clear();
        popup->SetListIndex(1);
        break;
      }
      case Act::Down:
      case Act::Up: {
        // The stepper's arrows are child tool buttons, found by their object names "up" and
        // "down".
        auto* arrow = widget->findChild<QToolButton*>(b.act == Act::Up ? "up" : "down");
        ASSERT_NE(arrow, nullptr) << b.control;
        arrow->click();
        break;
      }
    }
    // Exactly one call is expected: the bound handler, with the control itself as sender. Any
    // extra or missing call fails.
    EXPECT_EQ(window->calls, (std::vector<RecordingWindow1::Call>{{b.handler, control.get()}})) << b.handler;
  }
}

namespace {

struct AccessorCase {
  const char* name;
  // A captureless lambda converts to this plain function pointer, which the table stores for each
  // accessor.
  Ref<Control> (*get)(MainWindow&);
};

// Stringizes the accessor's name and calls the member of the same name, widening its answer to
// Ref<Control>.
#define ZP_ACCESSOR(name) {#name, [](MainWindow& w) -> Ref<Control> { return w.name(); }}
const AccessorCase kAccessors[] = {
    ZP_ACCESSOR(ZT),
    ZP_ACCESSOR(TabPanel1),
    ZP_ACCESSOR(lblSeries),
    ZP_ACCESSOR(sldSeriesCount),
    ZP_ACCESSOR(lblPalette),
    ZP_ACCESSOR(cboPalette),
    ZP_ACCESSOR(lblLineChartNodeSize),
    ZP_ACCESSOR(sldNodeSize),
    ZP_ACCESSOR(chkRules),
    ZP_ACCESSOR(lblShadow),
    ZP_ACCESSOR(sldShadow),
    ZP_ACCESSOR(scrSeriesValueLocation),
    ZP_ACCESSOR(chkSeriesValues),
    ZP_ACCESSOR(chkLabelSeries),
    ZP_ACCESSOR(chkLabelShadow),
    ZP_ACCESSOR(chkLabelValues),
    ZP_ACCESSOR(chkShowLegend),
    ZP_ACCESSOR(lblLabelTextSize),
    ZP_ACCESSOR(spnLabelFontSize),
    ZP_ACCESSOR(spnTitleFontSize),
    ZP_ACCESSOR(lblMarginTop),
    ZP_ACCESSOR(lblMarginLeft),
    ZP_ACCESSOR(lblMarginBottom),
    ZP_ACCESSOR(lblMarginRight),
    ZP_ACCESSOR(lblChartWidth),
    ZP_ACCESSOR(spnMarginTop),
    ZP_ACCESSOR(spnMarginLeft),
    ZP_ACCESSOR(spnMarginBottom),
    ZP_ACCESSOR(spnMarginRight),
    ZP_ACCESSOR(lblChartHeight),
    ZP_ACCESSOR(chkShowMargins),
    ZP_ACCESSOR(ScrSeriesLabelLocation),
    ZP_ACCESSOR(lblTitleTextSize),
    ZP_ACCESSOR(lblValues),
    ZP_ACCESSOR(sldValueCount),
    ZP_ACCESSOR(lblLegendNodeSize),
    ZP_ACCESSOR(spnLegendNodeSize),
    ZP_ACCESSOR(lblLegendPadding),
    ZP_ACCESSOR(spnLegendPadding),
    ZP_ACCESSOR(lblLegendLineSpacing),
    ZP_ACCESSOR(spnLegendLineSpacing),
    ZP_ACCESSOR(lblLegendTextSize),
    ZP_ACCESSOR(spnLegendTextSize),
    ZP_ACCESSOR(lblLegendLocation),
    ZP_ACCESSOR(spnLegendLocation),
    ZP_ACCESSOR(lblSeriesLabelLocation),
    ZP_ACCESSOR(ChartExamples21),
    ZP_ACCESSOR(chkLegendBorder),
    ZP_ACCESSOR(lbllabelValueLocation),
    ZP_ACCESSOR(sldLabelValueLocation),
};
#undef ZP_ACCESSOR

}  // namespace

TEST_F(Window1Test, EachAccessorAnswersTheRegisteredControl) {
  // There is one accessor per layout row, listed in the same order, which the name check below
  // relies on.
  ASSERT_EQ(std::size(kAccessors), std::size(kLayout));
  std::set<const Control*> answered;
  for (std::size_t i = 0; i < std::size(kAccessors); ++i) {
    const AccessorCase& a = kAccessors[i];
    EXPECT_EQ(a.name, String(kLayout[i].name));
    Ref<Control> control = a.get(*window);
    ASSERT_NE(control, nullptr) << a.name;
    // The accessor must answer what the registry holds under that name, compared by identity.
    EXPECT_EQ(control, window->_ControlByName(a.name)) << a.name;
    EXPECT_EQ(control->Name, a.name) << "the control registered as " << a.name << " calls itself otherwise";
    // A family written once can mix its members up: no two accessors may answer one control.
    EXPECT_TRUE(answered.insert(control.get()).second) << a.name << " answers the control of another accessor";
  }
}

TEST_F(Window1Test, AnAccessorLooksItsControlUpAnewOnEveryUse) {
  auto replacement = RuntimeNewObject<Label>();
  // Registering a new control under the name replaces the old one in the registry.
  window->_AddControl("lblPalette", replacement);
  // The accessor answers the replacement, so it keeps no reference from an earlier call.
  EXPECT_EQ(window->lblPalette(), replacement);

  // A control of another class under the name is refused, not reinterpreted.
  window->_AddControl("lblPalette", RuntimeNewObject<Slider>());
  EXPECT_THROW(window->lblPalette(), IllegalCastException);
}

TEST_F(Window1Test, MenuItemAccessorsFindTheItemsOfTheMenuBar) {
  using Get = Ref<MenuItem> (*)(MainWindow&);
  const std::pair<const char*, Get> items[] = {
      {"EditMenu", [](MainWindow& w) { return w.EditMenu(); }},
      {"EditSelectAll", [](MainWindow& w) { return w.EditSelectAll(); }},
      {"EditSeparator2", [](MainWindow& w) { return w.EditSeparator2(); }},
      {"EditClear", [](MainWindow& w) { return w.EditClear(); }},
      {"EditPaste", [](MainWindow& w) { return w.EditPaste(); }},
      {"EditCopy", [](MainWindow& w) { return w.EditCopy(); }},
      {"EditCut", [](MainWindow& w) { return w.EditCut(); }},
      {"EditSeparator1", [](MainWindow& w) { return w.EditSeparator1(); }},
      {"EditUndo", [](MainWindow& w) { return w.EditUndo(); }},
      {"FileMenu", [](MainWindow& w) { return w.FileMenu(); }},
      {"FileQuit", [](MainWindow& w) -> Ref<MenuItem> { return w.FileQuit(); }},
  };
  for (const auto& [name, get] : items) {
    Ref<MenuItem> item = get(*window);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->Name, name);
    // Each accessor answers the very item the shared menu bar finds under that name.
    EXPECT_EQ(item, MainMenuBar()->_Lookup(name)) << name;
  }
  // Quit sits under File, not directly on the bar.
  EXPECT_EQ(window->FileQuit()->Parent(), window->FileMenu().get());
}

TEST_F(Window1Test, TheSingleInstanceIsTheOpenWindow) {
  Ref<class Window1> first = Window1();
  // The accessor answers the window the fixture built instead of making another.
  EXPECT_EQ(first, window);
  EXPECT_EQ(Window1(), first);
  EXPECT_EQ(RuntimeOpenWindows().size(), 1u);
  // The accessor does not open the window a second time: the recorder still counts one Open.
  EXPECT_EQ(window->opens, 1);
}

TEST_F(Window1Test, TheSingleInstanceIsMadeWhenNoneIsOpen) {
  window->Close();
  ASSERT_TRUE(RuntimeOpenWindows().empty());
  Ref<class Window1> made = Window1();
  ASSERT_NE(made, nullptr);
  // The result is a new object, not the closed one, and it is open with its full set of fifty
  // controls.
  EXPECT_NE(made, window);
  EXPECT_TRUE(made->IsOpen());
  EXPECT_EQ(made->Controls().size(), 50u);
  EXPECT_EQ(Window1(), made);
  EXPECT_EQ(RuntimeOpenWindows().size(), 1u);
}

TEST_F(Window1Test, GrowingTheWindowStretchesTheChartAndTheTabPanelsWidth) {
  const std::pair<const char*, Rect> grown[] = {
      {"ZT", {20, 21, 828, 415}},                // locked on all four sides
      {"TabPanel1", {20, 438, 828, 270}},        // keeps its height and its distance to the bottom
      {"ChartExamples21", {40, 487, 788, 190}},  // follows the tab panel on all four sides
      {"lblSeries", {109, 508, 266, 20}},        // left and bottom of the tab panel
      {"lblMarginTop", {88, 499, 236, 20}},      // left and top of the tab panel
  };
  // Both dimensions grow by 100 from 768x628. ZT goes from 728x315 to 828x415, and TabPanel1 moves
  // down from 338 to 438 with its height kept. Controls locked to its top or bottom move by the
  // same 100, for example lblMarginTop from 399 to 499.
  window->SetWidth(868);
  window->SetHeight(728);
  for (const auto& [name, rect] : grown) {
    EXPECT_EQ(RectOf(*RuntimeCheckCast<RectControl>(window->_ControlByName(name))), rect) << name;
  }
  // Inside the container the buttons keep their distances to its left and bottom edges.
  Ref<ChartExamples2> examples = window->ChartExamples21();
  // With the container still 190 high, cmdBar4 stays at 20,154 in the container's coordinates, and
  // cmdPieChart likewise keeps 142,14.
  EXPECT_EQ(RectOf(*examples->cmdBar4()), (Rect{20, 154, 110, 36}));
  EXPECT_EQ(RectOf(*examples->cmdPieChart()), (Rect{142, 14, 110, 36}));

  // Back at the design size, every control returns exactly to its design rect, with no drift left
  // by the round trip.
  window->SetWidth(768);
  window->SetHeight(628);
  for (const Placement& p : kLayout) {
    auto c = RuntimeCheckCast<RectControl>(window->_ControlByName(p.name));
    EXPECT_EQ(RectOf(*c), (Rect{p.left, p.top, p.width, p.height})) << p.name;
  }
}

TEST_F(Window1Test, AUserResizingTheFrameMovesTheControlsToo) {
  QWidget* frame = detail::FrameOf(*window);
  ASSERT_NE(frame, nullptr);
  // The native frame is resized as a user would resize it, by 40 across and 30 down.
  frame->resize(frame->width() + 40, frame->height() + 30);
  // The resize is handled through the event loop, so pending events are processed before the
  // runtime's sizes are read.
  QApplication::processEvents();
  // 808x658 is 768+40 by 628+30. ZT grows the same way, from 728x315 to 768x345, and the tab panel
  // moves down 30, from 338 to 368.
  EXPECT_EQ(window->Width(), 808);
  EXPECT_EQ(window->Height(), 658);
  EXPECT_EQ(RectOf(*window->ZT()), (Rect{20, 21, 768, 345}));
  EXPECT_EQ(RectOf(*window->TabPanel1()), (Rect{20, 368, 768, 270}));
}

TEST_F(Window1Test, TheExampleContainerIsEmbeddedOnTheFirstTab) {
  Ref<ChartExamples2> examples = window->ChartExamples21();
  ASSERT_NE(examples, nullptr);
  // The container has eleven controls of its own, separate from the window's fifty.
  EXPECT_EQ(examples->Controls().size(), 11u);
  EXPECT_TRUE(examples->AcceptTabs);
  EXPECT_FALSE(examples->AcceptFocus);
  EXPECT_TRUE(examples->Transparent);
  EXPECT_FALSE(examples->UseFocusRing);
  EXPECT_TRUE(examples->EraseBackground);
  EXPECT_FALSE(examples->HasBackColor());
  EXPECT_EQ(examples->Host(), window.get());
  // The buttons keep the coordinates of the container's own design.
  EXPECT_EQ(RectOf(*examples->cmdBar1()), (Rect{20, 14, 110, 36}));
  EXPECT_EQ(RectOf(*examples->cmdPrint()), (Rect{399, 110, 110, 36}));
  // The button is shown because tab 1, where the container sits, is the panel's starting tab.
  EXPECT_TRUE(examples->cmdBar1()->IsShown());
}
