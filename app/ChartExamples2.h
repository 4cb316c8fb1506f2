#pragma once
// The panel of example buttons on the main window's first tab: eight example charts and the
// save, copy and print actions. Each button runs a routine of the one main window.
#include "platform/Controls.h"
#include "platform/Window.h"

namespace zp {

class ChartExamples2 : public ContainerControl {
 public:
  ChartExamples2();
  ~ChartExamples2() override;

  // References the runtime's container support; nothing in the program runs it.
  virtual void _LinkCC();

  // ---- Events of the container ----
  virtual void Layout();
  virtual void CreateControls();
  virtual void _CreateControls0();

  // ---- The buttons, looked up by name on every use ----
  virtual Ref<PushButton> cmdBar1();
  virtual Ref<PushButton> cmdBar2();
  virtual Ref<PushButton> cmdBar3();
  virtual Ref<PushButton> cmdPieChart();
  virtual Ref<PushButton> cmdLegendOnly();
  virtual Ref<PushButton> cmdSave();
  virtual Ref<PushButton> cmdCopy();
  virtual Ref<PushButton> cmdPrint();
  virtual Ref<PushButton> cmdStackedBar();
  virtual Ref<PushButton> cmdLine1();
  virtual Ref<PushButton> cmdBar4();

  // ---- The buttons' actions (app/demo) ----
  virtual void cmdBar1_Action(PushButton& sender);
  virtual void cmdBar2_Action(PushButton& sender);
  virtual void cmdBar3_Action(PushButton& sender);
  virtual void cmdPieChart_Action(PushButton& sender);
  virtual void cmdLegendOnly_Action(PushButton& sender);
  virtual void cmdSave_Action(PushButton& sender);
  virtual void cmdCopy_Action(PushButton& sender);
  virtual void cmdPrint_Action(PushButton& sender);
  virtual void cmdStackedBar_Action(PushButton& sender);
  virtual void cmdLine1_Action(PushButton& sender);
  virtual void cmdBar4_Action(PushButton& sender);

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  void Event_Layout() override { Layout(); }
  void Event_CreateControls() override { CreateControls(); }
};

}  // namespace zp
