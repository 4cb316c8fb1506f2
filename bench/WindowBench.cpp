// Start-up as the user sees it: the main window built offscreen with its 50 controls and
// designs, opened, its first example drawn and the window painted once.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "DemoCharts.h"
#include "Targets.h"
#include "app/Window1.h"
#include "platform/Runtime.h"

namespace bench {
namespace {

void BuildWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto window = zp::RuntimeNewObject<class zp::Window1>();
    window->Constructor();
    DemoCharts demo(*window->ZT());
    demo.OpenAsTheWindowDoes();
    window->ZT()->redraw();
    QApplication::processEvents();

    state.PauseTiming();
    window->Close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark(kWindowStart.c_str(), BuildWindow)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace bench
