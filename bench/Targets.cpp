#include "Targets.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>

#include "platform/raster/Kernels.h"

namespace bench {

namespace {

std::vector<Row>& Rows() {
  static std::vector<Row> rows;
  return rows;
}

// The rows of the pass that runs, as measured, until the progress report prints them.
std::vector<Row>& Unprinted() {
  static std::vector<Row> rows;
  return rows;
}

int passesBegun = 0;

template <class T>
std::optional<T> Least(std::optional<T> a, std::optional<T> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

void Merge(Row& into, Row pass) {
  into.cpuRounds.insert(into.cpuRounds.end(), pass.cpuRounds.begin(), pass.cpuRounds.end());
  into.wallRounds.insert(into.wallRounds.end(), pass.wallRounds.begin(), pass.wallRounds.end());
  into.fastestRounds.insert(into.fastestRounds.end(), pass.fastestRounds.begin(), pass.fastestRounds.end());
  into.cpu = Median(into.cpuRounds);
  into.wall = Median(into.wallRounds);
  into.least = std::min(into.least, pass.least);
  into.rounds += pass.rounds;
  into.refLeast = Least(into.refLeast, pass.refLeast);
  into.leastBesideRef = Least(into.leastBesideRef, pass.leastBesideRef);
  into.chartAlone = Least(into.chartAlone, pass.chartAlone);
  if (pass.peak) into.peak = std::max(into.peak.value_or(0), *pass.peak);
  if (into.check.empty()) {
    into.check = std::move(pass.check);
    into.evidence = std::move(pass.evidence);
  }
}

std::string Ms(std::optional<double> seconds) {
  if (!seconds) return "-";
  char s[32];
  const double ms = *seconds * 1e3;
  std::snprintf(s, sizeof s, ms < 1 ? "%.4f" : ms < 100 ? "%.2f" : "%.0f", ms);
  return s;
}

std::string Mb(std::optional<double> bytes) {
  if (!bytes) return "-";
  char s[32];
  std::snprintf(s, sizeof s, "%.1f", *bytes / (1 << 20));
  return s;
}

std::string Verdict(const Row& r) {
  std::string v = r.check.empty() ? "ok" : "FAILED: " + r.check;
  if (!r.evidence.empty()) v += " [" + r.evidence + "]";
  return v;
}

// Half the range of the rounds' figures, as a share of their median: how far one round may
// stray from the figure shown.
std::string Spread(const Row& r) {
  if (r.cpuRounds.size() < 2 || !(r.cpu > 0)) return "-";
  const auto [low, high] = std::minmax_element(r.cpuRounds.begin(), r.cpuRounds.end());
  char s[32];
  std::snprintf(s, sizeof s, "%.0f%%", 50 * (*high - *low) / r.cpu);
  return s;
}

void PrintRow(const Row& r, std::ostream& out) {
  char line[1024];
  std::string ratio = "-";
  if (r.leastBesideRef && r.refLeast && *r.refLeast > 0) {
    char s[32];
    std::snprintf(s, sizeof s, "%.3f", *r.leastBesideRef / *r.refLeast);
    ratio = s;
  }
  std::string limit = "-";
  if (r.data && r.picture) limit = Mb(2 * (*r.data + *r.picture));
  std::snprintf(line, sizeof line, "%-52s %9s %6s %9s %9s %9s %6s %8s %8s %8s %8s  %s\n", r.name.c_str(),
                Ms(r.cpu).c_str(), Spread(r).c_str(), Ms(r.least).c_str(), Ms(r.wall).c_str(), Ms(r.refLeast).c_str(),
                ratio.c_str(), Ms(r.chartAlone).c_str(), Mb(r.peak).c_str(), Mb(r.data).c_str(), limit.c_str(),
                Verdict(r).c_str());
  out << line;
}

void PrintHeader(std::ostream& out) {
  char line[1024];
  std::snprintf(line, sizeof line, "%-52s %9s %6s %9s %9s %9s %6s %8s %8s %8s %8s  %s\n", "case", "cpu ms", "+-",
                "least ms", "wall ms", "ref least", "ratio", "alone ms", "peak MB", "data MB", "limit MB", "picture");
  out << line;
}

}  // namespace

benchmark::internal::Benchmark* Rounded(benchmark::internal::Benchmark* b, benchmark::TimeUnit unit) {
  return b->Iterations(1)->UseManualTime()->Unit(unit);
}

Row RowOf(std::string name, const Timing& timing) {
  Row row;
  row.name = std::move(name);
  row.cpu = timing.cpu;
  row.wall = timing.wall;
  row.rounds = static_cast<int>(timing.cpuRounds.size());
  row.batch = timing.batch;
  row.cpuRounds = timing.cpuRounds;
  row.wallRounds = timing.wallRounds;
  row.fastestRounds = timing.fastestRounds;
  if (!row.fastestRounds.empty()) row.least = *std::min_element(row.fastestRounds.begin(), row.fastestRounds.end());
  return row;
}

void SetReference(Row& row, std::string name, const Timing& reference) {
  row.refName = std::move(name);
  const std::vector<double>& ref = reference.fastestRounds;
  const std::size_t rounds = std::min(ref.size(), row.fastestRounds.size());
  if (rounds == 0) return;
  row.refLeast = *std::min_element(ref.begin(), ref.end());
  row.leastBesideRef =
      *std::min_element(row.fastestRounds.begin(), row.fastestRounds.begin() + static_cast<long>(rounds));
}

void Record(Row row) {
  Unprinted().push_back(row);
  for (Row& r : Rows()) {
    if (r.name == row.name) return Merge(r, std::move(row));
  }
  Rows().push_back(std::move(row));
}

const Row* Find(const std::string& name) {
  for (const Row& r : Rows()) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

std::string ScaleName(const std::string& kind, long long series, long long values, bool labels) {
  return kind + " " + std::to_string(series) + " x " + std::to_string(values) +
         (labels ? ", labels on" : ", labels off");
}

std::string PieName(long long slices) { return "Pie " + std::to_string(slices) + " slices"; }

const std::vector<PieTableRow>& PieTableRows() {
  static const std::vector<PieTableRow> rows = {
      {"near-cancelling", 100, 2000, 2000},      {"near-cancelling", 10000, 2000, 2000},
      {"overlapping slices", 10000, 2000, 2000}, {"random signs", 10000, 2000, 2000},
      {"near-cancelling", 1000000, 728, 325},
  };
  return rows;
}

std::string PieTableName(const std::string& pattern, long long values, long long width, long long height) {
  return "Pie " + pattern + " " + std::to_string(values) + ", " + std::to_string(width) + " x " +
         std::to_string(height);
}

bool ProgressReporter::ReportContext(const Context&) {
  if (++passesBegun > 1) {
    std::cout << "\nPass " << passesBegun << " of " << Passes() << "\n";
    PrintHeader(std::cout);
    return true;
  }
  // The blend kernels every drawing runs on: the best the processor has, or what ZENTAPLOT_SIMD asks.
  std::cout << "Kernel set: " << zp::raster::KernelSetName() << "\n";
  if (Passes() > 1) {
    std::cout << Passes() << " passes of every benchmark, each row's figures taken over all of them (the table at "
                             "the end).\n";
  }
  std::cout << "Interleaved rounds; cpu = median processor time of the process per drawing, +- = half\n"
               "the range of its rounds, least = its fastest sample (one drawing, or a tenth of a millisecond\n"
               "of them), which the targets read. ref least = the fastest sample of the reference timed in the\n"
               "same rounds (named in the notes below the table), ratio = the row's fastest over the rounds the\n"
               "reference ran in / ref least, alone = the chart's own work on a surface that draws nothing,\n"
               "peak = growth of peak resident memory during one drawing, limit = 2 x (data + picture).\n";
  if (Passes() > 1) std::cout << "\nPass 1 of " << Passes() << "\n";
  PrintHeader(std::cout);
  return true;
}

void ProgressReporter::ReportRuns(const std::vector<Run>& reports) {
  for (const Row& r : Unprinted()) PrintRow(r, std::cout);
  Unprinted().clear();
  for (const Run& run : reports) {
    if (run.error_occurred) {
      std::cout << "  " << run.benchmark_name() << ": " << run.error_message << '\n';
    }
  }
  std::cout << std::flush;
}

void PrintTable(std::ostream& out) {
  out << "\nAll rows, over " << Passes() << (Passes() == 1 ? " pass\n" : " passes\n");
  PrintHeader(out);
  for (const Row& r : Rows()) PrintRow(r, out);
  out << "\nReferences: a scaling row's ref is the same chart drawn on a "
         "plain-QPainter surface (every call\n"
         "handed to the QPainter call a Qt program would write, smoothing on, "
         "texts cached as QStaticText);\n"
         "an example's ref likewise, and Bar Chart 2's also the hand-written "
         "plain-QPainter drawing below;\n"
         "a pie table row's ref is a pie of as many positive values (the same "
         "without their signs) on a "
         "picture of its size;\n"
         "the PNG save's the same chart drawn by plain QPainter and written by "
         "Qt's PNG writer at zlib's "
         "fastest level;\n"
         "the window's a plain Qt window of the same widgets showing the first "
         "example drawn by plain "
         "QPainter.\n"
         "Peak memory of the process: "
      << Mb(ProcessPeak()) << " MB\n";
}

namespace {

struct Target {
  std::string what;
  std::optional<double> figure;  // empty when a row it needs did not run
  double limit;
  std::string failedCheck;  // a row it reads drew a wrong picture
};

Target Ratio(const std::string& what, const std::string& a, const std::string& b, double limit) {
  const Row *x = Find(a), *y = Find(b);
  Target t{what, std::nullopt, limit, ""};
  if (x && y && y->least > 0) t.figure = x->least / y->least;
  if (x && !x->check.empty()) t.failedCheck = x->check;
  if (y && !y->check.empty()) t.failedCheck = y->check;
  return t;
}

// A row against the reference it was timed beside, over the rounds the reference ran in.
Target AgainstReference(const std::string& name, double limit) {
  const Row* r = Find(name);
  Target t{name + " / " + (r ? r->refName : "its reference"), std::nullopt, limit, r ? r->check : ""};
  if (r && r->leastBesideRef && r->refLeast && *r->refLeast > 0) t.figure = *r->leastBesideRef / *r->refLeast;
  return t;
}

Target Memory(const std::string& name) {
  const Row* r = Find(name);
  Target t{name + ", peak / (data + picture)", std::nullopt, 2.0, ""};
  if (r && r->peak && r->data && r->picture) t.figure = *r->peak / (*r->data + *r->picture);
  return t;
}

// Every target is a ratio of two figures of the same run, mostly of the same rounds, so that both
// sides see the same machine: a slower processor, or one busy with other work, stretches both. The
// ratios that existed before hold with room on the machines measured: AMD EPYC and Intel Xeon VMs
// at 2.6 GHz and a 2.1 GHz Xeon whose least rounds moved by up to 39 % between runs. The ratios
// to plain QPainter, the PNG save's and the window's were set from a 2.6 GHz Xeon VM's figures,
// with both sides on the same processor.
//
// - Against the same chart drawn through plain QPainter (the same calls rasterized by Qt, what a
//   Qt program would write), over the first rounds, in which the reference also runs: the chart
//   draws these charts 3 to 35 times faster. Each limit is about 1.4 times the largest figure
//   measured, so a chart that becomes 1.5 times slower misses; the old limits in milliseconds
//   allowed about as much on the fast machines and were missed on the 2.1 GHz one.
// - Labels on against labels off: what the labels add. 3.34 x was seen for a line of a million
//   points with the baseline kernels on the 2.1 GHz machine, 1.4 to 2.8 x on the others: 4 x.
// - A million values against 10^4 values: at worst linear growth. 134 x was seen on the 2.1 GHz
//   machine (bars with labels, baseline kernels), 48 to 102 x on the others: 160 x.
// - Bar Chart 2 against its hand-written QPainter drawing and against clearing the picture: the
//   demo's chart at the window's size, where the fixed cost of a drawing shows; unchanged.
// - Saving a PNG against the same chart drawn by plain QPainter and written by QImage::save:
//   drawing, encoding and writing a file on both sides. 0.10 x measured: 0.14 x.
// - Building the window against a plain Qt window of the same standard widgets whose chart area
//   makes the first example's drawing calls through plain QPainter. 2.2 x measured: 3 x.
// - The pie table: a pie whose negative values cancel most of its positive ones against the same
//   values without their signs on a picture of the same size: at most 5 x, as a pie that draws
//   its discs and labels costs no more than a few ordinary pies.
// - Peak memory against the data and the picture: at most 2 x, on any machine.
constexpr double kSavePngLimit = 0.14, kWindowStartLimit = 3.0;

}  // namespace

void PrintTargets(std::ostream& out) {
  std::vector<Target> targets;
  targets.push_back(Ratio("Bar Chart 2 / plain QPainter reference", kBarChart2, kReferenceBarChart2, 1.0));
  targets.push_back(Ratio("Bar Chart 2 / clear to white", kBarChart2, kClear, 10.0));
  targets.push_back(AgainstReference(kSavePng, kSavePngLimit));
  targets.push_back(AgainstReference(kWindowStart, kWindowStartLimit));

  // The chart against plain QPainter, labels off: see above for the limits.
  const std::map<std::string, double> plainLimits = {
      {ScaleName("Bar", 1000, 1000, false), 0.11},
      {ScaleName("Bar", 1000000, 1, false), 0.13},
      {ScaleName("Stacked", 1000, 1000, false), 0.38},
      {ScaleName("Stacked", 1000000, 1, false), 0.20},
      {ScaleName("Line", 1000, 1000, false), 0.20},
      {ScaleName("Line", 1000000, 1, false), 0.12},
      {ScaleName("Line", 100, 100, false), 0.32},
      {PieName(10000), 0.12},
      {PieName(1000000), 0.045},
  };
  struct Shape {
    long long series, values, smallSeries, smallValues;
  };
  const Shape shapes[] = {{1000, 1000, 100, 100}, {1000000, 1, 10000, 1}};
  for (const char* kind : {"Bar", "Stacked", "Line"}) {
    for (const Shape& s : shapes) {
      const std::string off = ScaleName(kind, s.series, s.values, false),
                        on = ScaleName(kind, s.series, s.values, true);
      targets.push_back(AgainstReference(off, plainLimits.at(off)));
      targets.push_back(Ratio(on + " / labels off", on, off, 4.0));
      for (bool labels : {false, true}) {
        targets.push_back(Ratio(ScaleName(kind, s.series, s.values, labels) + " / 10^4 values",
                                ScaleName(kind, s.series, s.values, labels),
                                ScaleName(kind, s.smallSeries, s.smallValues, labels), 160.0));
        targets.push_back(Memory(ScaleName(kind, s.series, s.values, labels)));
      }
    }
  }
  const std::string line100 = ScaleName("Line", 100, 100, false), line100on = ScaleName("Line", 100, 100, true);
  targets.push_back(AgainstReference(line100, plainLimits.at(line100)));
  targets.push_back(Ratio(line100on + " / labels off", line100on, line100, 4.0));
  targets.push_back(AgainstReference(PieName(10000), plainLimits.at(PieName(10000))));
  targets.push_back(AgainstReference(PieName(1000000), plainLimits.at(PieName(1000000))));
  targets.push_back(Ratio(PieName(1000000) + " / 10^4 slices", PieName(1000000), PieName(10000), 160.0));
  targets.push_back(Memory(PieName(1000000)));
  for (const PieTableRow& p : PieTableRows()) {
    targets.push_back(AgainstReference(PieTableName(p.pattern, p.values, p.width, p.height), 5.0));
  }

  out << "\nTargets (ratios of fastest samples: a row's against its reference's over the rounds both ran in, "
         "or of two rows of one benchmark)\n";
  int missed = 0, unmeasured = 0;
  char line[1024];
  for (const Target& t : targets) {
    if (!t.figure) {
      ++unmeasured;
      std::snprintf(line, sizeof line, "  %-90s %8s x  limit %7.3g x  not measured\n", t.what.c_str(), "-", t.limit);
    } else {
      const bool met = *t.figure <= t.limit && t.failedCheck.empty();
      missed += met ? 0 : 1;
      std::string verdict = met ? "met" : "MISSED";
      if (!t.failedCheck.empty()) verdict += " (picture check failed)";
      std::snprintf(line, sizeof line, "  %-90s %8.4g x  limit %7.3g x  %s\n", t.what.c_str(), *t.figure, t.limit,
                    verdict.c_str());
    }
    out << line;
  }
  out << "  " << targets.size() - missed - unmeasured << " met, " << missed << " missed, " << unmeasured
      << " not measured\n";

  // What a user waits for, in milliseconds of this machine: shown, not judged, since another
  // machine's figures differ by more than any limit could allow and still mean something.
  out << "\nTimes (fastest sample, processor time; information, not targets)\n";
  std::vector<std::string> timed = {kSavePng, kWindowStart};
  for (const char* kind : {"Bar", "Stacked", "Line"}) {
    for (const Shape& s : shapes) timed.push_back(ScaleName(kind, s.series, s.values, false));
  }
  for (const std::string& name : {line100, PieName(10000), PieName(1000000)}) timed.push_back(name);
  for (const std::string& name : timed) {
    const Row* r = Find(name);
    std::snprintf(line, sizeof line, "  %-90s %8s ms\n", name.c_str(), r ? Ms(r->least).c_str() : "-");
    out << line;
  }
}

}  // namespace bench
