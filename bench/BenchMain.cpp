// One program for every benchmark, inside one QApplication on Qt's offscreen platform, so
// fonts, pictures and widgets behave as in the demo without a display. It prints a row per
// measured drawing as each benchmark ends, then the whole table and every target.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "Measure.h"
#include "Targets.h"
#include "platform/System.h"

namespace {

// Whether Google Benchmark was asked only to list the benchmarks (--benchmark_list_tests, with no
// value or any value its flag parser does not read as false): it then measures nothing, so no table
// and no target follow the list.
bool ListsOnly(int argc, char** argv) {
  constexpr std::string_view flag = "--benchmark_list_tests";
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == flag) {
      list = true;
    } else if (arg.starts_with(flag) && arg[flag.size()] == '=') {
      std::string value(arg.substr(flag.size() + 1));
      std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
      list = !(value.empty() || value == "0" || value == "f" || value == "n" || value == "false" || value == "no" ||
               value == "off");
    }
  }
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // --rounds=N sets the rounds of every benchmark (fewer for a quick look, more for steadier
  // figures); the other arguments go to Google Benchmark.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
      bench::SetRoundsOverride(std::atoi(argv[i] + 9));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  const bool listOnly = ListsOnly(argc, argv);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The chart logs several lines per drawing, and one per segment of a stacked chart: it writes
  // them as the program does, to standard error, which points at /dev/null while the benchmarks
  // run, so the lines cost their writes without flooding the terminal.
  const int terminal = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (terminal >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  if (null >= 0) close(null);
  zp::SetMsgBoxHandler([terminal](const zp::String& text) {
    const std::string line = "message box: " + text + "\n";
    if (terminal >= 0) [[maybe_unused]]
      const ssize_t written = write(terminal, line.data(), line.size());
  });

  bench::ProgressReporter reporter;
  for (int pass = 1; pass <= (listOnly ? 1 : bench::Passes()); ++pass) benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (terminal >= 0) {
    dup2(terminal, STDERR_FILENO);
    close(terminal);
  }
  if (listOnly) return 0;
  bench::PrintTable(std::cout);
  bench::PrintTargets(std::cout);
  return 0;
}
