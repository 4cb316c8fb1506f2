// The example container: its own design, its eleven buttons in creation (and tab) order with
// their designs, each bound to its own handler, and the buttons' locks when it grows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "app/ChartExamples2.h"
#include "app/ControlTable.h"
#include "platform/detail/Peer.h"

using namespace zp;

namespace {

// Replaces every button handler with a recorder, counts runs of the link routine, and notes how
// many calls existed once control creation finished.
class RecordingExamples : public ChartExamples2 {
 public:
  // Keeps the handler's name and the button it was given; the defaulted == compares both, so a
  // handler reached from the wrong button fails.
  struct Call {
    String handler;
    PushButton* sender;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  // Stays SIZE_MAX until _CreateControls0 returns, so reading 0 later proves that creation ran and
  // fired no handler.
  std::size_t callsWhenCreated = SIZE_MAX;
  int links = 0;  // runs of the link routine

  void _LinkCC() override {
    ++links;
    ChartExamples2::_LinkCC();
  }
  // The snapshot is taken after the base class has made all eleven buttons, so any handler fired
  // during creation would already be counted.
  void _CreateControls0() override {
    ChartExamples2::_CreateControls0();
    callsWhenCreated = calls.size();
  }

// #handler turns the method name into the recorded string, which the click test compares with the
// button's name plus "_Action".
#define ZP_RECORD(handler) \
  void handler(PushButton& sender) override { calls.push_back({#handler, &sender}); }
  ZP_RECORD(cmdBar1_Action)
  ZP_RECORD(cmdBar2_Action)
  ZP_RECORD(cmdBar3_Action)
  ZP_RECORD(cmdPieChart_Action)
  ZP_RECORD(cmdLegendOnly_Action)
  ZP_RECORD(cmdSave_Action)
  ZP_RECORD(cmdCopy_Action)
  ZP_RECORD(cmdPrint_Action)
  ZP_RECORD(cmdStackedBar_Action)
  ZP_RECORD(cmdLine1_Action)
  ZP_RECORD(cmdBar4_Action)
#undef ZP_RECORD
};

// A window that holds one container placed by the container's own design.
class Host : public Window {
 public:
  // The host is 600 by 260, larger than the container's 542 by 190, so the container's own design
  // decides its size and does not fill the window.
  void Event_Layout() override {
    SetWidth(600);
    SetHeight(260);
  }
  // The container is made with an empty final argument, so what the tests see is its own design,
  // looked up later under the name "Examples".
  void Event_CreateControls() override { app::Create<RecordingExamples>(*this, "Examples", {}); }
};

// One button's expected design; width 110, height 36, LockLeft and no LockRight are the same for
// all and checked separately.
struct Button {
  const char* name;
  const char* caption;
  Integer left, top;
  bool lockTop;  // otherwise locked to the bottom
  bool enabled;
  const char* helpTag;
};

// In creation order, which is the tab order.
const Button kButtons[] = {
    {"cmdBar1", "Bar Chart 1", 20, 14, false, true, ""},
    {"cmdBar2", "Bar Chart 2", 20, 62, false, true, ""},
    {"cmdBar3", "Bar Chart 3", 20, 110, false, true, ""},
    {"cmdPieChart", "Pie Chart", 142, 14, true, true, ""},
    {"cmdLegendOnly", "Legend Only", 264, 62, false, true, ""},
    {"cmdSave", "Save Chart", 399, 14, false, true, "Not yet implemented"},
    {"cmdCopy", "Copy Chart", 399, 62, false, false, "Not yet implemented"},
    {"cmdPrint", "Print Chart", 399, 110, false, true, ""},
    {"cmdStackedBar", "Stacked Bar", 142, 62, false, true, ""},
    {"cmdLine1", "Line Chart 1", 264, 14, false, true, ""},
    {"cmdBar4", "Bar Chart 4", 20, 154, false, true, ""},
};

class ChartExamples2Test : public ::testing::Test {
 protected:
  // Constructor on the runtime-made host runs its layout and control creation, so the container
  // and its buttons exist before the name lookup.
  void SetUp() override {
    host = RuntimeNewObject<Host>();
    host->Constructor();
    examples = app::ControlNamed<RecordingExamples>(*host, "Examples");
  }
  // Closes every open window and lets Qt process the queued events, so no window from one test is
  // still open in the next.
  void TearDown() override {
    for (const Ref<Window>& w : RuntimeOpenWindows()) w->Close();
    QApplication::processEvents();
  }
  Ref<PushButton> ButtonNamed(const char* name) const { return app::ControlNamed<PushButton>(*examples, name); }

  Ref<Host> host;
  Ref<RecordingExamples> examples;
};

}  // namespace

TEST_F(ChartExamples2Test, LaysItselfOutFromItsOwnDesign) {
  EXPECT_EQ(examples->Left(), 0);
  EXPECT_EQ(examples->Top(), 0);
  EXPECT_EQ(examples->Width(), 542);
  EXPECT_EQ(examples->Height(), 190);
  EXPECT_FALSE(examples->LockLeft() || examples->LockTop() || examples->LockRight() || examples->LockBottom());
  EXPECT_EQ(examples->InitialParent(), "");
  EXPECT_EQ(examples->TabPanelIndex(), 0);
  EXPECT_TRUE(examples->AcceptTabs);
  EXPECT_FALSE(examples->AcceptFocus);
  EXPECT_TRUE(examples->Transparent);
  EXPECT_FALSE(examples->UseFocusRing);
  EXPECT_EQ(examples->BackColor(), 0xFFFFFFu);
  EXPECT_EQ(examples->GetClassInfo().Name(), "ChartExamples2.ChartExamples2");
}

TEST_F(ChartExamples2Test, MakesItsElevenButtonsInOrderFromTheirDesigns) {
  const auto& controls = examples->Controls();
  // ASSERT rather than EXPECT, so the loop below never indexes past the end of kButtons.
  ASSERT_EQ(controls.size(), std::size(kButtons));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Button& b = kButtons[i];
    auto button = RuntimeCheckCast<PushButton>(controls[i]);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->Name, b.name);
    EXPECT_EQ(button->Caption(), b.caption) << b.name;
    EXPECT_EQ(button->Left(), b.left) << b.name;
    EXPECT_EQ(button->Top(), b.top) << b.name;
    EXPECT_EQ(button->Width(), 110) << b.name;
    EXPECT_EQ(button->Height(), 36) << b.name;
    EXPECT_TRUE(button->LockLeft()) << b.name;
    EXPECT_FALSE(button->LockRight()) << b.name;
    EXPECT_EQ(button->LockTop(), b.lockTop) << b.name;
    EXPECT_EQ(button->LockBottom(), !b.lockTop) << b.name;
    // The tab index equals the button's position in Controls(), so creation order and tab order
    // are checked as one.
    EXPECT_EQ(button->TabIndex(), static_cast<Integer>(i)) << b.name;
    EXPECT_EQ(button->Enabled(), b.enabled) << b.name;
    EXPECT_EQ(button->HelpTag(), b.helpTag) << b.name;
    EXPECT_EQ(button->TextSize(), 14.0f) << b.name;
    EXPECT_EQ(button->TextFont(), "System") << b.name;
    EXPECT_FALSE(button->Default() || button->Cancel()) << b.name;
    EXPECT_EQ(button->InitialParent(), "") << b.name;
  }
  // The last bar button ends exactly on the container's bottom edge.
  Ref<PushButton> last = examples->cmdBar4();
  // 154 + 36 = 190, the container's height.
  EXPECT_EQ(last->Top() + last->Height(), examples->Height());
}

TEST_F(ChartExamples2Test, AccessorsAnswerTheRegisteredButtons) {
  using Get = Ref<PushButton> (ChartExamples2::*)();
  const std::pair<const char*, Get> accessors[] = {
      {"cmdBar1", &ChartExamples2::cmdBar1},         {"cmdBar2", &ChartExamples2::cmdBar2},
      {"cmdBar3", &ChartExamples2::cmdBar3},         {"cmdPieChart", &ChartExamples2::cmdPieChart},
      {"cmdLegendOnly", &ChartExamples2::cmdLegendOnly}, {"cmdSave", &ChartExamples2::cmdSave},
      {"cmdCopy", &ChartExamples2::cmdCopy},         {"cmdPrint", &ChartExamples2::cmdPrint},
      {"cmdStackedBar", &ChartExamples2::cmdStackedBar}, {"cmdLine1", &ChartExamples2::cmdLine1},
      {"cmdBar4", &ChartExamples2::cmdBar4},
  };
  for (const auto& [name, get] : accessors) {
    // Each generated accessor must return the very control registered under its name, not a copy
    // or a different button.
    EXPECT_EQ(((*examples).*get)(), examples->_ControlByName(name)) << name;
  }
}

TEST_F(ChartExamples2Test, EachEnabledButtonRunsItsOwnHandlerOnce) {
  // Zero shows that no handler ran while the buttons were being made.
  EXPECT_EQ(examples->callsWhenCreated, 0u);
  for (const Button& b : kButtons) {
    Ref<PushButton> button = ButtonNamed(b.name);
    // Clicking the Qt widget takes the same signal path as a user's click; the disabled cmdCopy
    // emits nothing, so its expected list is empty.
    auto* widget = qobject_cast<QPushButton*>(detail::WidgetOf(*button));
    ASSERT_NE(widget, nullptr) << b.name;
    // Cleared for each button, so each check sees only the calls from that one click.
    examples->calls.clear();
    widget->click();
    const auto expected = b.enabled ? std::vector<RecordingExamples::Call>{{String(b.name) + "_Action", button.get()}}
                                    : std::vector<RecordingExamples::Call>{};
    EXPECT_EQ(examples->calls, expected) << b.name;
  }
}

TEST_F(ChartExamples2Test, GrowingKeepsTheButtonsAtTheirEdges) {
  // Growth is 158 wide and 60 tall; every button is locked left and not right, so Left stays;
  // bottom-locked buttons move down 60 (cmdBar4 from 154 to 214) while top-locked cmdPieChart
  // stays at 14.
  examples->SetWidth(700);
  examples->SetHeight(250);
  for (const Button& b : kButtons) {
    Ref<PushButton> button = ButtonNamed(b.name);
    EXPECT_EQ(button->Left(), b.left) << b.name;
    EXPECT_EQ(button->Top(), b.lockTop ? b.top : b.top + 60) << b.name;
    EXPECT_EQ(button->Width(), 110) << b.name;
    EXPECT_EQ(button->Height(), 36) << b.name;
  }
}

TEST_F(ChartExamples2Test, TheLinkRoutineIsLeftToTheRuntimeAndChangesNothing) {
  // Building the container lays it out and makes its buttons without it.
  EXPECT_EQ(examples->links, 0);
  const std::vector<Ref<Control>> buttons = examples->Controls();
  // Running the link routine by hand after the build must not add buttons, move the container or
  // fire handlers; the host must still hold only the container.
  examples->_LinkCC();
  EXPECT_EQ(examples->Controls(), buttons);
  EXPECT_EQ(std::vector<Integer>({examples->Left(), examples->Top(), examples->Width(), examples->Height()}),
            std::vector<Integer>({0, 0, 542, 190}));
  EXPECT_TRUE(examples->calls.empty());
  EXPECT_EQ(host->Controls().size(), 1u);
}
