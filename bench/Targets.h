#pragma once
// The names under which the benchmarks report, and the targets that compare them. The targets
// are ratios of figures measured in one run, so a slow or busy machine shifts both sides alike.
#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

inline const std::string kBarChart2 = "Example/Bar Chart 2";
inline const std::string kReferenceBarChart2 = "Reference/Bar Chart 2 (plain QPainter)";
inline const std::string kClear = "Picture/Clear to white";
inline const std::string kSavePng = "Output/saveChart PNG";  // into a memory folder
inline const std::string kSavePngOnDisk = "Output/saveChart PNG, disk folder";
inline const std::string kWindowStart = "Window/Build and first example";

// The data sizes of the scaling benchmarks: series x values per series.
inline constexpr int kScalingSides[] = {10, 100, 1000};
std::vector<std::string> ScalingKinds();
std::string ScalingName(const std::string& kind, bool labels, int side);

// Benchmarks that a target reads run several times and the fastest repetition stands for them:
// other work on the machine only ever adds time, so the least disturbed run is the truest.
benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* b, int times = 5);

// A console reporter that shows one line per benchmark (the fastest of repeated ones) and keeps
// its CPU time per iteration, in seconds. The targets use CPU time: on a machine shared with
// other work it moves far less than wall time, which also counts the waits for a core.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  explicit RecordingReporter(OutputOptions options) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& reports) override;
  const std::map<std::string, double>& Seconds() const { return seconds_; }

 private:
  std::map<std::string, double> seconds_;
};

// One line per target: the figure, its limit and whether it is met. A target whose
// benchmarks did not run (filtered out, or not yet built) says so.
void PrintTargets(const std::map<std::string, double>& seconds, std::ostream& out);

}  // namespace bench
