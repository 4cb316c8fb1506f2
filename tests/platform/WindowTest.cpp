// Windows: building order, the registry, casts and the open-window lookup, the locks, tabs,
// focus order and containers.
#include <QAbstractSlider>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "WindowFixture.h"
#include "platform/DesignStream.h"

using namespace zp;
using namespace zp::test;
namespace d = zp::design;

namespace {

// Each test closes, through WindowTest's TearDown, every window it opened.
class Windows : public WindowTest {};

// A canvas that notes when it opens, in a list the test shares with the window.
struct OpeningCanvas : Canvas {
  // Points at the window's own event list, so the canvas's opening lands among the window's events
  // in the order they ran; while it is null, nothing is noted.
  std::vector<String>* events = nullptr;
  void Event_Open() override {
    if (events) events->push_back("Open " + Name);
  }
};

template <std::size_t N>
PropertyStream Place(const std::array<std::uint8_t, N>& design) {
  return design;
}

// The control's own Left, Top, Width and Height, converted to int, so they can be compared with a
// widget's geometry.
QRect RectOf(const RectControl& c) {
  return QRect(static_cast<int>(c.Left()), static_cast<int>(c.Top()), static_cast<int>(c.Width()),
               static_cast<int>(c.Height()));
}

}  // namespace

// Constructor runs Layout, then CreateControls, then opens each control in the order it was added,
// and only then the window's own Open. The label notes nothing because it is not an OpeningCanvas.
TEST_F(Windows, BuildsLayoutThenControlsThenOpensControlsBeforeItself) {
  auto w = RuntimeNewObject<TestWindow>();
  w->createControls = [](TestWindow& self) {
    auto a = self.Add<OpeningCanvas>("first");
    a->events = &self.events;
    self.Add<Label>("label");
    auto b = self.Add<OpeningCanvas>("second");
    b->events = &self.events;
  };
  w->Constructor();
  EXPECT_EQ(w->events, (std::vector<String>{"Layout", "CreateControls", "Open first", "Open second", "Open"}));
  EXPECT_TRUE(w->IsOpen());
  QWidget* frame = detail::FrameOf(*w);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
}

TEST_F(Windows, AWindowThatIsNotVisibleDoesNotShow) {
  // Visible set to false during creation keeps the frame hidden until Show is called.
  auto w = Open([](TestWindow& self) { self.SetVisible(false); });
  EXPECT_FALSE(detail::FrameOf(*w)->isVisible());
  w->Show();
  EXPECT_TRUE(detail::FrameOf(*w)->isVisible());
}

TEST_F(Windows, RegistryAnswersControlsByExactNameAndCastsCheckTheClass) {
  auto w = Open([](TestWindow& self) {
    self.Add<Slider>("sldSeriesCount");
    self.Add<Label>("lblSeries");
  });
  Ref<Control> found = w->_ControlByName("sldSeriesCount");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Name, "sldSeriesCount");
  // Look-ups are by exact name: a different case finds nothing.
  EXPECT_EQ(w->_ControlByName("sldseriescount"), nullptr);
  EXPECT_EQ(w->_ControlByName("nothing"), nullptr);
  // Two look-ups answer the same object.
  EXPECT_EQ(RuntimeCheckCast<Slider>(w->_ControlByName("sldSeriesCount")),
            RuntimeCheckCast<Slider>(w->_ControlByName("sldSeriesCount")));
  // A cast to a base class answers the same object; a cast of a null reference answers null
  // instead of throwing.
  EXPECT_EQ(RuntimeCheckCast<RectControl>(found).get(), found.get());
  EXPECT_EQ(RuntimeCheckCast<Slider>(Ref<Control>()), nullptr);
  try {
    RuntimeCheckCast<Slider>(w->_ControlByName("lblSeries"));
    ADD_FAILURE() << "cast of a label to a slider";
  } catch (const IllegalCastException& e) {
    // A cast to an unrelated class throws, and the message names both the object's class and the
    // class asked for.
    EXPECT_EQ(e.Message, "Illegal cast: an object of class Label is not a Slider");
  }
  // Registering a name again replaces the control, which leaves the window.
  auto old = RuntimeCheckCast<Label>(w->_ControlByName("lblSeries"));
  // Registering the name again detaches the old control from the window: it loses its host and its
  // widget, and the count of controls stays at 2.
  w->_AddControl("lblSeries", RuntimeNewObject<Label>());
  EXPECT_NE(w->_ControlByName("lblSeries"), old);
  EXPECT_EQ(old->Host(), nullptr);
  EXPECT_FALSE(old->HasWidget());
  EXPECT_EQ(w->Controls().size(), 2u);
  EXPECT_THROW(w->_AddControl("x", nullptr), NilObjectException);
}

