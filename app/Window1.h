#pragma once
// The main window: the chart ZT across its upper part and, below it, a tab panel holding the
// example buttons and the setting controls. The window keeps no field per control: every use
// of a control looks it up by name in the window's registry.
#include "app/ChartExamples2.h"
#include "chart/Zentaplot.h"
#include "platform/Controls.h"
#include "platform/Menu.h"
#include "platform/Window.h"

namespace zp {

class Random;
namespace demo {
enum class Stepper;
}

class Window1 : public Window {
 public:
  Window1();
  ~Window1() override;

  // Bounds of the values of the main random-data routine.
  Integer nValueMax = 100;
  Integer nValueMin = -100;

  // ---- Building the window ----
  virtual void Layout();
  virtual void CreateControls();
  virtual void _CreateControls0();
  virtual void _CreateControls1();

  // ---- The controls, in creation order ----
  virtual Ref<Zentaplot> ZT();
  virtual Ref<TabPanel> TabPanel1();
  virtual Ref<Label> lblSeries();
  // Not virtual: the random-data routine calls it directly, and a subclass cannot replace it.
  Ref<Slider> sldSeriesCount();
  virtual Ref<Label> lblPalette();
  virtual Ref<PopupMenu> cboPalette();
  virtual Ref<Label> lblLineChartNodeSize();
  virtual Ref<Slider> sldNodeSize();
  virtual Ref<CheckBox> chkRules();
  virtual Ref<Label> lblShadow();
  virtual Ref<Slider> sldShadow();
  virtual Ref<ScrollBar> scrSeriesValueLocation();
  virtual Ref<CheckBox> chkSeriesValues();
  virtual Ref<CheckBox> chkLabelSeries();
  virtual Ref<CheckBox> chkLabelShadow();
  virtual Ref<CheckBox> chkLabelValues();
  virtual Ref<CheckBox> chkShowLegend();
  virtual Ref<Label> lblLabelTextSize();
  virtual Ref<UpDownArrows> spnLabelFontSize();
  virtual Ref<UpDownArrows> spnTitleFontSize();
  virtual Ref<Label> lblMarginTop();
  virtual Ref<Label> lblMarginLeft();
  virtual Ref<Label> lblMarginBottom();
  virtual Ref<Label> lblMarginRight();
  virtual Ref<Label> lblChartWidth();
  virtual Ref<UpDownArrows> spnMarginTop();
  virtual Ref<UpDownArrows> spnMarginLeft();
  virtual Ref<UpDownArrows> spnMarginBottom();
  virtual Ref<UpDownArrows> spnMarginRight();
  virtual Ref<Label> lblChartHeight();
  virtual Ref<CheckBox> chkShowMargins();
  virtual Ref<ScrollBar> ScrSeriesLabelLocation();
  virtual Ref<Label> lblTitleTextSize();
  virtual Ref<Label> lblValues();
  virtual Ref<Slider> sldValueCount();
  virtual Ref<Label> lblLegendNodeSize();
  virtual Ref<UpDownArrows> spnLegendNodeSize();
  virtual Ref<Label> lblLegendPadding();
  virtual Ref<UpDownArrows> spnLegendPadding();
  virtual Ref<Label> lblLegendLineSpacing();
  virtual Ref<UpDownArrows> spnLegendLineSpacing();
  virtual Ref<Label> lblLegendTextSize();
  virtual Ref<UpDownArrows> spnLegendTextSize();
  virtual Ref<Label> lblLegendLocation();
  virtual Ref<UpDownArrows> spnLegendLocation();
  virtual Ref<Label> lblSeriesLabelLocation();
  virtual Ref<ChartExamples2> ChartExamples21();
  virtual Ref<CheckBox> chkLegendBorder();
  virtual Ref<Label> lbllabelValueLocation();
  virtual Ref<Slider> sldLabelValueLocation();

