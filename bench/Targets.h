#pragma once
// The rows the benchmarks measure, and the targets that read them. A row shows the median of its
// rounds and its fastest sample; the targets read the fastest. The rest of the machine (other
// processes, and other machines sharing this one's host) only ever adds to a drawing's time, by
// up to a quarter here and by a different share from one run to the next, and it comes and goes
// within a round, so a drawing's fastest sample is its own cost, the figure that repeats from
// run to run; the median shows what a busy machine adds.
#include <benchmark/benchmark.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Measure.h"

namespace bench {

// One measured drawing (or other work).
struct Row {
  std::string name;
  double cpu = 0, wall = 0;  // median seconds per drawing: processor time of the
                             // process, wall clock
  double least = 0;  // the fastest sample's processor time per drawing, in seconds
  int rounds = 0, batch = 1;
  std::vector<double> cpuRounds, wallRounds;  // every round's processor time and wall clock
  std::vector<double> fastestRounds;          // every round's fastest sample
  // The reference timed in the same rounds, and what it is: its median, its fastest sample, and
  // this row's fastest over the rounds the reference took a turn in (a slow reference runs in the
  // first rounds only, and a ratio of fastest samples must not pit this row's whole run against
  // them).
  std::string refName;
  std::optional<double> refLeast, leastBesideRef;
  // The chart's own work: the same drawing on a surface that draws nothing.
  std::optional<double> chartAlone;
  // Bytes: the peak growth of one drawing, the data as the chart holds it, the picture.
  std::optional<double> peak, data, picture;
  // Empty when the picture was found to hold the data; otherwise why not. The evidence: what the
  // check measured.
  std::string check, evidence;
};

// Every benchmark runs its rounds itself, in one iteration, and reports a median as its time.
benchmark::internal::Benchmark* Rounded(benchmark::internal::Benchmark* b, benchmark::TimeUnit unit);

// A row with a timing's medians and fastest sample.
Row RowOf(std::string name, const Timing& timing);
// The row's reference, timed in the first of the same rounds.
void SetReference(Row& row, std::string name, const Timing& reference);
// Adds a pass's row: the first pass's as it is, a later pass's to the row of the same name, which
// then holds every pass's rounds, the fastest of its and its reference's samples, and the largest
// peak; a picture that failed its check in any pass stays failed.
void Record(Row row);
const Row* Find(const std::string& name);

// The scaling rows' names: "Line 1000 x 1000, labels off", "Pie 10000 slices".
std::string ScaleName(const std::string& kind, long long series, long long values, bool labels);
std::string PieName(long long slices);

// The pies whose negative values cancel most of the positive ones, each timed against a pie of as
// many positive values on a picture of the same size: "near-cancelling" is 1, -0.999999999998
// repeated, "overlapping slices" 0.9, -0.8996 repeated, "random signs" the pie example's numbers
// each with a random sign.
struct PieTableRow {
  std::string pattern;
  long long values;
  long long width, height;
};
const std::vector<PieTableRow>& PieTableRows();
// "Pie near-cancelling 10000, 2000 x 2000"; the pie it is timed against adds ", all positive".
std::string PieTableName(const std::string& pattern, long long values, long long width, long long height);

inline const std::string kBarChart2 = "Example/Bar Chart 2";
inline const std::string kReferenceBarChart2 = "Reference/Bar Chart 2 (plain QPainter)";
inline const std::string kClear = "Picture/Clear to white";
inline const std::string kSavePng = "Output/saveChart PNG";  // into a memory folder
inline const std::string kSavePngOnDisk = "Output/saveChart PNG, disk folder";
inline const std::string kWindowStart = "Window/Build and first example";

// Prints each pass's rows, a line each, as a benchmark finishes (errors included).
class ProgressReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& reports) override;
};

// Every row over all passes, then one line per target: the figure, its limit and met or missed. A target whose
// rows did not run (filtered out) says so; one whose picture check failed is missed.
void PrintTable(std::ostream& out);
void PrintTargets(std::ostream& out);

}  // namespace bench
