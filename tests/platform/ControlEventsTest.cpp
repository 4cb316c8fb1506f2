// Controls take their design values without any handler hearing of it; afterwards the user's
// actions reach the bound handlers, and what escapes a handler goes to the runtime's report.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "WindowFixture.h"
#include "platform/DesignStream.h"
#include "platform/detail/CanvasBacking.h"

using namespace zp;
using namespace zp::test;
namespace d = zp::design;

namespace {

// Counts the calls of a handler and remembers the sender.
template <class C>
struct Recorder {
  int calls = 0;
  C* sender = nullptr;
  // The lambda captures this, so the Recorder must outlive every call the handler can still
  // receive; each test keeps its Recorders alive until the window that binds them is closed or
  // torn down.
  std::function<void(C&)> Delegate() {
    return [this](C& c) {
      ++calls;
      sender = &c;
    };
  }
};

// Adds nothing to WindowTest, so these tests share its Open, WidgetOf and TearDown under their own
// fixture name.
class ControlEvents : public WindowTest {};

}  // namespace

// The design streams are built at compile time and handed to Add as each control is created inside
// Open; the checks then read the Qt widget behind each control through WidgetOf.
TEST_F(ControlEvents, DesignValuesReachTheWidgets) {
  // TextSize 14 must come out as a pixel size, not a point size, and TextAlign 3 as right
  // alignment, as the checks below require.
  constexpr auto labelDesign =
      d::Stream(d::Text("Text", "Series Count:"), d::Rgb("TextColor", 0x333333), d::Single("TextSize", 14.0f),
                d::Int("TextAlign", 3), d::Text("HelpTag", "tip"));
  constexpr auto sliderDesign = d::Stream(d::Int("Minimum", 2), d::Int("Value", 5), d::Int("Maximum", 26),
                                          d::Int("LineStep", 2), d::Int("PageStep", 7), d::Bool("LiveScroll", true));
  // State 1 and Value true agree here, and both must leave the Qt box checked.
  constexpr auto boxDesign = d::Stream(d::Text("Caption", "Label Series"), d::Int("State", 1), d::Bool("Value", true));
  constexpr auto buttonDesign = d::Stream(d::Text("Caption", "Copy Chart"), d::Bool("Enabled", false));
  // Rows may be split by a line feed or by a carriage return and line feed, giving the three rows
  // one, two and three; ListIndex 1 counts from zero, so the current row and Text are both two.
  constexpr auto popupDesign = d::Stream(d::Text("InitialValue", "one\ntwo\r\nthree"), d::Int("ListIndex", 1));
  // Value 2 counts from zero and so selects the third tab; the middle tab keeps its ampersand.
  constexpr auto panelDesign = d::Stream(d::Text("TabDefinition", "A\nSeries&Values\nC"), d::Int("Value", 2));
  Ref<Label> label;
  Ref<Slider> slider;
  Ref<CheckBox> box;
  Ref<PushButton> button;
  Ref<PopupMenu> popup;
  Ref<TabPanel> panel;
  Open([&](TestWindow& w) {
    label = w.Add<Label>("lbl", labelDesign);
    slider = w.Add<Slider>("sld", sliderDesign);
    box = w.Add<CheckBox>("chk", boxDesign);
    button = w.Add<PushButton>("cmd", buttonDesign);
    popup = w.Add<PopupMenu>("cbo", popupDesign);
    panel = w.Add<TabPanel>("tab", panelDesign);
  });
  // ASSERT_NE ends the test at once if the control's widget is not a QLabel, so the lines after it
  // never dereference a null pointer.
  auto* qlabel = WidgetOf<QLabel>(*label);
  ASSERT_NE(qlabel, nullptr);
  EXPECT_EQ(qlabel->text(), "Series Count:");
  EXPECT_EQ(qlabel->palette().color(QPalette::WindowText), QColor(0x33, 0x33, 0x33));
  EXPECT_EQ(qlabel->font().pixelSize(), 14);
  EXPECT_TRUE(qlabel->alignment() & Qt::AlignRight);
  EXPECT_EQ(qlabel->toolTip(), "tip");
  // A caption set from code after the window is open must reach the widget at once, without
  // waiting for events.
  label->SetCaption("shadowSize: 3");
  EXPECT_EQ(qlabel->text(), "shadowSize: 3");

  auto* qslider = WidgetOf<QAbstractSlider>(*slider);
  ASSERT_NE(qslider, nullptr);
  EXPECT_EQ(qslider->minimum(), 2);
  EXPECT_EQ(qslider->maximum(), 26);
  EXPECT_EQ(qslider->value(), 5);
  EXPECT_EQ(qslider->singleStep(), 2);
  EXPECT_EQ(qslider->pageStep(), 7);
  // LiveScroll true is carried over as Qt's tracking, under which a drag reports each move.
  EXPECT_TRUE(qslider->hasTracking());

  auto* qbox = WidgetOf<QCheckBox>(*box);
  EXPECT_EQ(qbox->text(), "Label Series");
  EXPECT_TRUE(qbox->isChecked());

  auto* qbutton = WidgetOf<QPushButton>(*button);
  EXPECT_EQ(qbutton->text(), "Copy Chart");
  EXPECT_FALSE(qbutton->isEnabled());

  auto* qcombo = WidgetOf<QComboBox>(*popup);
  ASSERT_EQ(qcombo->count(), 3);
  EXPECT_EQ(qcombo->itemText(2), "three");
  EXPECT_EQ(qcombo->currentIndex(), 1);
  EXPECT_EQ(popup->Text(), "two");

  auto* qtabs = WidgetOf<QTabWidget>(*panel);
  ASSERT_EQ(qtabs->count(), 3);
  EXPECT_EQ(qtabs->currentIndex(), 2);
  // Shown as stored: the ampersand is doubled so Qt draws it rather than making an access key.
  EXPECT_EQ(qtabs->tabText(1), "Series&&Values");
}

