// Keyboard focus in the opened main window, moved the way a user moves it: with the Tab key.
// On each tab of the panel, Tab leaves the tab bar for the tab's focusable controls in their
// tab order and then comes back to the tab bar; Shift+Tab walks the same round backwards.
#include <QKeySequence>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "DemoWindow.h"
#include "platform/Text.h"
#include "platform/detail/WindowNative.h"

using namespace zp;
using namespace zp::test;

namespace {

class KeyboardFocus : public DemoWindowTest {
 protected:
  void SetUp() override {
    DemoWindowTest::SetUp();
    QWidget* frame = detail::FrameOf(*window);
    ASSERT_NE(frame, nullptr);
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame)) GTEST_SKIP() << "no active window on this platform";
  }

  QTabBar& TabBar() {
    auto* bar = WidgetOf<QTabWidget>(*window->TabPanel1())->tabBar();
    EXPECT_NE(bar, nullptr);
    return *bar;
  }

  // The user clicks a tab's caption (tabs counted from 1), then the keyboard starts at the
  // tab bar.
  void ChooseTab(int tab) {
    QTabBar& bar = TabBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(tab - 1).center());
    bar.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }

  // The control whose widget has the keyboard focus: the window's own or one of the example
  // container's; the tab panel when the focus is on its tab bar.
  String Focused() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return "(none)";
    if (focus == &TabBar()) return window->TabPanel1()->Name;
    std::vector<Ref<Control>> controls = window->Controls();
    const std::vector<Ref<Control>>& inner = Deref(window->ChartExamples21()).Controls();
    controls.insert(controls.end(), inner.begin(), inner.end());
    for (const Ref<Control>& c : controls) {
      auto* rc = dynamic_cast<RectControl*>(c.get());
      if (rc != nullptr && detail::WidgetOf(*rc) == focus) return c->Name;
    }
    return String("(a widget of no control: ") + focus->metaObject()->className() + ")";
  }

  // Presses the key until the focus is back on the tab bar (at most a round of every control)
  // and answers the controls it visited on the way.
  std::vector<String> Round(Qt::KeyboardModifiers modifiers) {
    std::vector<String> visited;
    const String start = Focused();
    for (int press = 0; press < 64; ++press) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : detail::FrameOf(*window), Qt::Key_Tab, modifiers);
      const String now = Focused();
      if (now == start) break;
      visited.push_back(now);
    }
    return visited;
  }
};

