/*
 * Builds the main window and finds its parts again by name. Layout sets the shared menu bar and
 * the window's design; CreateControls then makes fifty controls from two row tables, thirty from
 * kControls0 before twenty from kControls1. Each control's events are bound to the window's
 * handler methods only after its design is applied. Every control accessor asks the window's
 * registry under its own name, and every menu-item accessor searches the menu bar, so each call
 * sees the present state and raises NilObjectException when the name is missing. The free
 * Window1() answers the open window of this class or builds one, and StaticClassInfo exposes the
 * two value bounds as properties.
 */
#include "app/Window1.h"

#include "app/ControlTable.h"
#include "app/MainMenuBar.h"
#include "app/designs/Window1Design.h"

namespace zp {

namespace {

namespace d = window1_design;
using W = class Window1;
using app::Bind;
using app::Row;

// Controls 1 to 30, in creation order, each with the window's handlers for its events.
// An up/down-arrow control gets its Down handler before its Up handler.
constexpr std::array<app::ControlRow, 30> kControls0 = {
    Row<Zentaplot>("ZT", d::ZT),
    Row<TabPanel>("TabPanel1", d::TabPanel1),
    Row<Label>("lblSeries", d::lblSeries),
    Row<Slider>("sldSeriesCount", d::sldSeriesCount, Bind<&Slider::ValueChanged, &W::sldSeriesCount_ValueChanged>),
    Row<Label>("lblPalette", d::lblPalette),
    Row<PopupMenu>("cboPalette", d::cboPalette, Bind<&PopupMenu::Change, &W::cboPalette_Change>),
    Row<Label>("lblLineChartNodeSize", d::lblLineChartNodeSize),
    Row<Slider>("sldNodeSize", d::sldNodeSize, Bind<&Slider::ValueChanged, &W::sldNodeSize_ValueChanged>),
    Row<CheckBox>("chkRules", d::chkRules, Bind<&CheckBox::Action, &W::chkRules_Action>),
    Row<Label>("lblShadow", d::lblShadow),
    Row<Slider>("sldShadow", d::sldShadow, Bind<&Slider::ValueChanged, &W::sldShadow_ValueChanged>),
    Row<ScrollBar>("scrSeriesValueLocation", d::scrSeriesValueLocation,
                   Bind<&ScrollBar::ValueChanged, &W::scrSeriesValueLocation_ValueChanged>),
    Row<CheckBox>("chkSeriesValues", d::chkSeriesValues, Bind<&CheckBox::Action, &W::chkSeriesValues_Action>),
    Row<CheckBox>("chkLabelSeries", d::chkLabelSeries, Bind<&CheckBox::Action, &W::chkLabelSeries_Action>),
    Row<CheckBox>("chkLabelShadow", d::chkLabelShadow, Bind<&CheckBox::Action, &W::chkLabelShadow_Action>),
    Row<CheckBox>("chkLabelValues", d::chkLabelValues, Bind<&CheckBox::Action, &W::chkLabelValues_Action>),
    Row<CheckBox>("chkShowLegend", d::chkShowLegend, Bind<&CheckBox::Action, &W::chkShowLegend_Action>),
    Row<Label>("lblLabelTextSize", d::lblLabelTextSize),
    Row<UpDownArrows>("spnLabelFontSize", d::spnLabelFontSize,
                      Bind<&UpDownArrows::Down, &W::spnLabelFontSize_Down>,
                      Bind<&UpDownArrows::Up, &W::spnLabelFontSize_Up>),
    Row<UpDownArrows>("spnTitleFontSize", d::spnTitleFontSize,
                      Bind<&UpDownArrows::Down, &W::spnTitleFontSize_Down>,
                      Bind<&UpDownArrows::Up, &W::spnTitleFontSize_Up>),
    Row<Label>("lblMarginTop", d::lblMarginTop),
    Row<Label>("lblMarginLeft", d::lblMarginLeft),
    Row<Label>("lblMarginBottom", d::lblMarginBottom),
    Row<Label>("lblMarginRight", d::lblMarginRight),
    Row<Label>("lblChartWidth", d::lblChartWidth),
    Row<UpDownArrows>("spnMarginTop", d::spnMarginTop, Bind<&UpDownArrows::Down, &W::spnMarginTop_Down>,
                      Bind<&UpDownArrows::Up, &W::spnMarginTop_Up>),
    Row<UpDownArrows>("spnMarginLeft", d::spnMarginLeft, Bind<&UpDownArrows::Down, &W::spnMarginLeft_Down>,
                      Bind<&UpDownArrows::Up, &W::spnMarginLeft_Up>),
    Row<UpDownArrows>("spnMarginBottom", d::spnMarginBottom, Bind<&UpDownArrows::Down, &W::spnMarginBottom_Down>,
                      Bind<&UpDownArrows::Up, &W::spnMarginBottom_Up>),
    Row<UpDownArrows>("spnMarginRight", d::spnMarginRight, Bind<&UpDownArrows::Down, &W::spnMarginRight_Down>,
                      Bind<&UpDownArrows::Up, &W::spnMarginRight_Up>),
    Row<Label>("lblChartHeight", d::lblChartHeight),
};

// Controls 31 to 50.
constexpr std::array<app::ControlRow, 20> kControls1 = {
    Row<CheckBox>("chkShowMargins", d::chkShowMargins, Bind<&CheckBox::Action, &W::chkShowMargins_Action>),
    Row<ScrollBar>("ScrSeriesLabelLocation", d::ScrSeriesLabelLocation,
                   Bind<&ScrollBar::ValueChanged, &W::ScrSeriesLabelLocation_ValueChanged>),
    Row<Label>("lblTitleTextSize", d::lblTitleTextSize),
    Row<Label>("lblValues", d::lblValues),
    Row<Slider>("sldValueCount", d::sldValueCount, Bind<&Slider::ValueChanged, &W::sldValueCount_ValueChanged>),
    Row<Label>("lblLegendNodeSize", d::lblLegendNodeSize),
    Row<UpDownArrows>("spnLegendNodeSize", d::spnLegendNodeSize,
                      Bind<&UpDownArrows::Down, &W::spnLegendNodeSize_Down>,
                      Bind<&UpDownArrows::Up, &W::spnLegendNodeSize_Up>),
    Row<Label>("lblLegendPadding", d::lblLegendPadding),
    Row<UpDownArrows>("spnLegendPadding", d::spnLegendPadding,
                      Bind<&UpDownArrows::Down, &W::spnLegendPadding_Down>,
                      Bind<&UpDownArrows::Up, &W::spnLegendPadding_Up>),
    Row<Label>("lblLegendLineSpacing", d::lblLegendLineSpacing),
    Row<UpDownArrows>("spnLegendLineSpacing", d::spnLegendLineSpacing,
                      Bind<&UpDownArrows::Down, &W::spnLegendLineSpacing_Down>,
                      Bind<&UpDownArrows::Up, &W::spnLegendLineSpacing_Up>),
    Row<Label>("lblLegendTextSize", d::lblLegendTextSize),
    Row<UpDownArrows>("spnLegendTextSize", d::spnLegendTextSize,
                      Bind<&UpDownArrows::Down, &W::spnLegendTextSize_Down>,
                      Bind<&UpDownArrows::Up, &W::spnLegendTextSize_Up>),
    Row<Label>("lblLegendLocation", d::lblLegendLocation),
    Row<UpDownArrows>("spnLegendLocation", d::spnLegendLocation,
                      Bind<&UpDownArrows::Down, &W::spnLegendLocation_Down>,
                      Bind<&UpDownArrows::Up, &W::spnLegendLocation_Up>),
    Row<Label>("lblSeriesLabelLocation", d::lblSeriesLabelLocation),
    Row<ChartExamples2>("ChartExamples21", d::ChartExamples21),
    Row<CheckBox>("chkLegendBorder", d::chkLegendBorder, Bind<&CheckBox::Action, &W::chkLegendBorder_Action>),
    Row<Label>("lbllabelValueLocation", d::lbllabelValueLocation),
    Row<Slider>("sldLabelValueLocation", d::sldLabelValueLocation,
                Bind<&Slider::ValueChanged, &W::sldLabelValueLocation_ValueChanged>),
};

}  // namespace

// Nothing is built here; Window1() runs Constructor on a new window right after making it.
Window1::Window1() = default;
Window1::~Window1() = default;

// Calling this twice while the window is open answers the same window both times; only when none
// is open is a new one made.
Ref<class Window1> Window1() {
  // The runtime finds open windows by class name, the Window1.Window1 given in StaticClassInfo, so
  // that string and this lookup must stay in step.
  Ref<Window> open = RuntimeGetImplicitWindow(W::StaticClassInfo().Name());
  if (!open) {
    // RuntimeNewObject only allocates; the window has no menu bar, design or controls until
    // Constructor runs.
    Ref<W> made = RuntimeNewObject<W>();
    made->Constructor();
    // The new window is stored only in the local; the runtime's list of open windows is what keeps
    // it alive.
    open = made;
  }
  // Found or made, the window is answered typed as Window1 so callers can reach its accessors and
  // handlers.
  return RuntimeCheckCast<W>(open);
}

// Runs on the window's layout event. The bar set here is the single instance from MainMenuBar(),
// built on its first call and shared with the application object.
void Window1::Layout() {
  // The menu bar comes first, so the design's MenuBarVisible applies to it.
  SetMenuBar(MainMenuBar());
  // The window's design values are written onto the window after the menu bar is in place.
  _SetProperties(*this, d::Window1);
}

// Runs on the window's create-controls event, after the layout.
void Window1::CreateControls() {
  // If a row here throws, the exception leaves CreateControls and the second table is never made;
  // the controls already created stay registered.
  _CreateControls0();
  // Controls 31 to 50 are made only once all of the first thirty exist, so creation order runs
  // through the two tables end to end.
  _CreateControls1();
}

// The chart ZT is created first and the tab panel second. Setting controls with handlers get them
// bound right after their designs, so no handler runs while a design value is being applied.
void Window1::_CreateControls0() { app::CreateControls(*this, kControls0); }
// This table includes the embedded example panel ChartExamples21, made through Create as a
// ChartExamples2 and then given its instance design.
void Window1::_CreateControls1() { app::CreateControls(*this, kControls1); }

// Each accessor looks its control up under its own name, spelled once here.
#define ZP_CONTROL_ACCESSOR(Class, name) \
  Ref<Class> Window1::name() { return app::ControlNamed<Class>(*this, #name); }

// The class named in each accessor must agree with the one its row creates, since ControlNamed
// casts the registered control to it. A name spelled differently here than in the table raises
// NilObjectException on every call.
ZP_CONTROL_ACCESSOR(Zentaplot, ZT)
ZP_CONTROL_ACCESSOR(TabPanel, TabPanel1)
ZP_CONTROL_ACCESSOR(Label, lblSeries)
ZP_CONTROL_ACCESSOR(Slider, sldSeriesCount)
ZP_CONTROL_ACCESSOR(Label, lblPalette)
ZP_CONTROL_ACCESSOR(PopupMenu, cboPalette)
ZP_CONTROL_ACCESSOR(Label, lblLineChartNodeSize)
ZP_CONTROL_ACCESSOR(Slider, sldNodeSize)
ZP_CONTROL_ACCESSOR(CheckBox, chkRules)
ZP_CONTROL_ACCESSOR(Label, lblShadow)
ZP_CONTROL_ACCESSOR(Slider, sldShadow)
ZP_CONTROL_ACCESSOR(ScrollBar, scrSeriesValueLocation)
ZP_CONTROL_ACCESSOR(CheckBox, chkSeriesValues)
ZP_CONTROL_ACCESSOR(CheckBox, chkLabelSeries)
ZP_CONTROL_ACCESSOR(CheckBox, chkLabelShadow)
ZP_CONTROL_ACCESSOR(CheckBox, chkLabelValues)
ZP_CONTROL_ACCESSOR(CheckBox, chkShowLegend)
ZP_CONTROL_ACCESSOR(Label, lblLabelTextSize)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnLabelFontSize)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnTitleFontSize)
ZP_CONTROL_ACCESSOR(Label, lblMarginTop)
ZP_CONTROL_ACCESSOR(Label, lblMarginLeft)
ZP_CONTROL_ACCESSOR(Label, lblMarginBottom)
ZP_CONTROL_ACCESSOR(Label, lblMarginRight)
ZP_CONTROL_ACCESSOR(Label, lblChartWidth)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnMarginTop)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnMarginLeft)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnMarginBottom)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnMarginRight)
ZP_CONTROL_ACCESSOR(Label, lblChartHeight)
ZP_CONTROL_ACCESSOR(CheckBox, chkShowMargins)
ZP_CONTROL_ACCESSOR(ScrollBar, ScrSeriesLabelLocation)
ZP_CONTROL_ACCESSOR(Label, lblTitleTextSize)
ZP_CONTROL_ACCESSOR(Label, lblValues)
ZP_CONTROL_ACCESSOR(Slider, sldValueCount)
ZP_CONTROL_ACCESSOR(Label, lblLegendNodeSize)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnLegendNodeSize)
ZP_CONTROL_ACCESSOR(Label, lblLegendPadding)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnLegendPadding)
ZP_CONTROL_ACCESSOR(Label, lblLegendLineSpacing)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnLegendLineSpacing)
ZP_CONTROL_ACCESSOR(Label, lblLegendTextSize)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnLegendTextSize)
ZP_CONTROL_ACCESSOR(Label, lblLegendLocation)
ZP_CONTROL_ACCESSOR(UpDownArrows, spnLegendLocation)
ZP_CONTROL_ACCESSOR(Label, lblSeriesLabelLocation)
ZP_CONTROL_ACCESSOR(ChartExamples2, ChartExamples21)
ZP_CONTROL_ACCESSOR(CheckBox, chkLegendBorder)
ZP_CONTROL_ACCESSOR(Label, lbllabelValueLocation)
ZP_CONTROL_ACCESSOR(Slider, sldLabelValueLocation)

