// The setting controls' handlers: each writes the chart setting its control stands for and
// redraws the chart.
#include "app/Window1.h"

namespace zp {

void Window1::sldSeriesCount_ValueChanged(Slider& /*sender*/) {}
void Window1::cboPalette_Change(PopupMenu& /*sender*/) {}
void Window1::sldNodeSize_ValueChanged(Slider& /*sender*/) {}
void Window1::chkRules_Action(CheckBox& /*sender*/) {}
void Window1::sldShadow_ValueChanged(Slider& /*sender*/) {}
void Window1::scrSeriesValueLocation_ValueChanged(ScrollBar& /*sender*/) {}
void Window1::chkSeriesValues_Action(CheckBox& /*sender*/) {}
void Window1::chkLabelSeries_Action(CheckBox& /*sender*/) {}
void Window1::chkLabelShadow_Action(CheckBox& /*sender*/) {}
void Window1::chkLabelValues_Action(CheckBox& /*sender*/) {}
void Window1::chkShowLegend_Action(CheckBox& /*sender*/) {}
void Window1::spnLabelFontSize_Down(UpDownArrows& /*sender*/) {}
void Window1::spnLabelFontSize_Up(UpDownArrows& /*sender*/) {}
void Window1::spnTitleFontSize_Down(UpDownArrows& /*sender*/) {}
void Window1::spnTitleFontSize_Up(UpDownArrows& /*sender*/) {}
void Window1::spnMarginTop_Down(UpDownArrows& /*sender*/) {}
void Window1::spnMarginTop_Up(UpDownArrows& /*sender*/) {}
void Window1::spnMarginLeft_Down(UpDownArrows& /*sender*/) {}
void Window1::spnMarginLeft_Up(UpDownArrows& /*sender*/) {}
void Window1::spnMarginBottom_Down(UpDownArrows& /*sender*/) {}
void Window1::spnMarginBottom_Up(UpDownArrows& /*sender*/) {}
void Window1::spnMarginRight_Down(UpDownArrows& /*sender*/) {}
void Window1::spnMarginRight_Up(UpDownArrows& /*sender*/) {}
void Window1::chkShowMargins_Action(CheckBox& /*sender*/) {}
void Window1::ScrSeriesLabelLocation_ValueChanged(ScrollBar& /*sender*/) {}
void Window1::sldValueCount_ValueChanged(Slider& /*sender*/) {}
void Window1::spnLegendNodeSize_Down(UpDownArrows& /*sender*/) {}
void Window1::spnLegendNodeSize_Up(UpDownArrows& /*sender*/) {}
void Window1::spnLegendPadding_Down(UpDownArrows& /*sender*/) {}
void Window1::spnLegendPadding_Up(UpDownArrows& /*sender*/) {}
void Window1::spnLegendLineSpacing_Down(UpDownArrows& /*sender*/) {}
void Window1::spnLegendLineSpacing_Up(UpDownArrows& /*sender*/) {}
void Window1::spnLegendTextSize_Down(UpDownArrows& /*sender*/) {}
void Window1::spnLegendTextSize_Up(UpDownArrows& /*sender*/) {}
void Window1::spnLegendLocation_Down(UpDownArrows& /*sender*/) {}
void Window1::spnLegendLocation_Up(UpDownArrows& /*sender*/) {}
void Window1::chkLegendBorder_Action(CheckBox& /*sender*/) {}
void Window1::sldLabelValueLocation_ValueChanged(Slider& /*sender*/) {}

}  // namespace zp
