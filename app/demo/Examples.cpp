// The example charts. Each but the legend-only one starts the chart afresh, so the chart's
// style returns to its reset values while the setting controls keep showing their own.
#include "app/Window1.h"
#include "app/demo/ExampleData.h"

namespace zp {

namespace {

// The fixed examples start alike: a fresh bar chart of their own rows. The palette they choose
// waits for the next palette load; the colours stay those of the current palette.
template <std::size_t N>
void StartFixedBarChart(class Window1& window, const std::array<demo::SeriesRow, N>& rows) {
  window.ZT()->resetChart();
  window.ZT()->clearValues();
  window.ZT()->chartType = ChartType::bar;
  window.ZT()->nPalette = 6;
  for (const demo::SeriesRow& row : rows) window.ZT()->addSeries(String(row.caption), String(row.values));
}

}  // namespace

void Window1::ExampleBar1() {
  nValueMax = 100;
  nValueMin = -100;
  GenRandomData();
  ZT()->legendShow = true;
  ZT()->chartType = ChartType::bar;
  ZT()->redraw();
  showLegendValues();
}

void Window1::ExampleBar2() {
  StartFixedBarChart(*this, demo::MonthSeries);
  ZT()->title = String(demo::MonthTitle);
  ZT()->titleColor = demo::ExampleTitleColor;
  ZT()->redraw();
}

void Window1::ExampleBar3() {
  StartFixedBarChart(*this, demo::GuitaristSeries);
  ZT()->addLegend(String(demo::GuitaristLegend));
  ZT()->title = String(demo::GuitaristTitle);
  ZT()->titleColor = demo::ExampleTitleColor;
  // Drawn first as the legend switch stood, then again with the legend.
  ZT()->redraw();
  ZT()->legendShow = true;
  ZT()->redraw();
  showLegendValues();
}

void Window1::ExampleBar4() {
  ZT()->chartType = ChartType::bar;
  ZT()->nPalette = 6;
  nValueMax = 1000000;
  nValueMin = -100000;
  GenRandomData();
  ZT()->legendShow = true;
  ZT()->redraw();
}

void Window1::ExampleLegendOnly() {
  ZT()->clearValues();
  ZT()->clearChart();
  ZT()->legendLocation = LegendLocation::left;
  ZT()->addLegend(String(demo::LegendOnlyText));
  ZT()->autoScaleLegend = true;
  ZT()->calcLegendScale();
  ZT()->drawLegend();
}

void Window1::ExampleLine1() {
  GenRandomData();
  ZT()->chartType = ChartType::line;
  ZT()->redraw();
}

void Window1::ExamplePie1() {
  GenRandomData2();
  ZT()->chartType = ChartType::pie;
  ZT()->shadowSize = sldShadow()->Value();
  ZT()->redraw();
}

void Window1::ExampleStackedBar() {
  GenRandomData();
  ZT()->chartType = ChartType::stackedBar;
  ZT()->shadowSize = sldShadow()->Value();
  ZT()->redraw();
}

}  // namespace zp