// Windows are found by their full class name from StaticClassInfo, already while CreateControls
// runs, and no longer once Close has run; the base class's name finds nothing.
TEST_F(Windows, TheOpenWindowIsFoundByItsClassNameUntilItCloses) {
  EXPECT_EQ(RuntimeGetImplicitWindow("TestWindow.TestWindow"), nullptr);
  Ref<Window> seenWhileBuilding;
  auto w = Open([&](TestWindow&) { seenWhileBuilding = RuntimeGetImplicitWindow("TestWindow.TestWindow"); });
  EXPECT_EQ(seenWhileBuilding, w);
  EXPECT_EQ(RuntimeGetImplicitWindow("TestWindow.TestWindow"), w);
  EXPECT_EQ(RuntimeGetImplicitWindow("Window"), nullptr);
  w->Close();
  EXPECT_FALSE(w->IsOpen());
  EXPECT_EQ(RuntimeGetImplicitWindow("TestWindow.TestWindow"), nullptr);
}

// An exception thrown in CreateControls leaves Constructor, so no Open event runs and the window
// is never listed as open.
TEST_F(Windows, AWindowThatFailsToBuildIsNotLeftOpen) {
  auto w = RuntimeNewObject<TestWindow>();
  w->createControls = [](TestWindow& self) {
    self.Add<Label>("a");
    throw NilObjectException("Nil object");
  };
  EXPECT_THROW(w->Constructor(), NilObjectException);
  EXPECT_EQ(w->events, (std::vector<String>{"Layout", "CreateControls"}));
  EXPECT_EQ(RuntimeGetImplicitWindow("TestWindow.TestWindow"), nullptr);
  // Controls made before the throw stay registered.
  EXPECT_NE(w->_ControlByName("a"), nullptr);  // what was made before the failure stays
}

// Exceptions thrown by Open handlers are caught one by one: each is logged and shown in a message
// box, the control's before the window's, and the frame is still shown.
TEST_F(Windows, OpenHandlersThatRaiseAreReportedAndTheWindowStillOpens) {
  LogCapture log;
  MsgBoxCapture boxes;
  auto w = RuntimeNewObject<TestWindow>();
  w->createControls = [](TestWindow& self) {
    auto c = self.Add<Canvas>("ZT");
    c->Open.Add([] { throw NilObjectException("Nil object"); });
  };
  w->Open.Add([] { throw IOException("file"); });
  w->Constructor();
  EXPECT_TRUE(detail::FrameOf(*w)->isVisible());
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("NilObjectException"), String::npos);
  EXPECT_NE(log.lines[1].find("IOException"), String::npos);
  EXPECT_EQ(boxes.texts.size(), 2u);
}

TEST_F(Windows, ContentSizeIsTheWindowsSizeBelowItsMenuBar) {
  auto w = Open([](TestWindow&) {}, 768, 628);
  QWidget* content = detail::ContentOf(*w);
  ASSERT_NE(content, nullptr);
  // The content area has exactly the size the layout set; the frame around it holds the menu bar
  // as well.
  EXPECT_EQ(content->size(), QSize(768, 628));
  w->SetTop(50);
  w->SetLeft(50);
  w->SetHeight(w->Height() + 10);
  // The title starts as "Untitled" here, so appending gives "Untitled5.4".
  w->SetTitle(w->Title() + "5.4");
  EXPECT_EQ(content->size(), QSize(768, 638));
  EXPECT_EQ(detail::FrameOf(*w)->pos(), QPoint(50, 50));
  EXPECT_EQ(detail::FrameOf(*w)->windowTitle(), "Untitled5.4");
}