// Every handler is bound right after its control is added with its design values, so any report of
// those values, whether sent at once or queued, would be counted by the checks that follow.
TEST_F(ControlEvents, NoHandlerHearsOfDesignValuesAndUsersReachTheBoundOnes) {
  constexpr auto sliderDesign = d::Stream(d::Int("Minimum", 2), d::Int("Value", 5), d::Int("Maximum", 26));
  constexpr auto scrollDesign = d::Stream(d::Int("Minimum", 1), d::Int("Value", 3), d::Int("Maximum", 4));
  constexpr auto boxDesign = d::Stream(d::Int("State", 1), d::Bool("Value", true));
  constexpr auto popupDesign = d::Stream(d::Text("InitialValue", "a\nb"), d::Int("ListIndex", 0));
  Ref<Slider> slider;
  Ref<ScrollBar> scroll;
  Ref<CheckBox> box;
  Ref<PopupMenu> popup;
  Ref<PushButton> button;
  Ref<UpDownArrows> arrows;
  Recorder<Slider> sliderChanged;
  Recorder<ScrollBar> scrollChanged;
  Recorder<CheckBox> boxAction;
  Recorder<PopupMenu> popupChange;
  Recorder<PushButton> buttonAction;
  Recorder<UpDownArrows> up, down;
  Open([&](TestWindow& w) {
    slider = w.Add<Slider>("sld", sliderDesign);
    RuntimeAddEventHandler(slider->ValueChanged, sliderChanged.Delegate());
    scroll = w.Add<ScrollBar>("scr", scrollDesign);
    RuntimeAddEventHandler(scroll->ValueChanged, scrollChanged.Delegate());
    box = w.Add<CheckBox>("chk", boxDesign);
    RuntimeAddEventHandler(box->Action, boxAction.Delegate());
    popup = w.Add<PopupMenu>("cbo", popupDesign);
    RuntimeAddEventHandler(popup->Change, popupChange.Delegate());
    button = w.Add<PushButton>("cmd");
    RuntimeAddEventHandler(button->Action, buttonAction.Delegate());
    arrows = w.Add<UpDownArrows>("spn");
    RuntimeAddEventHandler(arrows->Down, down.Delegate());
    RuntimeAddEventHandler(arrows->Up, up.Delegate());
  });
  // Queued signals are delivered first, so a delayed report of the design values would also fail
  // the zero-count check.
  QApplication::processEvents();
  for (int calls : {sliderChanged.calls, scrollChanged.calls, boxAction.calls, popupChange.calls, buttonAction.calls,
                    up.calls, down.calls}) {
    EXPECT_EQ(calls, 0);
  }

  // No LineStep is given in this design, and one step up takes the value from 5 to 6.
  WidgetOf<QAbstractSlider>(*slider)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(sliderChanged.calls, 1);
  EXPECT_EQ(sliderChanged.sender, slider.get());
  EXPECT_EQ(slider->Value(), 6);

  // One step down takes the scroll bar from 3 to 2 and reports once.
  WidgetOf<QAbstractSlider>(*scroll)->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(scrollChanged.calls, 1);
  EXPECT_EQ(scroll->Value(), 2);

  // The click toggles the box from checked to unchecked, and both Value and State follow the
  // widget.
  WidgetOf<QCheckBox>(*box)->click();
  EXPECT_EQ(boxAction.calls, 1);
  EXPECT_FALSE(box->Value());
  EXPECT_EQ(box->State(), CheckBox::Unchecked);

  auto* combo = WidgetOf<QComboBox>(*popup);
  // setCurrentIndex moves the row and the activated signal is how a user's pick reaches the
  // control; together they raise Change once and move ListIndex to 1.
  combo->setCurrentIndex(1);
  emit combo->activated(1);
  EXPECT_EQ(popupChange.calls, 1);
  EXPECT_EQ(popup->ListIndex(), 1);
  emit combo->activated(1);  // the same row again is no change
  EXPECT_EQ(popupChange.calls, 1);

  // mouseClick presses and releases at the widget's centre, which is what the button counts as an
  // action.
  QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
  EXPECT_EQ(buttonAction.calls, 1);
  EXPECT_EQ(buttonAction.sender, button.get());

  // The two arrows are found by their object names among the widget's children.
  auto* upArrow = WidgetOf(*arrows)->findChild<QToolButton*>("up");
  auto* downArrow = WidgetOf(*arrows)->findChild<QToolButton*>("down");
  QTest::mouseClick(upArrow, Qt::LeftButton);
  QTest::mouseClick(downArrow, Qt::LeftButton);
  QTest::mouseClick(downArrow, Qt::LeftButton);
  EXPECT_EQ(up.calls, 1);
  EXPECT_EQ(down.calls, 2);
  EXPECT_EQ(up.sender, arrows.get());
  // Holding an arrow repeats its report.
  EXPECT_TRUE(upArrow->autoRepeat());
  EXPECT_TRUE(downArrow->autoRepeat());
}

