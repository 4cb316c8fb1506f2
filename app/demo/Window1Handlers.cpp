// The setting controls' handlers: each writes the chart setting its control stands for and
// redraws the chart. The up/down steppers share one routine, told apart by their rules.
#include "app/Window1.h"
#include "app/demo/StepperRules.h"
#include "platform/Text.h"

namespace zp {

namespace {

// The panel's names for the value-label positions; other values have none.
String LabelValueLocationText(Integer location) {
  if (location == LabelValueLocation::top) return "1 (Top)";
  if (location == LabelValueLocation::bottom) return "2 (Bottom)";
  if (location == LabelValueLocation::center) return "3 (Center Vertically)";
  return "";
}

// The handlers that only store their control's value in the chart and show the result.
template <class T, class V>
void StoreAndRedraw(class Window1& window, T Zentaplot::*property, V value) {
  Deref(window.ZT()).*property = value;
  window.ZT()->redraw();
}

}  // namespace

void Window1::sldSeriesCount_ValueChanged(Slider& sender) {
  GenRandomData();
  lblSeries()->SetCaption("Series Count: " + CStr(sender.Value()));
  ZT()->redraw();
}

void Window1::cboPalette_Change(PopupMenu& sender) {
  // Rows are filled in palette order, so row r names palette r + 1; no row gives 0, which
  // loads the first palette.
  ZT()->nPalette = sender.ListIndex() + 1;
  ZT()->LoadPalette();
  ZT()->redraw();
}

void Window1::sldNodeSize_ValueChanged(Slider& sender) {
  ZT()->nodeSize = sender.Value();
  ZT()->redraw();
  lblLineChartNodeSize()->SetCaption("Line Chart :: nodeSize: " + CStr(sender.Value()));
}

void Window1::chkRules_Action(CheckBox& sender) {
  // The box switches between short ticks and grid lines; it never turns the rules off.
  ZT()->rules = RuleStyle::ticks;
  if (sender.Value()) ZT()->rules = RuleStyle::grid;
  ZT()->redraw();
}

void Window1::sldShadow_ValueChanged(Slider& sender) {
  ZT()->shadowSize = sender.Value();
  ZT()->redraw();
  lblShadow()->SetCaption("shadowSize: " + CStr(sender.Value()));
}

void Window1::scrSeriesValueLocation_ValueChanged(ScrollBar& sender) { StoreAndRedraw(*this, &Zentaplot::seriesValueLocation, sender.Value()); }

void Window1::chkSeriesValues_Action(CheckBox& sender) { StoreAndRedraw(*this, &Zentaplot::seriesValues, sender.Value()); }

void Window1::chkLabelSeries_Action(CheckBox& sender) { StoreAndRedraw(*this, &Zentaplot::labelSeries, sender.Value()); }

void Window1::chkLabelShadow_Action(CheckBox& sender) { StoreAndRedraw(*this, &Zentaplot::labelShadow, sender.Value()); }

void Window1::chkLabelValues_Action(CheckBox& sender) { StoreAndRedraw(*this, &Zentaplot::labelValues, sender.Value()); }

void Window1::chkShowLegend_Action(CheckBox& /*sender*/) { showLegend(); }

void Window1::chkShowMargins_Action(CheckBox& /*sender*/) { showMargins(); }

void Window1::ScrSeriesLabelLocation_ValueChanged(ScrollBar& sender) {
  ZT()->labelSeriesLocation = sender.Value();
  lblSeriesLabelLocation()->SetCaption("Series Label Loc: " + Str(sender.Value()));
  ZT()->redraw();
}

void Window1::sldValueCount_ValueChanged(Slider& sender) {
  GenRandomData();
  lblValues()->SetCaption("Value Count: " + CStr(sender.Value()));
  ZT()->redraw();
}

void Window1::chkLegendBorder_Action(CheckBox& /*sender*/) { showLegendBorder(); }

void Window1::sldLabelValueLocation_ValueChanged(Slider& sender) {
  Integer location = sender.Value();
  ZT()->labelValueLocation = location;
  lbllabelValueLocation()->SetCaption("labelValueLocation: " + LabelValueLocationText(location));
  ZT()->redraw();
}

// ---- Up/down steppers ----

void Window1::StepChartSetting(demo::Stepper stepper, Integer delta) {
  const demo::StepperRule& rule = demo::RuleFor(stepper);
  // The value lives in the chart: every read and write goes to the chart as it is now.
  auto value = [&]() -> Integer& { return Deref(ZT()).*rule.value; };
  value() = SaturatingAdd(value(), delta);
  if (delta < 0) {
    if (value() < rule.floor) value() = rule.floor;
  } else if (std::optional<Integer> ceiling = demo::UpCeiling(rule, Deref(ZT())); ceiling && value() > *ceiling) {
    value() = *ceiling;
  }
  switch (rule.refresh) {
    case demo::StepRefresh::FontInfo:
      showFontInfo();
      break;
    case demo::StepRefresh::Margins:
      showMargins();
      break;
    case demo::StepRefresh::LegendValues:
      showLegendValues();
      ZT()->redraw();
      break;
  }
}

#define ZP_STEPPER_HANDLERS(control, stepper)                                                  \
  void Window1::control##_Down(UpDownArrows&) { StepChartSetting(demo::Stepper::stepper, -1); } \
  void Window1::control##_Up(UpDownArrows&) { StepChartSetting(demo::Stepper::stepper, +1); }

ZP_STEPPER_HANDLERS(spnLabelFontSize, LabelFontSize)
ZP_STEPPER_HANDLERS(spnTitleFontSize, TitleFontSize)
ZP_STEPPER_HANDLERS(spnMarginTop, MarginTop)
ZP_STEPPER_HANDLERS(spnMarginLeft, MarginLeft)
ZP_STEPPER_HANDLERS(spnMarginBottom, MarginBottom)
ZP_STEPPER_HANDLERS(spnMarginRight, MarginRight)
ZP_STEPPER_HANDLERS(spnLegendNodeSize, LegendNodeSize)
ZP_STEPPER_HANDLERS(spnLegendPadding, LegendPadding)
ZP_STEPPER_HANDLERS(spnLegendLineSpacing, LegendLineSpacing)
ZP_STEPPER_HANDLERS(spnLegendTextSize, LegendTextSize)
ZP_STEPPER_HANDLERS(spnLegendLocation, LegendLocation)

#undef ZP_STEPPER_HANDLERS

}  // namespace zp
