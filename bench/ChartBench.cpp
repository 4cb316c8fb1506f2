// The component's drawings: the demo's eight examples on a picture of the demo chart's size,
// the clear that every drawing starts with, and each chart kind as its data grows.
#include <benchmark/benchmark.h>

#include <string>

#include "DemoWindow.h"
#include "Targets.h"

namespace bench {
namespace {

using Example = void (MainWindow::*)();

// The window's example sets the chart up and draws it once; then the chart is drawn again and
// again as it stands, as the demo redraws while a setting is dragged.
void DrawExample(benchmark::State& state, Example example) {
  DemoWindow demo;
  (demo.Window().*example)();
  for (auto _ : state) demo.Chart().redraw();
}

// The legend-only example draws no chart: its drawing is the example itself (clear, measure the
// legend, draw it).
void DrawLegendOnly(benchmark::State& state) {
  DemoWindow demo;
  for (auto _ : state) demo.Window().ExampleLegendOnly();
}

void Clear(benchmark::State& state) {
  DemoWindow demo;
  zp::Graphics& g = *demo.Picture().Graphics();
  for (auto _ : state) {
    g.ForeColor = zp::RGB(255, 255, 255);
    g.FillRect(0, 0, g.Width(), g.Height());
  }
}

// side x side random values in the demo's range -100 to 100, drawn as the demo draws after
// "Bar Chart 1" (legend shown, one legend entry per value index). The pie draws the first series
// alone, so it gets all side x side values, from 1 to 1000000 as in its example, in one series.
void DrawScaled(benchmark::State& state, zp::Integer chartType, bool labels, int side) {
  DemoWindow demo;
  zp::Zentaplot& chart = demo.Chart();
  if (chartType == zp::ChartType::pie) {
    FillRandomSingle(chart, demo.Draws(), side * side);
  } else {
    FillRandom(chart, demo.Draws(), side, side, -100, 100);
  }
  chart.legendShow = true;
  chart.chartType = chartType;
  chart.labelValues = labels;
  for (auto _ : state) chart.redraw();
  state.counters["per value"] = benchmark::Counter(static_cast<double>(side) * side,
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

const bool registered = [] {
  const std::pair<const char*, Example> examples[] = {
      {"Example/Bar Chart 1", &MainWindow::ExampleBar1},   {"Example/Bar Chart 2", &MainWindow::ExampleBar2},
      {"Example/Bar Chart 3", &MainWindow::ExampleBar3},   {"Example/Bar Chart 4", &MainWindow::ExampleBar4},
      {"Example/Line Chart 1", &MainWindow::ExampleLine1}, {"Example/Pie Chart", &MainWindow::ExamplePie1},
      {"Example/Stacked Bar", &MainWindow::ExampleStackedBar},
  };
  for (const auto& [name, example] : examples) {
    Repeated(benchmark::RegisterBenchmark(name, DrawExample, example))->Unit(benchmark::kMicrosecond);
  }
  Repeated(benchmark::RegisterBenchmark("Example/Legend Only", DrawLegendOnly))->Unit(benchmark::kMicrosecond);
  Repeated(benchmark::RegisterBenchmark(kClear.c_str(), Clear))->Unit(benchmark::kMicrosecond);

  const std::pair<std::string, zp::Integer> kinds[] = {{"Bar", zp::ChartType::bar},
                                                       {"Stacked", zp::ChartType::stackedBar},
                                                       {"Line", zp::ChartType::line},
                                                       {"Pie", zp::ChartType::pie}};
  for (const auto& [kind, chartType] : kinds) {
    for (bool labels : {false, true}) {
      for (int side : kScalingSides) {
        auto* b = benchmark::RegisterBenchmark(ScalingName(kind, labels, side).c_str(), DrawScaled, chartType, labels,
                                               side);
        b->Unit(side >= 1000 ? benchmark::kMillisecond : benchmark::kMicrosecond);
        // A million values take seconds per drawing, as a line or a pie chart up to a minute:
        // those run twice, the bar kinds three times, everything smaller five times.
        const bool minutes = chartType == zp::ChartType::line || chartType == zp::ChartType::pie;
        Repeated(b, side < 1000 ? 5 : minutes ? 2 : 3);
      }
    }
  }
  return true;
}();

}  // namespace
}  // namespace bench