TEST_F(Windows, LocksKeepDistancesToTheParentsEdges) {
  struct Case {
    const char* what;
    bool left, top, right, bottom;
    QRect after;  // a 100 x 50 control at 20, 30 in a 400 x 300 window grown to 500 x 360
  };
  // Each lock keeps one distance fixed as the window grows by 100 by 60: locked right, the control
  // moves from 20 to 120; locked bottom, from 30 to 90; locked on both opposite sides, it
  // stretches, from 100 to 200 wide and from 50 to 110 high.
  const Case cases[] = {
      {"no locks", false, false, false, false, QRect(20, 30, 100, 50)},
      {"left and top", true, true, false, false, QRect(20, 30, 100, 50)},
      {"right", false, false, true, false, QRect(120, 30, 100, 50)},
      {"bottom", false, false, false, true, QRect(20, 90, 100, 50)},
      {"left and right stretch", true, false, true, false, QRect(20, 30, 200, 50)},
      {"all four stretch", true, true, true, true, QRect(20, 30, 200, 110)},
      {"left, right and bottom", true, false, true, true, QRect(20, 90, 200, 50)},
  };
  for (const Case& c : cases) {
    Ref<Label> label;
    auto w = Open([&](TestWindow& self) {
      label =
          self.Add<Label>("lbl", d::Stream(d::Int("Left", 20), d::Int("Top", 30), d::Int("Width", 100),
                                           d::Int("Height", 50), d::Bool("LockLeft", c.left), d::Bool("LockTop", c.top),
                                           d::Bool("LockRight", c.right), d::Bool("LockBottom", c.bottom)));
    });
    w->SetWidth(500);
    w->SetHeight(360);
    EXPECT_EQ(RectOf(*label), c.after) << c.what;
    EXPECT_EQ(WidgetOf(*label)->geometry(), c.after) << c.what;
    // Shrinking below the control's size and growing back returns it exactly.
    w->SetWidth(50);
    w->SetHeight(20);
    EXPECT_GE(label->Width(), 0) << c.what;
    w->SetWidth(400);
    w->SetHeight(300);
    EXPECT_EQ(RectOf(*label), QRect(20, 30, 100, 50)) << c.what;
    // Closes this case's window before the next case, so each case starts with no window open.
    TearDown();
  }
}

TEST_F(Windows, AUserResizingTheWindowMovesTheLockedControls) {
  Ref<Canvas> chart;
  auto w = Open(
      [&](TestWindow& self) {
        chart =
            self.Add<Canvas>("ZT", d::Stream(d::Int("Left", 20), d::Int("Top", 21), d::Int("Width", 728),
                                             d::Int("Height", 315), d::Bool("LockLeft", true), d::Bool("LockTop", true),
                                             d::Bool("LockRight", true), d::Bool("LockBottom", true)));
      },
      768, 628);
  QWidget* frame = detail::FrameOf(*w);
  // The user's resize goes through the frame, and the window reads its new size after the events
  // are processed: 768 + 32 = 800 and 628 + 40 = 668, and the chart, locked on all four sides,
  // grows to 728 + 32 = 760 by 315 + 40 = 355.
  frame->resize(frame->width() + 32, frame->height() + 40);
  QApplication::processEvents();
  EXPECT_EQ(w->Width(), 800);
  EXPECT_EQ(w->Height(), 668);
  EXPECT_EQ(RectOf(*chart), QRect(20, 21, 760, 355));
}

