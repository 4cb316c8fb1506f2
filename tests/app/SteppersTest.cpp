// The up/down steppers: each steps its chart value by 1 within its floor and ceiling, rewrites
// its read-out and redraws the chart on every press, also when the limit held the value still.
#include "DemoWindow.h"
#include "platform/Text.h"

using namespace zp;
using namespace zp::test;

namespace {

using Z = Zentaplot;

enum class Ceiling { None, Fixed, HeightSpan, WidthSpan };
enum class Order { RedrawThenReadOut, ReadOutThenRedraw };

struct StepCase {
  const char* arrows;
  int tab;
  Integer Z::*value;
  Integer floor;
  Ceiling ceiling;
  Integer fixedCeiling;
  Integer Z::*opposite;
  const char* label;
  const char* prefix;
  Order order;
};

String LegendSide(Integer v) {
  const char* names[] = {"", "1: Right", "2: Left", "3: Bottom (TBD)", "4: Top (TBD)"};
  return v >= 1 && v <= 4 ? names[v] : "";
}

const StepCase kCases[] = {
    {"spnLabelFontSize", 4, &Z::labelTextSize, 1, Ceiling::None, 0, nullptr, "lblLabelTextSize", "labelTextSize: ",
     Order::RedrawThenReadOut},
    {"spnTitleFontSize", 4, &Z::titleTextSize, 1, Ceiling::None, 0, nullptr, "lblTitleTextSize", "titleTextSize: ",
     Order::RedrawThenReadOut},
    {"spnMarginTop", 6, &Z::marginTop, 0, Ceiling::HeightSpan, 0, &Z::marginBottom, "lblMarginTop", "marginTop: ",
     Order::RedrawThenReadOut},
    {"spnMarginLeft", 6, &Z::marginLeft, 0, Ceiling::WidthSpan, 0, &Z::marginRight, "lblMarginLeft", "marginLeft: ",
     Order::RedrawThenReadOut},
    {"spnMarginBottom", 6, &Z::marginBottom, 0, Ceiling::HeightSpan, 0, &Z::marginTop, "lblMarginBottom",
     "marginBottom: ", Order::RedrawThenReadOut},
    {"spnMarginRight", 6, &Z::marginRight, 0, Ceiling::WidthSpan, 0, &Z::marginLeft, "lblMarginRight",
     "marginRight: ", Order::RedrawThenReadOut},
    {"spnLegendNodeSize", 7, &Z::legendNodeSize, 2, Ceiling::Fixed, 20, nullptr, "lblLegendNodeSize",
     "legendNodeSize: ", Order::ReadOutThenRedraw},
    {"spnLegendPadding", 7, &Z::legendPadding, 1, Ceiling::Fixed, 20, nullptr, "lblLegendPadding", "legendPadding: ",
     Order::ReadOutThenRedraw},
    {"spnLegendLineSpacing", 7, &Z::legendLineSpacing, 1, Ceiling::Fixed, 20, nullptr, "lblLegendLineSpacing",
     "legendLineSpacing: ", Order::ReadOutThenRedraw},
    {"spnLegendTextSize", 7, &Z::legendTextSize, 1, Ceiling::Fixed, 20, nullptr, "lblLegendTextSize",
     "legendTextSize: ", Order::ReadOutThenRedraw},
    {"spnLegendLocation", 7, &Z::legendLocation, 1, Ceiling::Fixed, 4, nullptr, "lblLegendLocation",
     "legendLocation: ", Order::ReadOutThenRedraw},
};

class Steppers : public DemoWindowTest {
 protected:
  void SetUp() override {
    DemoWindowTest::SetUp();
    Probe().onDrawing = [this] {
      if (watched_) seenAtDrawing_.push_back(watched_->Caption());
    };
  }

  Label& LabelOf(const StepCase& c) { return Deref(RuntimeCheckCast<Label>(window->_ControlByName(c.label))); }
  UpDownArrows& ArrowsOf(const StepCase& c) {
    return Deref(RuntimeCheckCast<UpDownArrows>(window->_ControlByName(c.arrows)));
  }

  static String ReadOut(const StepCase& c, Integer v) {
    return c.prefix + (c.value == &Z::legendLocation ? LegendSide(v) : CStr(v));
  }

  // Sets the value, presses one arrow, and checks the result, the read-out and the one redraw.
  void Step(const StepCase& c, Integer from, bool up, Integer expected) {
    SCOPED_TRACE(String(c.arrows) + (up ? " up from " : " down from ") + CStr(from));
    Chart().*c.value = from;
    Label& label = LabelOf(c);
    label.SetCaption("stale");
    watched_ = &label;
    seenAtDrawing_.clear();
    const int drawings = Probe().Drawings();
    Press(ArrowsOf(c), up);
    watched_ = nullptr;
    EXPECT_EQ(Chart().*c.value, expected);
    EXPECT_EQ(label.Caption(), ReadOut(c, expected));
    ASSERT_EQ(Probe().Drawings(), drawings + 1);
    ASSERT_EQ(seenAtDrawing_.size(), 1u);
    EXPECT_EQ(seenAtDrawing_[0], c.order == Order::ReadOutThenRedraw ? ReadOut(c, expected) : "stale");
  }

