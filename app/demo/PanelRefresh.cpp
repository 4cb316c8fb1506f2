// Opening the main window, and the routines that keep the setting panel and the chart in step.
#include "app/Window1.h"
#include "platform/Text.h"

namespace zp {

namespace {

// The panel's names for the legend sides; other values have none.
String LegendLocationText(Integer location) {
  if (location == LegendLocation::right) return "1: Right";
  if (location == LegendLocation::left) return "2: Left";
  if (location == LegendLocation::bottom) return "3: Bottom (TBD)";
  if (location == LegendLocation::top) return "4: Top (TBD)";
  return "";
}

// The version shown in the title bar; it belongs to the window, not to the application object.
constexpr Double TitleVersion = 5.4;

}  // namespace

void Window1::Event_Open() {
  SetTop(50);
  SetLeft(50);
  SetHeight(Height() + 10);
  SetTitle(Title() + CStr(TitleVersion));
  ZT()->marginTop = 25;
  LoadColorPalettes();
  showMarginValues();
  showLegendValues();
  showFontInfo();
  // Takes effect only at the chart's next palette load; the chart keeps the palette it has.
  ZT()->nPalette = 5;
  ExampleBar1();
}

void Window1::LoadColorPalettes() {
  cboPalette()->DeleteAllRows();
  for (Integer i = 1; static_cast<Integer>(Deref(ZT()->PaletteList).size()) >= i; ++i) {
    const PaletteNameMap& names = Deref(ZT()->PaletteList);
    auto entry = names.find(i);
    if (entry == names.end()) throw KeyNotFoundException("Key not found: " + CStr(i));
    cboPalette()->AddRow(entry->second);
  }
  cboPalette()->SetListIndex(0);
}

void Window1::showFontInfo() {
  ZT()->redraw();
  lblTitleTextSize()->SetCaption("titleTextSize: " + CStr(ZT()->titleTextSize));
  lblLabelTextSize()->SetCaption("labelTextSize: " + CStr(ZT()->labelTextSize));
  // Each label shows itself in the size it reports.
  lblTitleTextSize()->SetTextSize(static_cast<float>(ZT()->titleTextSize));
  lblLabelTextSize()->SetTextSize(static_cast<float>(ZT()->labelTextSize));
}

void Window1::showLegend() {
  ZT()->legendShow = chkShowLegend()->Value();
  ZT()->redraw();
}

void Window1::showLegendBorder() {
  ZT()->legendBorder = chkLegendBorder()->Value();
  ZT()->redraw();
}

void Window1::showLegendValues() {
  lblLegendLocation()->SetCaption("legendLocation: " + LegendLocationText(ZT()->legendLocation));
  lblLegendNodeSize()->SetCaption("legendNodeSize: " + CStr(ZT()->legendNodeSize));
  lblLegendPadding()->SetCaption("legendPadding: " + CStr(ZT()->legendPadding));
  lblLegendLineSpacing()->SetCaption("legendLineSpacing: " + CStr(ZT()->legendLineSpacing));
  lblLegendTextSize()->SetCaption("legendTextSize: " + CStr(ZT()->legendTextSize));
}

void Window1::showMargins() {
  ZT()->showMargins = chkShowMargins()->Value();
  // A chart without data refuses to draw and would keep its old outline; the clear wipes it.
  ZT()->clearChart();
  ZT()->redraw();
  // After the drawing, so the plot size read-outs are those of the drawing just made.
  showMarginValues();
}

void Window1::showMarginValues() {
  lblMarginTop()->SetCaption("marginTop: " + CStr(ZT()->marginTop));
  lblMarginLeft()->SetCaption("marginLeft: " + CStr(ZT()->marginLeft));
  lblMarginBottom()->SetCaption("marginBottom: " + CStr(ZT()->marginBottom));
  lblMarginRight()->SetCaption("marginRight: " + CStr(ZT()->marginRight));
  lblChartWidth()->SetCaption("chartWidth: " + CStr(ZT()->chartWidth));
  lblChartHeight()->SetCaption("chartHeight: " + CStr(ZT()->chartHeight));
}

}  // namespace zp