TEST_F(Windows, ControlsOnTabsUseWindowCoordinatesAndShowWithTheirTab) {
  // The panel is locked left, right and bottom but not top. TabPanelIndex counts tabs from 1,
  // while the panel's Value counts from 0.
  constexpr auto panelDesign =
      d::Stream(d::Int("Left", 20), d::Int("Top", 338), d::Int("Width", 728), d::Int("Height", 270),
                d::Bool("LockLeft", true), d::Bool("LockRight", true), d::Bool("LockBottom", true),
                d::Text("TabDefinition", "Chart Examples\nSeries&Values\nAppearance"), d::Int("Value", 0));
  constexpr auto onSecondTab = d::Stream(d::Int("Left", 109), d::Int("Top", 429), d::Int("Width", 266),
                                         d::Int("Height", 26), d::Bool("LockLeft", true), d::Bool("LockBottom", true),
                                         d::Int("TabPanelIndex", 2), d::Text("InitialParent", "TabPanel1"));
  constexpr auto onFirstTab = d::Stream(d::Int("Left", 40), d::Int("Top", 387), d::Int("Width", 100),
                                        d::Int("Height", 20), d::Bool("LockLeft", true), d::Bool("LockTop", true),
                                        d::Int("TabPanelIndex", 1), d::Text("InitialParent", "TabPanel1"));
  Ref<TabPanel> panel;
  Ref<Slider> slider;
  Ref<Label> label;
  auto w = Open(
      [&](TestWindow& self) {
        panel = self.Add<TabPanel>("TabPanel1", panelDesign);
        slider = self.Add<Slider>("sldSeriesCount", onSecondTab);
        label = self.Add<Label>("lblFirst", onFirstTab);
      },
      768, 628);
  // The slider's parent control is the panel, yet its widget sits on the window's content in
  // window coordinates.
  EXPECT_EQ(slider->ParentControl(), panel.get());
  EXPECT_EQ(WidgetOf(*slider)->parentWidget(), detail::ContentOf(*w));
  EXPECT_EQ(WidgetOf(*slider)->geometry(), QRect(109, 429, 266, 26));
  EXPECT_FALSE(slider->IsShown());
  EXPECT_TRUE(label->IsShown());
  EXPECT_TRUE(WidgetOf(*label)->isVisible());
  EXPECT_FALSE(WidgetOf(*slider)->isVisible());

  // The tab is picked on the toolkit widget itself, so the panel's Value and the shown controls
  // must follow that widget.
  WidgetOf<QTabWidget>(*panel)->setCurrentIndex(1);  // the user picks the second tab
  EXPECT_EQ(panel->Value(), 1);
  EXPECT_TRUE(WidgetOf(*slider)->isVisible());
  EXPECT_FALSE(WidgetOf(*label)->isVisible());

  // Hiding or disabling the panel hides or disables what sits on it.
  panel->SetEnabled(false);
  EXPECT_FALSE(WidgetOf(*slider)->isEnabled());
  panel->SetEnabled(true);
  panel->SetVisible(false);
  EXPECT_FALSE(WidgetOf(*slider)->isVisible());
  panel->SetVisible(true);

  // The window grows by 10: the panel (not locked to the top) moves down, and so does what sits
  // on it, whichever of its edges it is locked to.
  w->SetHeight(638);
  EXPECT_EQ(RectOf(*panel), QRect(20, 348, 728, 270));
  EXPECT_EQ(RectOf(*slider), QRect(109, 439, 266, 26));
  EXPECT_EQ(RectOf(*label), QRect(40, 397, 100, 20));
  // Wider: the panel stretches; its controls locked left only stay.
  w->SetWidth(868);
  EXPECT_EQ(panel->Width(), 828);
  EXPECT_EQ(slider->Left(), 109);
}

TEST_F(Windows, AControlWhoseParentComesLaterSitsInItOnceItIsRegistered) {
  Ref<Label> label;
  Ref<Canvas> parent;
  Open([&](TestWindow& self) {
    // The label names a parent that does not exist yet, so it has none until "box" is registered.
    label = self.Add<Label>("lbl",
                            d::Stream(d::Int("Left", 10), d::Bool("LockRight", true), d::Text("InitialParent", "box")));
    EXPECT_EQ(label->ParentControl(), nullptr);
    parent = self.Add<Canvas>("box", d::Stream(d::Int("Width", 200)));
  });
  EXPECT_EQ(label->ParentControl(), parent.get());
  // From its parent's registration on, it follows the parent, design values included: the
  // parent grew from 100 to 200, then to 250, and the label keeps its distance to the right edge.
  EXPECT_EQ(label->Left(), 110);
  parent->SetWidth(250);
  EXPECT_EQ(label->Left(), 160);
  // A parent chain that loops is no parent at all.
  parent->SetInitialParent("lbl");
  EXPECT_EQ(parent->ParentControl(), nullptr);
  label->SetInitialParent("lbl");
  EXPECT_EQ(label->ParentControl(), nullptr);
}