// Each bar is held against a plain QScrollBar with the same orientation, geometry, layout
// direction, range and steps; Left and Right on a horizontal bar move the thumb the way the key
// points, so on a bar laid out right to left, where values grow leftwards, Right subtracts the
// line step.
TEST_F(ControlEvents, ScrollBarsMoveOnKeysAndTheWheelAsQtsOwnExceptLeftAndRightWhichGoTheWayTheyPoint) {
  struct Bar {
    const char* what;
    // Width and height alone decide the orientation, as the check after Open confirms.
    Integer width, height;
    Qt::LayoutDirection direction;
    int right;  // what Right adds to the value; 0: as Qt's own scroll bar
  };
  const Bar bars[] = {
      {"horizontal", 200, 17, Qt::LeftToRight, +3},
      {"horizontal, laid out right to left", 200, 17, Qt::RightToLeft, -3},
      {"vertical", 17, 200, Qt::LeftToRight, 0},
      {"vertical, laid out right to left", 17, 200, Qt::RightToLeft, 0},
  };
  // A press of a key or a turn of the wheel.
  struct Input {
    const char* what;
    std::function<void(QWidget*)> give;
  };
  // keyClick sends a press and a release of the key to the widget.
  auto key = [](const char* what, Qt::Key k) { return Input{what, [k](QWidget* w) { QTest::keyClick(w, k); }}; };
  auto wheel = [](const char* what, QPoint angle) {
    return Input{what, [angle](QWidget* w) {
                   // An angle of 120 is one notch of a wheel in Qt's eighths of a degree; the
                   // pixel delta is left empty so only the angle counts.
                   QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), angle, Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
                   QApplication::sendEvent(w, &e);
                 }};
  };
  const Input inputs[] = {key("Left", Qt::Key_Left),         key("Right", Qt::Key_Right),
                          key("Up", Qt::Key_Up),             key("Down", Qt::Key_Down),
                          key("Page Up", Qt::Key_PageUp),    key("Page Down", Qt::Key_PageDown),
                          key("Home", Qt::Key_Home),         key("End", Qt::Key_End),
                          wheel("wheel forward", {0, 120}),  wheel("wheel back", {0, -120}),
                          wheel("wheel left", {120, 0}),     wheel("wheel right", {-120, 0})};
  // The same range and steps are given to the reference bar below, so both bars start out alike.
  constexpr auto design = d::Stream(d::Int("Minimum", 0), d::Int("Value", 50), d::Int("Maximum", 100),
                                    d::Int("LineStep", 3), d::Int("PageStep", 20));
  for (const Bar& b : bars) {
    SCOPED_TRACE(b.what);
    Ref<ScrollBar> bar;
    Recorder<ScrollBar> changed;
    Open([&](TestWindow& w) {
      bar = w.Add<ScrollBar>("scr", design);
      bar->SetWidth(b.width);
      bar->SetHeight(b.height);
      RuntimeAddEventHandler(bar->ValueChanged, changed.Delegate());
    });
    auto* widget = WidgetOf<QAbstractSlider>(*bar);
    ASSERT_NE(widget, nullptr);
    widget->setLayoutDirection(b.direction);
    ASSERT_EQ(widget->orientation(), b.width > b.height ? Qt::Horizontal : Qt::Vertical);
    // Qt's own scroll bar in the same place, set up the same way.
    QScrollBar reference(widget->orientation(), widget->parentWidget());
    reference.setGeometry(widget->geometry());
    reference.setLayoutDirection(b.direction);
    reference.setRange(0, 100);
    reference.setSingleStep(3);
    reference.setPageStep(20);
    for (const Input& in : inputs) {
      SCOPED_TRACE(in.what);
      // Both bars restart at 50 before each input; the count is taken only afterwards, so a report
      // raised by SetValue itself is not charged to the input.
      bar->SetValue(50);
      reference.setValue(50);
      const int callsBefore = changed.calls;
      in.give(widget);
      in.give(&reference);
      // An input that Qt's bar ignores would make the comparison say nothing, so it stops the
      // test.
      ASSERT_NE(reference.value(), 50) << "Qt's scroll bar did not take the input";
      // in.what is a character pointer, so it is wrapped in String to compare text instead of
      // addresses.
      const bool leftOrRight = in.what == String("Left") || in.what == String("Right");
      // Right on a horizontal bar gives 50 + 3 = 53 left to right and 50 - 3 = 47 right to left,
      // and Left the opposite; vertical bars, whose right is 0, take the reference's value.
      const int expected = leftOrRight && b.right != 0 ? 50 + (in.what == String("Right") ? b.right : -b.right)
                                                       : reference.value();
      EXPECT_EQ(bar->Value(), expected);
      EXPECT_EQ(widget->value(), expected);
      // A value that moved must be reported exactly once; one that stayed at 50 not at all.
      EXPECT_EQ(changed.calls - callsBefore, expected != 50 ? 1 : 0);
    }
    // Closing the windows before the next pass stops the handler from reaching this pass's
    // Recorder once it leaves scope.
    for (const Ref<Window>& w : RuntimeOpenWindows()) w->Close();
  }
}

