// Start-up as the user sees it: the main window built offscreen with its 50 controls and
// designs, opened (which shows and draws its first example) and painted once.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "DemoWindow.h"
#include "Measure.h"
#include "Targets.h"

namespace bench {
namespace {

// Closing the window is not timed; deleting its widgets keeps the rounds from piling up
// windows.
void BuildWindow(benchmark::State& state) {
  SeededRandom random;
  Timing timing;
  std::vector<double> wall;
  for (auto _ : state) {
    for (int round = 0; round < Rounds(15); ++round) {
      const double cpu0 = CpuSeconds(), wall0 = WallSeconds();
      zp::Ref<MainWindow> window = zp::Window1();
      QApplication::processEvents();
      timing.cpuRounds.push_back(CpuSeconds() - cpu0);
      wall.push_back(WallSeconds() - wall0);
      window->Close();
      window.reset();
      QApplication::processEvents();
      DeleteClosedWidgets();
    }
    timing.cpu = Median(timing.cpuRounds);
    timing.wall = Median(wall);
    state.SetIterationTime(timing.cpu);
  }
  Record(RowOf(kWindowStart, timing));
}

const bool registered = [] {
  Rounded(benchmark::RegisterBenchmark(kWindowStart.c_str(), BuildWindow), benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace bench
