#pragma once
// The demo's main window, opened offscreen, as the benchmarks use it: its random draws come
// from a seeded generator so every run draws the same pictures, and its chart draws on a
// picture of the chart's size.
#include <cstdint>
#include <memory>
#include <random>

#include "app/Window1.h"

class QWidget;
#include "platform/Random.h"

namespace bench {

inline constexpr std::uint64_t kSeed = 20170111;

// The chart's size in the open window: the design's 728 x 315, which opening the window makes
// 10 pixels taller, the chart being locked to all four sides.
inline constexpr zp::Integer kChartWidth = 728;
inline constexpr zp::Integer kChartHeight = 325;

// The window's class; the accessor function of the same name hides it.
using MainWindow = class zp::Window1;

// Every draw of the demo's generators comes from this seeded engine while the object lives.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed = kSeed);
  ~SeededRandom();
  SeededRandom(const SeededRandom&) = delete;
  SeededRandom& operator=(const SeededRandom&) = delete;

  zp::Integer InRange(zp::Integer low, zp::Integer high);

 private:
  std::mt19937_64 engine_;
  zp::Random::Source previous_;
};

class DemoWindow {
 public:
  // Opens the window; its Open shows the first example, drawn on the chart's own surface, where
  // the chart goes on drawing unless it is handed another surface.
  DemoWindow();
  ~DemoWindow();
  DemoWindow(const DemoWindow&) = delete;
  DemoWindow& operator=(const DemoWindow&) = delete;

  MainWindow& Window() { return *window_; }
  zp::Zentaplot& Chart() { return *window_->ZT(); }
  // The chart's widget in the window, which shows what the chart drew on its own surface.
  QWidget& Canvas();
  // Repaints the chart's widget at once, as the window does when the chart has drawn, and
  // delivers the events the drawing posted, as the event loop would.
  void Show();
  SeededRandom& Draws() { return random_; }

 private:
  SeededRandom random_;  // first, so the window's own first example is seeded too
  zp::Ref<MainWindow> window_;
};

// Deletes the widgets of closed windows. Qt deletes them once control is back in an event loop,
// which a benchmark never enters: without this every window a benchmark opens stays in memory.
void DeleteClosedWidgets();

// The chart filled as the demo's random data fills it, with any counts: `series` series of
// `values` whole numbers from low to high, captions from the demo's name list and one legend
// entry per value index.
void FillRandom(zp::Zentaplot& chart, SeededRandom& random, int series, int values, zp::Integer low, zp::Integer high);
// One series of `values` numbers from 1 to 1000000, as the pie example gets.
void FillRandomSingle(zp::Zentaplot& chart, SeededRandom& random, int values);

}  // namespace bench