// Handlers are bound after Open here, so every call below is a change made by code.
TEST_F(ControlEvents, ActionsReportUsersOnlyWhileChangesReportCodeToo) {
  Ref<Slider> slider;
  Ref<CheckBox> box;
  Ref<PopupMenu> popup;
  Ref<TabPanel> panel;
  Recorder<Slider> sliderChanged;
  Recorder<CheckBox> boxAction;
  Recorder<PopupMenu> popupChange;
  Recorder<TabPanel> panelChange;
  Open([&](TestWindow& w) {
    slider = w.Add<Slider>("sld");
    box = w.Add<CheckBox>("chk");
    popup = w.Add<PopupMenu>("cbo");
    panel = w.Add<TabPanel>("tab", d::Stream(d::Text("TabDefinition", "a\nb")));
  });
  RuntimeAddEventHandler(slider->ValueChanged, sliderChanged.Delegate());
  RuntimeAddEventHandler(box->Action, boxAction.Delegate());
  RuntimeAddEventHandler(popup->Change, popupChange.Delegate());
  RuntimeAddEventHandler(panel->Change, panelChange.Delegate());

  slider->SetValue(40);
  // Setting the same value again is no change and reports nothing.
  slider->SetValue(40);
  EXPECT_EQ(sliderChanged.calls, 1);
  slider->SetMaximum(30);  // the value moves into the new range: a change
  EXPECT_EQ(slider->Value(), 30);
  EXPECT_EQ(sliderChanged.calls, 2);
  EXPECT_EQ(WidgetOf<QAbstractSlider>(*slider)->value(), 30);

  // Action is raised only by a user, so a value set from code changes the widget silently.
  box->SetValue(true);
  EXPECT_EQ(boxAction.calls, 0);
  EXPECT_TRUE(WidgetOf<QCheckBox>(*box)->isChecked());

  popup->AddRow("Berry");
  popup->AddRow("Bright");
  popup->SetListIndex(0);
  EXPECT_EQ(popupChange.calls, 1);
  popup->SetListIndex(5);  // no such row: nothing selected
  EXPECT_EQ(popup->ListIndex(), -1);
  // Moving from row 0 to no row is itself a change and is reported.
  EXPECT_EQ(popupChange.calls, 2);
  EXPECT_EQ(WidgetOf<QComboBox>(*popup)->currentIndex(), -1);

  // A tab chosen from code raises Change once and moves the Qt widget with it.
  panel->SetValue(1);
  EXPECT_EQ(panelChange.calls, 1);
  EXPECT_EQ(WidgetOf<QTabWidget>(*panel)->currentIndex(), 1);
}