  // ---- The setting controls' events (app/demo), in binding order ----
  virtual void sldSeriesCount_ValueChanged(Slider& sender);
  virtual void cboPalette_Change(PopupMenu& sender);
  virtual void sldNodeSize_ValueChanged(Slider& sender);
  virtual void chkRules_Action(CheckBox& sender);
  virtual void sldShadow_ValueChanged(Slider& sender);
  virtual void scrSeriesValueLocation_ValueChanged(ScrollBar& sender);
  virtual void chkSeriesValues_Action(CheckBox& sender);
  virtual void chkLabelSeries_Action(CheckBox& sender);
  virtual void chkLabelShadow_Action(CheckBox& sender);
  virtual void chkLabelValues_Action(CheckBox& sender);
  virtual void chkShowLegend_Action(CheckBox& sender);
  virtual void spnLabelFontSize_Down(UpDownArrows& sender);
  virtual void spnLabelFontSize_Up(UpDownArrows& sender);
  virtual void spnTitleFontSize_Down(UpDownArrows& sender);
  virtual void spnTitleFontSize_Up(UpDownArrows& sender);
  virtual void spnMarginTop_Down(UpDownArrows& sender);
  virtual void spnMarginTop_Up(UpDownArrows& sender);
  virtual void spnMarginLeft_Down(UpDownArrows& sender);
  virtual void spnMarginLeft_Up(UpDownArrows& sender);
  virtual void spnMarginBottom_Down(UpDownArrows& sender);
  virtual void spnMarginBottom_Up(UpDownArrows& sender);
  virtual void spnMarginRight_Down(UpDownArrows& sender);
  virtual void spnMarginRight_Up(UpDownArrows& sender);
  virtual void chkShowMargins_Action(CheckBox& sender);
  virtual void ScrSeriesLabelLocation_ValueChanged(ScrollBar& sender);
  virtual void sldValueCount_ValueChanged(Slider& sender);
  virtual void spnLegendNodeSize_Down(UpDownArrows& sender);
  virtual void spnLegendNodeSize_Up(UpDownArrows& sender);
  virtual void spnLegendPadding_Down(UpDownArrows& sender);
  virtual void spnLegendPadding_Up(UpDownArrows& sender);
  virtual void spnLegendLineSpacing_Down(UpDownArrows& sender);
  virtual void spnLegendLineSpacing_Up(UpDownArrows& sender);
  virtual void spnLegendTextSize_Down(UpDownArrows& sender);
  virtual void spnLegendTextSize_Up(UpDownArrows& sender);
  virtual void spnLegendLocation_Down(UpDownArrows& sender);
  virtual void spnLegendLocation_Up(UpDownArrows& sender);
  virtual void chkLegendBorder_Action(CheckBox& sender);
  virtual void sldLabelValueLocation_ValueChanged(Slider& sender);

  // ---- The menu items of the window's menu bar ----
  virtual Ref<MenuItem> EditMenu();
  virtual Ref<MenuItem> EditSelectAll();
  virtual Ref<MenuItem> EditSeparator2();
  virtual Ref<MenuItem> EditClear();
  virtual Ref<MenuItem> EditPaste();
  virtual Ref<MenuItem> EditCopy();
  virtual Ref<MenuItem> EditCut();
  virtual Ref<MenuItem> EditSeparator1();
  virtual Ref<MenuItem> EditUndo();
  virtual Ref<MenuItem> FileMenu();
  virtual Ref<QuitMenuItem> FileQuit();

  // ---- Opening the window (app/demo) ----
  void Event_Open() override;

  // ---- The chart handed to the outside (app/demo) ----
  virtual void ChartCopy();
  virtual void ChartPrint();
  virtual void ChartSave();

  // ---- Example charts (app/demo) ----
  virtual void ExampleBar1();
  virtual void ExampleBar2();
  virtual void ExampleBar3();
  virtual void ExampleBar4();
  virtual void ExampleLegendOnly();
  virtual void ExampleLine1();
  virtual void ExamplePie1();
  virtual void ExampleStackedBar();

  // ---- Random data; none of them draws (app/demo) ----
  virtual void GenRandomData();
  virtual void GenRandomData2();
  virtual void GenRandomData3();

  // ---- Keeping the panel and the chart in step (app/demo) ----
  virtual void LoadColorPalettes();
  virtual void showFontInfo();
  virtual void showLegend();
  virtual void showLegendBorder();
  virtual void showLegendValues();
  virtual void showMargins();
  virtual void showMarginValues();

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  void Event_Layout() override { Layout(); }
  void Event_CreateControls() override { CreateControls(); }

 private:
  // The one routine of the up/down steppers: steps the stepper's chart value by delta, keeps it
  // to the limit of that direction, then refreshes the read-outs and the chart.
  void StepChartSetting(demo::Stepper stepper, Integer delta);
  // What the single-series generators share: one series of values made by draw, named by a
  // randomly picked word, which is also the title.
  void GenRandomSingleSeries(Integer (*draw)(Random& random));
};

// The one main window: the open one, or a new one, built and opened, when none is open. It keeps
// no variable of its own; the runtime's list of open windows holds the window. Callers name the
// class as `class Window1` where this accessor would hide it.
Ref<class Window1> Window1();

}  // namespace zp