#undef ZP_CONTROL_ACCESSOR

#define ZP_MENU_ITEM_ACCESSOR(Class, name) \
  Ref<Class> Window1::name() { return app::MenuItemNamed<Class>(*this, #name); }

ZP_MENU_ITEM_ACCESSOR(MenuItem, EditMenu)
ZP_MENU_ITEM_ACCESSOR(MenuItem, EditSelectAll)
ZP_MENU_ITEM_ACCESSOR(MenuItem, EditSeparator2)
ZP_MENU_ITEM_ACCESSOR(MenuItem, EditClear)
ZP_MENU_ITEM_ACCESSOR(MenuItem, EditPaste)
ZP_MENU_ITEM_ACCESSOR(MenuItem, EditCopy)
ZP_MENU_ITEM_ACCESSOR(MenuItem, EditCut)
ZP_MENU_ITEM_ACCESSOR(MenuItem, EditSeparator1)
ZP_MENU_ITEM_ACCESSOR(MenuItem, EditUndo)
ZP_MENU_ITEM_ACCESSOR(MenuItem, FileMenu)
ZP_MENU_ITEM_ACCESSOR(QuitMenuItem, FileQuit)

#undef ZP_MENU_ITEM_ACCESSOR

const ClassInfo& Window1::StaticClassInfo() {
  // Registers the window's class under the name that Window1() looks up, as a Window subclass.
  // nValueMax and nValueMin become integer properties reachable by name, starting at 100 and -100.
  static const ClassInfo info("Window1.Window1", &Window::StaticClassInfo(),
                              {
                                  FieldProperty("nValueMax", PropertyType::Integer, &W::nValueMax),
                                  FieldProperty("nValueMin", PropertyType::Integer, &W::nValueMin),
                              });
  return info;
}

}  // namespace zp
