// The component's drawings: the demo's eight examples on a picture of the demo chart's size,
// the clear that every drawing starts with, and each chart kind as its data grows.
#include <benchmark/benchmark.h>

#include <string>

#include "DemoCharts.h"
#include "ExampleData.h"
#include "Targets.h"
#include "platform/Picture.h"

namespace bench {
namespace {

using Prepare = void (DemoCharts::*)();

void DrawExample(benchmark::State& state, Prepare prepare) {
  DemoChart d;
  (d.demo.*prepare)();
  zp::Picture picture(kChartWidth, kChartHeight);
  zp::Graphics& g = *picture.Graphics();
  for (auto _ : state) d.chart.drawToGraphics(g);
}

// The legend-only example draws no chart: it clears, measures the legend and draws it.
void DrawLegendOnly(benchmark::State& state) {
  DemoChart d;
  d.demo.ExampleLegendOnly();
  zp::Picture picture(kChartWidth, kChartHeight);
  zp::Graphics& g = *picture.Graphics();
  for (auto _ : state) {
    g.ForeColor = d.chart.bgcolor;
    g.FillRect(0, 0, g.Width(), g.Height());
    d.chart.calcLegendScale();
    d.chart.drawLegend(g);
  }
}

void Clear(benchmark::State& state) {
  zp::Picture picture(kChartWidth, kChartHeight);
  zp::Graphics& g = *picture.Graphics();
  for (auto _ : state) {
    g.ForeColor = zp::RGB(255, 255, 255);
    g.FillRect(0, 0, g.Width(), g.Height());
  }
}

// side x side random values in the demo's range, drawn as the demo draws after "Bar Chart 1"
// (legend shown, one legend entry per value index). The pie draws the first series alone, so
// it gets all side x side values in that one series.
void DrawScaled(benchmark::State& state, zp::Integer chartType, bool labels, int side) {
  DemoChart d;
  if (chartType == zp::ChartType::pie) {
    d.demo.valueCount = side * side;
    d.demo.GenRandomData2();
  } else {
    d.demo.seriesCount = side;
    d.demo.valueCount = side;
    d.demo.GenRandomData();
  }
  BenchChart& chart = d.chart;
  chart.legendShow = true;
  chart.chartType = chartType;
  chart.labelValues = labels;
  zp::Picture picture(kChartWidth, kChartHeight);
  zp::Graphics& g = *picture.Graphics();
  for (auto _ : state) chart.drawToGraphics(g);
  const double values = static_cast<double>(side) * side;
  state.counters["per value"] =
      benchmark::Counter(values, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

const bool registered = [] {
  const std::pair<const char*, Prepare> examples[] = {
      {"Example/Bar Chart 1", &DemoCharts::ExampleBar1},
      {"Example/Bar Chart 2", &DemoCharts::ExampleBar2},
      {"Example/Bar Chart 3", &DemoCharts::ExampleBar3},
      {"Example/Bar Chart 4", &DemoCharts::ExampleBar4},
      {"Example/Line Chart 1", &DemoCharts::ExampleLine1},
      {"Example/Pie Chart", &DemoCharts::ExamplePie1},
      {"Example/Stacked Bar", &DemoCharts::ExampleStackedBar},
  };
  for (const auto& [name, prepare] : examples) {
    benchmark::RegisterBenchmark(name, DrawExample, prepare)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("Example/Legend Only", DrawLegendOnly)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(kClear.c_str(), Clear)->Unit(benchmark::kMicrosecond);

  const std::pair<std::string, zp::Integer> kinds[] = {{"Bar", zp::ChartType::bar},
                                                       {"Stacked", zp::ChartType::stackedBar},
                                                       {"Line", zp::ChartType::line},
                                                       {"Pie", zp::ChartType::pie}};
  for (const auto& [kind, chartType] : kinds) {
    for (bool labels : {false, true}) {
      for (int side : kScalingSides) {
        benchmark::RegisterBenchmark(ScalingName(kind, labels, side).c_str(), DrawScaled, chartType, labels, side)
            ->Unit(side >= 1000 ? benchmark::kMillisecond : benchmark::kMicrosecond);
      }
    }
  }
  return true;
}();

}  // namespace
}  // namespace bench
