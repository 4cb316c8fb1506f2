#pragma once
// The demo window's chart and its eight examples, rebuilt for measuring: the chart holds the
// demo's design values and settings, random data comes from a seeded generator so every run
// draws the same pictures, and each example only prepares the chart; the benchmark draws it.
#include <cstdint>
#include <random>

#include "chart/Zentaplot.h"

namespace bench {

// Opens the chart's drawing entry points to the benchmarks.
class BenchChart : public zp::Zentaplot {
 public:
  using Zentaplot::drawLegend;
  using Zentaplot::drawToGraphics;
};

class DemoCharts {
 public:
  explicit DemoCharts(std::uint64_t seed = 20170111);

  BenchChart& Chart() { return chart_; }

  // The chart as the demo window leaves it once opened: design values, the chart's Open step,
  // the window's margin and palette settings and the first example's data.
  void Open();

  // Each example's steps up to its drawing. ExampleLegendOnly's drawing is the legend alone
  // (DrawLegendOnly); every other example draws through the pipeline.
  void ExampleBar1();
  void ExampleBar2();
  void ExampleBar3();
  void ExampleBar4();
  void ExampleLegendOnly();
  void ExampleLine1();
  void ExamplePie1();
  void ExampleStackedBar();

  // Several series of whole numbers in the window's value range, as the count sliders ask.
  void GenRandomData();
  // One series of values from 1 to 1000000 named after a random word.
  void GenRandomData2();

  int seriesCount = 5;  // the count sliders' design values
  int valueCount = 5;
  int shadowSlider = 2;  // the shadow slider's design value
  std::int64_t nValueMin = -100;
  std::int64_t nValueMax = 100;

 private:
  std::int64_t InRange(std::int64_t a, std::int64_t b);

  BenchChart chart_;
  std::mt19937_64 random_;
};

}  // namespace bench
