// The example buttons' actions. Each runs one routine of the main window, reached through its
// single instance rather than through the container's own window.
#include "app/ChartExamples2.h"
#include "app/Window1.h"

namespace zp {

namespace {

void RunOnMainWindow(void (Window1::*routine)()) {
  Ref<class Window1> window = Window1();
  (Deref(window).*routine)();
}

}  // namespace

void ChartExamples2::cmdBar1_Action(PushButton&) { RunOnMainWindow(&Window1::ExampleBar1); }
void ChartExamples2::cmdBar2_Action(PushButton&) { RunOnMainWindow(&Window1::ExampleBar2); }
void ChartExamples2::cmdBar3_Action(PushButton&) { RunOnMainWindow(&Window1::ExampleBar3); }
void ChartExamples2::cmdPieChart_Action(PushButton&) { RunOnMainWindow(&Window1::ExamplePie1); }
void ChartExamples2::cmdLegendOnly_Action(PushButton&) { RunOnMainWindow(&Window1::ExampleLegendOnly); }
void ChartExamples2::cmdSave_Action(PushButton&) { RunOnMainWindow(&Window1::ChartSave); }
void ChartExamples2::cmdCopy_Action(PushButton&) { RunOnMainWindow(&Window1::ChartCopy); }
void ChartExamples2::cmdPrint_Action(PushButton&) { RunOnMainWindow(&Window1::ChartPrint); }
void ChartExamples2::cmdStackedBar_Action(PushButton&) { RunOnMainWindow(&Window1::ExampleStackedBar); }
void ChartExamples2::cmdLine1_Action(PushButton&) { RunOnMainWindow(&Window1::ExampleLine1); }
void ChartExamples2::cmdBar4_Action(PushButton&) { RunOnMainWindow(&Window1::ExampleBar4); }

}  // namespace zp