  // The ceiling an up step keeps to, after putting the opposite margin where the test wants it.
  std::optional<Integer> CeilingOf(const StepCase& c, Integer opposite) {
    switch (c.ceiling) {
      case Ceiling::None:
        return std::nullopt;
      case Ceiling::Fixed:
        return c.fixedCeiling;
      case Ceiling::HeightSpan:
      case Ceiling::WidthSpan: {
        Chart().*c.opposite = opposite;
        Integer size = c.ceiling == Ceiling::HeightSpan ? Chart().Height() : Chart().Width();
        // One pixel stays between the two opposite margins.
        return std::max<Integer>(size - opposite - 1, 0);
      }
    }
    return std::nullopt;
  }

 private:
  Label* watched_ = nullptr;
  std::vector<String> seenAtDrawing_;
};

TEST_F(Steppers, DownStepsStopAtTheFloor) {
  for (const StepCase& c : kCases) {
    ShowTab(c.tab);
    Step(c, c.floor + 2, false, c.floor + 1);
    Step(c, c.floor + 1, false, c.floor);
    Step(c, c.floor, false, c.floor);
    // Below the floor (set by other code): a down step raises it, an up step only adds one.
    Step(c, c.floor - 5, false, c.floor);
    Step(c, c.floor - 5, true, c.floor - 4);
  }
}

TEST_F(Steppers, UpStepsStopAtTheCeiling) {
  for (const StepCase& c : kCases) {
    ShowTab(c.tab);
    std::optional<Integer> ceiling = CeilingOf(c, 7);
    if (!ceiling) continue;
    Step(c, *ceiling - 1, true, *ceiling);
    Step(c, *ceiling, true, *ceiling);
    // Above the ceiling: an up step brings it down, a down step only subtracts one.
    Step(c, *ceiling + 10, true, *ceiling);
    Step(c, *ceiling + 10, false, *ceiling + 9);
  }
}

TEST_F(Steppers, FontSizesHaveNoCeilingAndTheReadOutsShowTheirSize) {
  ShowTab(4);
  for (const StepCase& c : kCases) {
    if (c.ceiling != Ceiling::None) continue;
    Step(c, 72, true, 73);
    EXPECT_EQ(LabelOf(c).TextSize(), 73.0f) << c.arrows;
    Step(c, 1000, true, 1001);
  }
  EXPECT_EQ(window->lblTitleTextSize()->Caption(), "titleTextSize: 1001");
  EXPECT_EQ(window->lblLabelTextSize()->Caption(), "labelTextSize: 1001");
}

TEST_F(Steppers, MarginCeilingsFollowTheChartsSizeAndNeverGoNegative) {
  ShowTab(6);
  for (const StepCase& c : kCases) {
    if (c.ceiling != Ceiling::HeightSpan && c.ceiling != Ceiling::WidthSpan) continue;
    Integer size = c.ceiling == Ceiling::HeightSpan ? Chart().Height() : Chart().Width();
    // An opposite margin that fills the control alone leaves nothing to step into.
    std::optional<Integer> none = CeilingOf(c, size + 50);
    EXPECT_EQ(none, 0);
    Step(c, 0, true, 0);
    Chart().*c.opposite = 0;
  }
  // The chart follows the window; the ceiling is read from its size at each press.
  const Integer oldHeight = Chart().Height();
  window->SetHeight(window->Height() + 40);
  QApplication::processEvents();
  ASSERT_EQ(Chart().Height(), oldHeight + 40);
  const StepCase& top = kCases[2];
  ASSERT_STREQ(top.arrows, "spnMarginTop");
  Step(top, oldHeight + 30, true, oldHeight + 31);
  Step(top, Chart().Height() - 1, true, Chart().Height() - 1);
}

TEST_F(Steppers, MarginStepsCopyTheOutlineSwitchAndWriteAllSixReadOuts) {
  ShowTab(6);
  Deref(window->chkShowMargins()).SetValue(true);  // set by code: no handler runs
  ASSERT_FALSE(Chart().showMargins);
  window->lblChartHeight()->SetCaption("stale");
  Press(Deref(window->spnMarginLeft()), true);
  EXPECT_TRUE(Chart().showMargins);
  EXPECT_EQ(Chart().marginLeft, 1);
  EXPECT_EQ(window->lblChartHeight()->Caption(), "chartHeight: " + CStr(Chart().chartHeight));
  EXPECT_EQ(window->lblChartWidth()->Caption(), "chartWidth: " + CStr(Chart().chartWidth));
}

TEST_F(Steppers, LegendSideRunsOverItsFourCodes) {
  ShowTab(7);
  const StepCase& side = kCases[10];
  ASSERT_STREQ(side.arrows, "spnLegendLocation");
  for (Integer v = 1; v < 4; ++v) Step(side, v, true, v + 1);
  EXPECT_EQ(window->lblLegendLocation()->Caption(), "legendLocation: 4: Top (TBD)");
  // A value outside the codes has no name.
  Step(side, 7, false, 6);
  EXPECT_EQ(window->lblLegendLocation()->Caption(), "legendLocation: ");
}

}  // namespace