// Focus goes by TabIndex among siblings (a at 0, tabs at 1, c at 2), and the tab panel's own
// controls follow it before c, again by TabIndex (inner1 at 4, inner2 at 5).
TEST_F(Windows, KeyboardFocusFollowsTabIndexWithinEachParent) {
  auto w = Open([](TestWindow& self) {
    self.Add<PushButton>("c", d::Stream(d::Int("TabIndex", 2)));
    self.Add<PushButton>("a", d::Stream(d::Int("TabIndex", 0)));
    self.Add<TabPanel>("tabs", d::Stream(d::Int("TabIndex", 1), d::Text("TabDefinition", "one")));
    self.Add<PushButton>(
        "inner2", d::Stream(d::Int("TabIndex", 5), d::Text("InitialParent", "tabs"), d::Int("TabPanelIndex", 1)));
    self.Add<PushButton>(
        "inner1", d::Stream(d::Int("TabIndex", 4), d::Text("InitialParent", "tabs"), d::Int("TabPanelIndex", 1)));
  });
  std::vector<String> order;
  QWidget* start = WidgetOf(*RuntimeCheckCast<RectControl>(w->_ControlByName("a")));
  QWidget* widget = start;
  do {
    // Widgets in the chain that belong to no control add no name.
    for (const Ref<Control>& c : w->Controls()) {
      if (WidgetOf(*RuntimeCheckCast<RectControl>(c)) == widget) order.push_back(c->Name);
    }
    widget = widget->nextInFocusChain();
  } while (widget != start && order.size() < 10);
  EXPECT_EQ(order, (std::vector<String>{"a", "tabs", "inner1", "inner2", "c"}));
}

namespace {

// The name of the control whose widget has the keyboard focus.
String FocusedName(const Window& w) {
  // Compares each control's widget with the toolkit's focus widget; "(none)" when no control holds
  // the focus.
  for (const Ref<Control>& c : w.Controls()) {
    if (detail::WidgetOf(*RuntimeCheckCast<RectControl>(c)) == QApplication::focusWidget()) return c->Name;
  }
  return "(none)";
}

// The names the focus visits while Tab is pressed, from the focused control until it comes back.
std::vector<String> TabRound(const Window& w) {
  std::vector<String> visited{FocusedName(w)};
  // At most 16 presses, so a round that never returns to its start still ends.
  for (int press = 0; press < 16; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (FocusedName(w) == visited.front()) break;
    visited.push_back(FocusedName(w));
  }
  return visited;
}

}  // namespace

TEST_F(Windows, TabSkipsControlsThatTakeNoFocusAndKeepsTheTabOrderOfTheOthers) {
  // Created out of tab order, with a label, an arrow pair and a scroll bar that takes no focus
  // between the buttons: controls that take no focus must not break the order of those that do.
  auto w = Open([](TestWindow& self) {
    // Created out of TabIndex order, with the label, the arrows and the scroll bar taking no
    // focus.
    self.Add<PushButton>("third", d::Stream(d::Int("TabIndex", 5), d::Int("Top", 150)));
    self.Add<Label>("caption", d::Stream(d::Int("TabIndex", 0), d::Int("Top", 0)));
    self.Add<PushButton>("second", d::Stream(d::Int("TabIndex", 3), d::Int("Top", 100)));
    self.Add<UpDownArrows>("arrows", d::Stream(d::Int("TabIndex", 2), d::Int("Left", 200)));
    self.Add<PushButton>("first", d::Stream(d::Int("TabIndex", 1), d::Int("Top", 50)));
    self.Add<ScrollBar>("scroll", d::Stream(d::Int("TabIndex", 4), d::Int("Left", 200), d::Int("Top", 100),
                                            d::Bool("AcceptFocus", false)));
  });
  QWidget* frame = detail::FrameOf(*w);
  frame->activateWindow();
  // Keyboard focus needs an active window, which some platforms never give; the test is skipped
  // there rather than failing.
  if (!QTest::qWaitForWindowActive(frame)) GTEST_SKIP() << "no active window on this platform";
  WidgetOf(*RuntimeCheckCast<RectControl>(w->_ControlByName("first")))->setFocus();
  EXPECT_EQ(TabRound(*w), (std::vector<String>{"first", "second", "third"}));

  // A control that starts taking focus joins the round in its own place of the order.
  _SetProperties(w->_ControlByName("scroll"), d::Stream(d::Bool("AcceptFocus", true)));
  EXPECT_EQ(TabRound(*w), (std::vector<String>{"first", "second", "scroll", "third"}));
}

