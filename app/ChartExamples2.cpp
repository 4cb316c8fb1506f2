/*
 * Builds the example-button panel and finds its buttons again by name. CreateControls hands off to
 * _CreateControls0, which makes eleven push buttons from the kButtons table. Each button gets its
 * design and then has its Action event bound to the panel's handler of the same name. Layout
 * applies the panel's own design. Each accessor asks the panel's registry on every call and raises
 * NilObjectException when no control of that name is found there.
 */
#include "app/ChartExamples2.h"

#include "app/ControlTable.h"
#include "app/designs/ChartExamples2Design.h"
#include "platform/Runtime.h"

namespace zp {

namespace {

namespace d = chart_examples2_design;
using C = ChartExamples2;
using app::Bind;
using app::Row;

// In creation order, which is also the buttons' tab order.
constexpr std::array<app::ControlRow, 11> kButtons = {
    Row<PushButton>("cmdBar1", d::cmdBar1, Bind<&PushButton::Action, &C::cmdBar1_Action>),
    Row<PushButton>("cmdBar2", d::cmdBar2, Bind<&PushButton::Action, &C::cmdBar2_Action>),
    Row<PushButton>("cmdBar3", d::cmdBar3, Bind<&PushButton::Action, &C::cmdBar3_Action>),
    Row<PushButton>("cmdPieChart", d::cmdPieChart, Bind<&PushButton::Action, &C::cmdPieChart_Action>),
    Row<PushButton>("cmdLegendOnly", d::cmdLegendOnly, Bind<&PushButton::Action, &C::cmdLegendOnly_Action>),
    Row<PushButton>("cmdSave", d::cmdSave, Bind<&PushButton::Action, &C::cmdSave_Action>),
    Row<PushButton>("cmdCopy", d::cmdCopy, Bind<&PushButton::Action, &C::cmdCopy_Action>),
    Row<PushButton>("cmdPrint", d::cmdPrint, Bind<&PushButton::Action, &C::cmdPrint_Action>),
    Row<PushButton>("cmdStackedBar", d::cmdStackedBar, Bind<&PushButton::Action, &C::cmdStackedBar_Action>),
    Row<PushButton>("cmdLine1", d::cmdLine1, Bind<&PushButton::Action, &C::cmdLine1_Action>),
    Row<PushButton>("cmdBar4", d::cmdBar4, Bind<&PushButton::Action, &C::cmdBar4_Action>),
};

}  // namespace

ChartExamples2::ChartExamples2() = default;
ChartExamples2::~ChartExamples2() = default;

// Its only effect is to reference the runtime's container support.
void ChartExamples2::_LinkCC() { _WindowSupport::_ReferenceContainerControl(); }

// When the panel is made through app::Create, this design comes first, and the instance's design,
// applied after, wins where both set a value.
void ChartExamples2::Layout() { _SetProperties(*this, d::ChartExamples2); }

void ChartExamples2::CreateControls() { _CreateControls0(); }

// Eleven rows, each with one Action binding. A throwing row ends the run; the buttons already made
// stay in the registry.
void ChartExamples2::_CreateControls0() { app::CreateControls(*this, kButtons); }

// The stringised name is both the method name and the registry key, so the two cannot drift apart.
#define ZP_BUTTON_ACCESSOR(name) \
  Ref<PushButton> ChartExamples2::name() { return app::ControlNamed<PushButton>(*this, #name); }

ZP_BUTTON_ACCESSOR(cmdBar1)
ZP_BUTTON_ACCESSOR(cmdBar2)
ZP_BUTTON_ACCESSOR(cmdBar3)
ZP_BUTTON_ACCESSOR(cmdPieChart)
ZP_BUTTON_ACCESSOR(cmdLegendOnly)
ZP_BUTTON_ACCESSOR(cmdSave)
ZP_BUTTON_ACCESSOR(cmdCopy)
ZP_BUTTON_ACCESSOR(cmdPrint)
ZP_BUTTON_ACCESSOR(cmdStackedBar)
ZP_BUTTON_ACCESSOR(cmdLine1)
ZP_BUTTON_ACCESSOR(cmdBar4)

#undef ZP_BUTTON_ACCESSOR

const ClassInfo& ChartExamples2::StaticClassInfo() {
  // The qualified name and the ContainerControl parent are what the runtime knows this class by.
  // The empty list means the panel exposes no fields as properties.
  static const ClassInfo info("ChartExamples2.ChartExamples2", &ContainerControl::StaticClassInfo(), {});
  return info;
}

}  // namespace zp
