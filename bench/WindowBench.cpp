// Start-up as the user sees it: the main window built offscreen with its 50 controls and
// designs, opened (which shows and draws its first example) and painted once.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "DemoWindow.h"
#include "Targets.h"

namespace bench {
namespace {

void BuildWindow(benchmark::State& state) {
  SeededRandom random;
  for (auto _ : state) {
    zp::Ref<MainWindow> window = zp::Window1();
    QApplication::processEvents();

    state.PauseTiming();
    window->Close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

const bool registered = [] {
  Repeated(benchmark::RegisterBenchmark(kWindowStart.c_str(), BuildWindow))->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace bench
