// One program for every benchmark, inside one QApplication on Qt's offscreen platform, so
// fonts, pictures and widgets behave as in the demo without a display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include "Targets.h"
#include "platform/System.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The chart logs several lines per drawing (and one per segment of a stacked chart); the
  // benchmarks keep building them but drop them instead of flooding the terminal.
  zp::System::SetDebugLogSink([](const zp::String&) {});
  zp::SetMsgBoxHandler([](const zp::String& text) { std::cerr << "message box: " << text << '\n'; });

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Colour only on a terminal, so a saved table stays plain text.
  auto options = benchmark::ConsoleReporter::OO_Tabular;
  if (isatty(STDOUT_FILENO)) options = benchmark::ConsoleReporter::OO_ColorTabular;
  bench::RecordingReporter reporter(options);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench::PrintTargets(reporter.Seconds(), std::cout);
  return 0;
}
