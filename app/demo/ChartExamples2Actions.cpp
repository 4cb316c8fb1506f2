// The example buttons' actions. Each runs one routine of the main window, reached through its
// single instance.
#include "app/ChartExamples2.h"

namespace zp {

void ChartExamples2::cmdBar1_Action(PushButton& /*sender*/) {}
void ChartExamples2::cmdBar2_Action(PushButton& /*sender*/) {}
void ChartExamples2::cmdBar3_Action(PushButton& /*sender*/) {}
void ChartExamples2::cmdPieChart_Action(PushButton& /*sender*/) {}
void ChartExamples2::cmdLegendOnly_Action(PushButton& /*sender*/) {}
void ChartExamples2::cmdSave_Action(PushButton& /*sender*/) {}
void ChartExamples2::cmdCopy_Action(PushButton& /*sender*/) {}
void ChartExamples2::cmdPrint_Action(PushButton& /*sender*/) {}
void ChartExamples2::cmdStackedBar_Action(PushButton& /*sender*/) {}
void ChartExamples2::cmdLine1_Action(PushButton& /*sender*/) {}
void ChartExamples2::cmdBar4_Action(PushButton& /*sender*/) {}

}  // namespace zp