TEST_F(ControlEvents, DraggingReportsOnlyWhenLiveScroll) {
  struct Case {
    bool live;
    int duringDrag, afterRelease;
  };
  // Without live scroll the drag reports nothing until release, then once; with it each of the two
  // moves reports, and release adds no report.
  for (const Case& c : {Case{false, 0, 1}, Case{true, 2, 2}}) {
    Ref<Slider> slider;
    Recorder<Slider> changed;
    Open([&](TestWindow& w) {
      slider = w.Add<Slider>("sld", d::Stream(d::Bool("LiveScroll", c.live)));
      RuntimeAddEventHandler(slider->ValueChanged, changed.Delegate());
    });
    auto* q = WidgetOf<QAbstractSlider>(*slider);
    // setSliderDown(true) makes Qt treat the position changes that follow as a drag in progress.
    q->setSliderDown(true);
    q->setSliderPosition(10);
    q->setSliderPosition(20);
    EXPECT_EQ(changed.calls, c.duringDrag) << "live " << c.live;
    q->setSliderDown(false);
    EXPECT_EQ(changed.calls, c.afterRelease) << "live " << c.live;
    // Either way the final value is the last position the drag reached.
    EXPECT_EQ(slider->Value(), 20);
    // Tearing down by hand gives each case fresh windows; gtest runs TearDown again when the test
    // ends, so a second call must do no harm.
    TearDown();
  }
}

// An exception escaping a user-driven handler is caught, written to the log and shown in a message
// box, and the next click still reaches the handler.
TEST_F(ControlEvents, WhatEscapesAHandlerIsReportedAndTheProgramGoesOn) {
  LogCapture log;
  MsgBoxCapture boxes;
  Ref<PushButton> button;
  int calls = 0;
  Open([&](TestWindow& w) { button = w.Add<PushButton>("cmd"); });
  RuntimeAddEventHandler(button->Action, [&](PushButton&) {
    ++calls;
    throw NilObjectException("Nil object");
  });
  QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(log.lines.size(), 2u);
  // The report names the exception's class, then its message.
  EXPECT_EQ(log.lines[0], "An exception of class NilObjectException was not handled. Nil object");
  ASSERT_EQ(boxes.texts.size(), 2u);
  // The message box shows the same text as the log.
  EXPECT_EQ(boxes.texts[0], log.lines[0]);
}

// A change made by code hands the handler's exception back to the caller instead of reporting it,
// and the value is kept although the handler raised.
TEST_F(ControlEvents, CodeThatChangesAValueMeetsWhatItsHandlerRaises) {
  Ref<Slider> slider;
  Open([&](TestWindow& w) { slider = w.Add<Slider>("sld"); });
  RuntimeAddEventHandler(slider->ValueChanged, [](Slider&) { throw IOException("disk"); });
  EXPECT_THROW(slider->SetValue(3), IOException);
  EXPECT_EQ(slider->Value(), 3);
}

