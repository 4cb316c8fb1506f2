// One program for every benchmark, inside one QApplication on Qt's offscreen platform, so
// fonts, pictures and widgets behave as in the demo without a display. It prints a row per
// measured drawing as each benchmark ends, then the whole table and every target.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "Measure.h"
#include "Targets.h"
#include "platform/System.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // --rounds=N sets the rounds of every benchmark (fewer for a quick look, more for a steadier
  // median); the other arguments go to Google Benchmark.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
      bench::SetRoundsOverride(std::atoi(argv[i] + 9));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  QApplication app(argc, argv);
  // The chart logs several lines per drawing (and one per segment of a stacked chart); the
  // benchmarks keep building them but drop them instead of flooding the terminal.
  zp::System::SetDebugLogSink([](const zp::String&) {});
  zp::SetMsgBoxHandler([](const zp::String& text) { std::cerr << "message box: " << text << '\n'; });

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::ProgressReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench::PrintTable(std::cout);
  bench::PrintTargets(std::cout);
  return 0;
}
