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

// The demo's routines acting on one chart: a chart of its own (BenchChart) or the main
// window's.
class DemoCharts {
 public:
  explicit DemoCharts(zp::Zentaplot& chart, std::uint64_t seed = 20170111);

  zp::Zentaplot& Chart() { return chart_; }

  // A chart made outside any window gets the design values the window would give it and its
  // Open step.
  void ApplyDesignAndOpen();
  // What the window's Open does to the chart: margin and palette settings and the first
  // example's data.
  void OpenAsTheWindowDoes();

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

  zp::Zentaplot& chart_;
  std::mt19937_64 random_;
};

// A chart of the demo's size as the opened demo window holds it, with its routines.
struct DemoChart {
  DemoChart() {
    demo.ApplyDesignAndOpen();
    demo.OpenAsTheWindowDoes();
  }
  BenchChart chart;
  DemoCharts demo{chart};
};

}  // namespace bench