// The delegate does not keep its target alive: once the test drops its only reference, calling the
// delegate raises NilObjectException instead of reaching a destroyed object.
TEST_F(ControlEvents, ADelegateWhoseTargetIsGoneRaisesNilObject) {
  struct Target : Object {
    int calls = 0;
    void Handle(PushButton&) { ++calls; }
  };
  auto target = std::make_shared<Target>();
  auto delegate = RuntimeCreateDelegate(target, &Target::Handle);
  PushButton button;
  delegate(button);
  EXPECT_EQ(target->calls, 1);
  target.reset();
  EXPECT_THROW(delegate(button), NilObjectException);

  Target onStack;
  // A target not owned by a shared pointer is refused when the delegate is made, and a null
  // handler when it is bound.
  EXPECT_THROW(RuntimeCreateDelegate(&onStack, &Target::Handle), NilObjectException);
  EXPECT_THROW(RuntimeAddEventHandler(button.Action, nullptr), NilObjectException);
}

TEST_F(ControlEvents, TheCanvasReportsMousePressesAndPaintsWithoutAnImage) {
  struct Pad : Canvas {
    std::vector<std::pair<Integer, Integer>> presses;
    bool Event_MouseDown(Integer x, Integer y) override {
      presses.emplace_back(x, y);
      return true;
    }
  };
  Ref<Pad> pad;
  Open([&](TestWindow& w) {
    pad =
        w.Add<Pad>("ZT", d::Stream(d::Int("Left", 20), d::Int("Top", 21), d::Int("Width", 100), d::Int("Height", 50)));
  });
  QWidget* widget = WidgetOf(*pad);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->geometry(), QRect(20, 21, 100, 50));
  // The press arrives in the widget's own coordinates, 7 and 9, not offset by Left 20 and Top 21.
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(7, 9));
  ASSERT_EQ(pad->presses.size(), 1u);
  EXPECT_EQ(pad->presses[0], std::make_pair(Integer{7}, Integer{9}));
  // The widget can render before anything was drawn into the canvas's image.
  EXPECT_FALSE(widget->grab().isNull());
}

TEST_F(ControlEvents, WhatIsDrawnOnTheCanvasShowsOnItsWidget) {
  struct PaintCounter : QObject {
    int paints = 0;
    // Returning false counts each paint event but still lets the widget paint.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  Ref<Canvas> canvas;
  Open([&](TestWindow& w) {
    canvas = w.Add<Canvas>("ZT",
                           d::Stream(d::Int("Left", 10), d::Int("Top", 10), d::Int("Width", 60), d::Int("Height", 40)));
  });
  QWidget* widget = WidgetOf(*canvas);
  widget->installEventFilter(&counter);
  QApplication::processEvents();
  // Paints from showing the window are delivered and then forgotten, so only paints caused by the
  // drawing below are counted.
  counter.paints = 0;
  Ref<zp::Graphics> g = canvas->Graphics();
  g->ForeColor = 0xFF0000;
  // Drawing through the canvas's Graphics must schedule a repaint of its widget; 0xFF0000 is red,
  // as the pixel check below expects.
  g->FillRect(0, 0, 60, 40);
  QApplication::processEvents();
  EXPECT_GT(counter.paints, 0);
  const QImage shown = widget->grab().toImage();
  EXPECT_EQ(shown.pixelColor(30, 20), QColor(255, 0, 0));
}

TEST_F(ControlEvents, PaintDrawsOnTheScreenOverTheCanvasSurface) {
  struct Marked : Canvas {
    int paints = 0;
    void Event_Paint(zp::Graphics& g) override {
      ++paints;
      // The Graphics handed to Event_Paint spans the canvas's full width of 60.
      EXPECT_EQ(g.Width(), 60);
      g.ForeColor = 0x0000FF;
      g.FillRect(0, 0, 10, 10);
    }
  };
  Ref<Marked> canvas;
  Open([&](TestWindow& w) { canvas = w.Add<Marked>("ZT", d::Stream(d::Int("Width", 60), d::Int("Height", 40))); });
  Ref<zp::Graphics> g = canvas->Graphics();
  g->ForeColor = 0x00FF00;
  g->FillRect(0, 0, 60, 40);
  // grab paints the widget, which raises Event_Paint before the paint count is checked.
  const QImage shown = WidgetOf(*canvas)->grab().toImage();
  EXPECT_GT(canvas->paints, 0);
  // Paint's blue square lies over the green canvas surface, which still shows everywhere else.
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(30, 20), QColor(0, 255, 0));
  // What Paint drew stays off the canvas's own surface.
  EXPECT_EQ(detail::CanvasBackingImage(*canvas)->pixelColor(5, 5), QColor(0, 255, 0));
}