namespace {

// A container like the example panel: its own design, and one button locked left and bottom.
class Panel : public ContainerControl {
 public:
  // Points at the window's event list, so the container's opening is noted among the window's
  // events.
  std::vector<String>* events = nullptr;
  Ref<PushButton> button;
  void Event_Layout() override {
    // The container's own design: 542 by 190 at 0, 0.
    _SetProperties(*this, d::Stream(d::Int("Width", 542), d::Int("Height", 190), d::Int("Left", 0), d::Int("Top", 0),
                                    d::Bool("HasBackColor", false)));
  }
  void Event_CreateControls() override {
    _AddControl("cmdBar4", RuntimeNewObject<PushButton>());
    button = RuntimeCheckCast<PushButton>(_ControlByName("cmdBar4"));
    // Locked left and bottom, the button ends at 154 + 36 = 190, the container's design height.
    _SetProperties(
        button, d::Stream(d::Int("Left", 20), d::Int("Top", 154), d::Int("Width", 110), d::Int("Height", 36),
                          d::Bool("LockLeft", true), d::Bool("LockBottom", true), d::Text("Caption", "Bar Chart 4")));
  }
  void Event_Open() override {
    if (events) events->push_back("Open panel");
  }
  static const ClassInfo& StaticClassInfo() {
    static const ClassInfo info("Panel.Panel", &ContainerControl::StaticClassInfo(), {});
    return info;
  }
  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
};

}  // namespace

// The container is built on its own before it joins the window; its controls get widgets only once
// it is placed, and it opens before the window does.
TEST_F(Windows, AContainerBringsItsControlsAndFollowsItsTab) {
  Ref<Panel> panel;
  Ref<TabPanel> tabs;
  auto w = RuntimeNewObject<TestWindow>();
  w->layout = [](TestWindow& self) {
    self.SetWidth(768);
    self.SetHeight(628);
  };
  w->createControls = [&](TestWindow& self) {
    tabs = self.Add<TabPanel>(
        "TabPanel1", d::Stream(d::Int("Left", 20), d::Int("Top", 338), d::Int("Width", 728), d::Int("Height", 270),
                               d::Bool("LockLeft", true), d::Bool("LockRight", true), d::Bool("LockBottom", true),
                               d::Text("TabDefinition", "Chart Examples\nOther")));
    auto made = RuntimeNewObject<Panel>();
    made->events = &self.events;
    made->Constructor();
    EXPECT_FALSE(made->button->HasWidget());  // a plain object until placed in a window
    self._AddControl("ChartExamples21", made);
    panel = RuntimeCheckCast<Panel>(self._ControlByName("ChartExamples21"));
    // Placed on the first tab at 688 by 190, wider than its design of 542 but just as high, so the
    // button keeps its place in container coordinates.
    _SetProperties(panel, d::Stream(d::Int("Height", 190), d::Text("InitialParent", "TabPanel1"), d::Int("Left", 40),
                                    d::Bool("LockBottom", true), d::Bool("LockLeft", true), d::Bool("LockRight", true),
                                    d::Bool("LockTop", true), d::Int("TabPanelIndex", 1), d::Int("Top", 387),
                                    d::Int("Width", 688)));
  };
  w->Constructor();
  EXPECT_EQ(w->events, (std::vector<String>{"Layout", "CreateControls", "Open panel", "Open"}));
  ASSERT_TRUE(panel->button->HasWidget());
  QWidget* button = WidgetOf(*panel->button);
  EXPECT_EQ(button->parentWidget(), WidgetOf(*panel));
  EXPECT_EQ(WidgetOf(*panel)->geometry(), QRect(40, 387, 688, 190));
  // Button coordinates are the container's; locked left and bottom, it keeps its place in the
  // wider container and ends at its bottom edge.
  EXPECT_EQ(button->geometry(), QRect(20, 154, 110, 36));
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(qobject_cast<QPushButton*>(button)->text(), "Bar Chart 4");

  // Picking the second tab hides the container, which sits on the first.
  tabs->SetValue(1);
  EXPECT_FALSE(WidgetOf(*panel)->isVisible());
  tabs->SetValue(0);
  EXPECT_TRUE(WidgetOf(*panel)->isVisible());

  // The window grows: the container (all four locks) stretches with the panel's width, and its
  // button keeps its distances to the container's left and bottom edges.
  w->SetWidth(868);
  w->SetHeight(668);
  EXPECT_EQ(RectOf(*panel), QRect(40, 427, 788, 190));
  EXPECT_EQ(RectOf(*panel->button), QRect(20, 154, 110, 36));
}