TEST_F(KeyboardFocus, TabVisitsTheFocusableControlsOfEachTabInTheirTabOrder) {
  struct Case {
    int tab;
    const char* caption;
    std::vector<String> order;
  };
  // Labels, up/down arrows, the chart and the example container take no focus; "Copy Chart"
  // is disabled. Everything else comes in the order of its TabIndex.
  const Case cases[] = {
      {1,
       "Chart Examples",
       {"cmdBar1", "cmdBar2", "cmdBar3", "cmdPieChart", "cmdLegendOnly", "cmdSave", "cmdPrint", "cmdStackedBar",
        "cmdLine1", "cmdBar4"}},
      {2, "Series&Values", {"sldSeriesCount", "sldValueCount"}},
      {3, "Appearance", {"cboPalette", "sldNodeSize", "chkRules", "sldShadow"}},
      {4, "Fonts", {}},
      {5,
       "Labels",
       {"scrSeriesValueLocation", "chkSeriesValues", "ScrSeriesLabelLocation", "chkLabelSeries", "chkLabelShadow",
        "chkLabelValues", "sldLabelValueLocation"}},
      {6, "Margins", {"chkShowMargins"}},
      {7, "Legend", {"chkShowLegend", "chkLegendBorder"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ChooseTab(c.tab);
    ASSERT_EQ(window->TabPanel1()->Value(), c.tab - 1);
    ASSERT_EQ(Focused(), "TabPanel1");
    EXPECT_EQ(Round(Qt::NoModifier), c.order);
    EXPECT_EQ(Focused(), "TabPanel1");
    EXPECT_EQ(Round(Qt::ShiftModifier), std::vector<String>(c.order.rbegin(), c.order.rend()));
  }
}

TEST_F(KeyboardFocus, TabThenRightOnSeriesAndValuesMovesTheSeriesCount) {
  Slider& series = Deref(window->sldSeriesCount());
  Slider& values = Deref(window->sldValueCount());
  const Integer seriesBefore = series.Value();
  const Integer valuesBefore = values.Value();
  ChooseTab(2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(series.Value(), seriesBefore + 1);
  EXPECT_EQ(values.Value(), valuesBefore);
  EXPECT_EQ(window->lblSeries()->Caption(), "Series Count: " + CStr(seriesBefore + 1));
}

// Where Qt's own scroll bar, set up as this one is, goes on the key: the platform's behaviour.
int QtScrollBarAfter(const QAbstractSlider& like, Qt::Key key) {
  QScrollBar reference(like.orientation());
  reference.setLayoutDirection(like.layoutDirection());
  reference.setRange(like.minimum(), like.maximum());
  reference.setSingleStep(like.singleStep());
  reference.setPageStep(like.pageStep());
  reference.setValue(like.value());
  QTest::keyClick(&reference, key);
  return reference.value();
}

TEST_F(KeyboardFocus, OnTheLabelsTabTheArrowKeysMoveEachScrollBarTheWayTheyPoint) {
  struct Case {
    const char* name;
    int tabs;  // Tab presses from the tab bar to the scroll bar
    std::function<ScrollBar&()> control;
    std::function<Integer()> effect;  // what its handler set from its value
  };
  const Case cases[] = {
      {"scrSeriesValueLocation", 1, [&]() -> ScrollBar& { return Deref(window->scrSeriesValueLocation()); },
       [&] { return Chart().seriesValueLocation; }},
      {"ScrSeriesLabelLocation", 3, [&]() -> ScrollBar& { return Deref(window->ScrSeriesLabelLocation()); },
       [&] { return Chart().labelSeriesLocation; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooseTab(5);
    for (int i = 0; i < c.tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), c.name);
    ScrollBar& bar = c.control();
    auto* widget = WidgetOf<QAbstractSlider>(bar);
    ASSERT_EQ(widget->orientation(), Qt::Horizontal);
    ASSERT_EQ(bar.Value(), bar.Minimum()) << "as laid out";
    // From the minimum: Right to the maximum and past it, then Left back past the minimum.
    const std::pair<Qt::Key, Integer> steps[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Left, 2},
                                                 {Qt::Key_Right, 3}, {Qt::Key_Right, 4}, {Qt::Key_Right, 4},
                                                 {Qt::Key_Left, 3},  {Qt::Key_Left, 2},  {Qt::Key_Left, 1},
                                                 {Qt::Key_Left, 1}};
    for (auto [key, value] : steps) {
      QTest::keyClick(QApplication::focusWidget(), key);
      ASSERT_EQ(bar.Value(), value) << (key == Qt::Key_Right ? "Right" : "Left");
      EXPECT_EQ(c.effect(), value);
    }
    // The other keys move it as Qt's own scroll bar moves.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Up, Qt::Key_Home, Qt::Key_Down}) {
      const int expected = QtScrollBarAfter(*widget, key);
      QTest::keyClick(QApplication::focusWidget(), key);
      EXPECT_EQ(bar.Value(), expected) << QKeySequence(key).toString().toStdString();
      EXPECT_EQ(c.effect(), expected);
    }
    EXPECT_EQ(Focused(), c.name);
  }
  EXPECT_EQ(window->lblSeriesLabelLocation()->Caption(),
            "Series Label Loc: " + Str(Deref(window->ScrSeriesLabelLocation()).Value()));
}

}  // namespace
