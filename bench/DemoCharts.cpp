/*
 * Prepares a chart as the demo window's examples do, stopping short of drawing it.
 * ApplyDesignAndOpen and then OpenAsTheWindowDoes give a fresh chart the window's design values
 * and the first example's data. Each Example method sets series, legend, chart type and palette.
 * The random ones fill the chart through GenRandomData or GenRandomData2, whose values come from
 * the generator seeded in the constructor, so one seed gives the same pictures on every run.
 */
#include "DemoCharts.h"

#include <string>

#include "ExampleData.h"
#include "platform/Text.h"

namespace bench {

namespace {
// Series names, taken by 1-based position in GenRandomData and at random in GenRandomData2.
const char* const kNames =
    "aeolist, bombilate, causeuse, dompteuse, estrapade, farctate, gargalesis, hadeharia, inaniloquent, "
    "jentacular, knismesis, liripip, mytacism, nelipot, onychophagy, petrichor, qualtagh, sabrage, thelemic, "
    "ulotrichous, ventripotent, witzelsucht, xerophagy, yclept, zenzizenzizenzic";
// Legend captions, one per value: valueCount 3 uses one, two and three.
const char* const kNumberWords =
    "one,two,three,four,five,six,seven,eight,nine,ten,eleven,twelve,thirteen,fourteen,fifteen,sixteen,"
    "seventeen,eighteen,nineteen,twenty,twentyone,twentytwo,twentythree,twentyfour,twentyfive,twentysix";
}  // namespace

DemoCharts::DemoCharts(zp::Zentaplot& chart, std::uint64_t seed) : chart_(chart), random_(seed) {}

std::int64_t DemoCharts::InRange(std::int64_t a, std::int64_t b) {
  // Both bounds are inclusive: InRange(1, 3) gives 1, 2 or 3. Each call advances random_, so the
  // order of calls fixes every later value.
  return std::uniform_int_distribution<std::int64_t>(a, b)(random_);
}

void DemoCharts::ApplyDesignAndOpen() {
  zp::Zentaplot& zt = chart_;
  zt.Name = "ZT";
  zt.SetWidth(kChartWidth);
  zt.SetHeight(kChartHeight);
  // The design values that differ from the class's creation values.
  zt.legendPadding = 2;
  zt.legendShow = false;
  zt.marginBottom = 0;
  zt.marginLeft = 0;
  zt.marginRight = 0;
  zt.marginTop = 10;
  zt.shadowColor = 0x000000;
  zt.titleFont = "System";
  // Runs last, after the size and design values above are set.
  zt.Event_Open();
}

void DemoCharts::OpenAsTheWindowDoes() {
  zp::Zentaplot& zt = chart_;
  // Its first drawing, with no series yet, makes palette 1 current.
  zt.marginTop = 25;
  zt.LoadPalette();
  zt.nPalette = 5;
  ExampleBar1();
}

void DemoCharts::GenRandomData() {
  zp::Zentaplot& zt = chart_;
  zt.resetChart();
  zt.clearValues();
  for (int i = 1; i <= seriesCount; ++i) {
    std::string values;
    for (int j = 1; j <= valueCount; ++j) {
      // Commas go only between values: valueCount 3 gives a string such as 12,-7,40.
      values += std::to_string(InRange(nValueMin, nValueMax));
      if (j < valueCount) values += ",";
    }
    zt.addSeries(zp::NthField(kNames, ",", i), values);
  }
  std::string legend;
  for (int j = 1; j <= valueCount; ++j) {
    legend += zp::NthField(kNumberWords, ",", j);
    if (j < valueCount) legend += ",";
  }
  zt.title = "Sales";
  zt.addLegend(legend);
}

void DemoCharts::GenRandomData2() {
  zp::Zentaplot& zt = chart_;
  zt.resetChart();
  zt.clearValues();
  std::string values, legend;
  for (int i = 1; i <= valueCount; ++i) {
    values += std::to_string(InRange(1, 1000000));
    legend += zp::NthField(kNumberWords, ",", i);
    if (i < valueCount) {
      values += ",";
      legend += ",";
    }
  }
  // The pick is bounded by the list's own count, 25 words here, so it always names one of them.
  std::string name = zp::NthField(kNames, ",", InRange(1, zp::CountFields(kNames, ",")));
  zt.addSeries(name, values);
  zt.addLegend(legend);
  zt.title = name;
}

void DemoCharts::ExampleBar1() {
  // Set before GenRandomData, which reads these bounds for every value.
  nValueMax = 100;
  nValueMin = -100;
  GenRandomData();
  chart_.legendShow = true;
  chart_.chartType = zp::ChartType::bar;
}

void DemoCharts::ExampleBar2() {
  zp::Zentaplot& zt = chart_;
  zt.resetChart();
  zt.clearValues();
  zt.chartType = zp::ChartType::bar;
  zt.nPalette = 6;
  // One series per month; no legend is added.
  for (const MonthSeries& month : kSalesByMonth) zt.addSeries(month.caption, month.values);
  zt.title = "Sales by Month";
  zt.titleColor = zp::RGB(0, 128, 0);
}

void DemoCharts::ExampleBar3() {
  zp::Zentaplot& zt = chart_;
  zt.resetChart();
  zt.clearValues();
  zt.chartType = zp::ChartType::bar;
  zt.nPalette = 6;
  zt.addSeries("Marrowby", "0.1,-0.2,0.7");
  zt.addSeries("Tessop", "0.4,-0.5,0.6");
  zt.addSeries("Grindle", "0.3,0.8,-0.2");
  zt.addSeries("Pailcrown", "0.7,0.3,0.8");
  zt.addSeries("Forlaine", "-0.7,0.2,0.5");
  zt.addLegend("Made,Up,Data");
  zt.title = "Best Hard Rock Guitarists";
  zt.titleColor = zp::RGB(0, 128, 0);
  // The example draws once as the legend stood, then again with it; the second is the picture.
  zt.legendShow = true;
}

void DemoCharts::ExampleBar4() {
  chart_.chartType = zp::ChartType::bar;
  chart_.nPalette = 6;
  nValueMax = 1000000;
  nValueMin = -100000;
  GenRandomData();
  chart_.legendShow = true;
}

void DemoCharts::ExampleLegendOnly() {
  zp::Zentaplot& zt = chart_;
  zt.clearValues();
  zt.legendLocation = zp::LegendLocation::left;
  zt.addLegend("Apples,Bananas,Carrots,Donuts");
  zt.autoScaleLegend = true;
}

void DemoCharts::ExampleLine1() {
  // Sets no range, so values use whatever nValueMin and nValueMax the last example left.
  GenRandomData();
  chart_.chartType = zp::ChartType::line;
}

void DemoCharts::ExamplePie1() {
  GenRandomData2();
  chart_.chartType = zp::ChartType::pie;
  // Shadow size follows the slider field, 2 by design.
  chart_.shadowSize = shadowSlider;
}

void DemoCharts::ExampleStackedBar() {
  GenRandomData();
  chart_.chartType = zp::ChartType::stackedBar;
  chart_.shadowSize = shadowSlider;
}

}  // namespace bench