// Close lets the widgets go, but each control keeps working as a plain object and keeps its
// properties.
TEST_F(Windows, ClosingLetsTheWidgetsGoAndTheControlsStay) {
  Ref<Label> label;
  auto w = Open([&](TestWindow& self) { label = self.Add<Label>("lbl"); });
  ASSERT_TRUE(label->HasWidget());
  w->Close();
  EXPECT_FALSE(label->HasWidget());
  label->SetText("still works");
  EXPECT_EQ(label->Text(), "still works");
  w->Close();  // closing twice does nothing
}

TEST_F(Windows, TheFrameFollowsTheWindowsDesign) {
  auto w = Open([](TestWindow& self) {
    // The design's size limits, title, buttons and background color carry over to the frame and
    // the content.
    _SetProperties(self, d::Stream(d::Int("MinWidth", 200), d::Int("MinHeight", 100), d::Text("Title", "Zentaplot - v"),
                                   d::Bool("MaximizeButton", false), d::Bool("MinimizeButton", true),
                                   d::Bool("HasBackColor", true), d::Rgb("BackColor", 0x123456)));
  });
  QWidget* frame = detail::FrameOf(*w);
  EXPECT_EQ(frame->windowTitle(), "Zentaplot - v");
  EXPECT_EQ(frame->minimumSize(), QSize(200, 100));
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
  // The close button is there though the design never asked for it.
  EXPECT_TRUE(frame->windowFlags() & Qt::WindowCloseButtonHint);
  QWidget* content = detail::ContentOf(*w);
  EXPECT_TRUE(content->autoFillBackground());
  EXPECT_EQ(content->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
  // Not resizable, the frame's minimum and maximum equal its current size, the fixture's 400 by
  // 300.
  w->SetResizeable(false);
  EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
  EXPECT_EQ(frame->size(), QSize(400, 300));
}

TEST_F(Windows, AHandlerMayCloseItsWindowOrReplaceItsOwnControl) {
  Ref<PushButton> closer, replaced;
  auto w = Open([&](TestWindow& self) {
    closer = self.Add<PushButton>("close");
    replaced = self.Add<PushButton>("replace");
  });
  int replacedCalls = 0;
  RuntimeAddEventHandler(replaced->Action, [&](PushButton&) {
    ++replacedCalls;
    // The handler replaces the very button that was clicked, so the old button loses its widget
    // while its click is still being handled.
    w->_AddControl("replace", RuntimeNewObject<PushButton>());
  });
  RuntimeAddEventHandler(closer->Action, [&](PushButton&) { w->Close(); });
  // A QPointer turns null once the widget is deleted, which shows when the old button's widget is
  // really gone.
  QPointer<QWidget> replacedWidget = WidgetOf(*replaced);
  QTest::mouseClick(replacedWidget, Qt::LeftButton);
  EXPECT_EQ(replacedCalls, 1);
  EXPECT_FALSE(replaced->HasWidget());
  QTest::mouseClick(WidgetOf(*closer), Qt::LeftButton);
  EXPECT_FALSE(w->IsOpen());
  // Runs the pending deferred deletions; only after them is the replaced button's widget checked
  // to be gone.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(replacedWidget.isNull());
  // Afterwards the deferred deletions run again, so nothing the window made outlives the test.
  w.reset();  // the window, its controls and their widgets go
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
