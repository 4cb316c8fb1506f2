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

std::size_t printed = 0;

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
  if (r.refCpu && *r.refCpu > 0) {
    char s[32];
    std::snprintf(s, sizeof s, "%.2f", r.cpu / *r.refCpu);
    ratio = s;
  }
  std::string limit = "-";
  if (r.data && r.picture) limit = Mb(2 * (*r.data + *r.picture));
  std::snprintf(line, sizeof line, "%-46s %9s %6s %9s %9s %9s %6s %8s %8s %8s %8s  %s\n", r.name.c_str(),
                Ms(r.cpu).c_str(), Spread(r).c_str(), Ms(r.least).c_str(), Ms(r.wall).c_str(), Ms(r.refCpu).c_str(), ratio.c_str(), Ms(r.chartAlone).c_str(),
                Mb(r.peak).c_str(), Mb(r.data).c_str(), limit.c_str(), Verdict(r).c_str());
  out << line;
}

void PrintHeader(std::ostream& out) {
  char line[1024];
  std::snprintf(line, sizeof line, "%-46s %9s %6s %9s %9s %9s %6s %8s %8s %8s %8s  %s\n", "case", "cpu ms", "+-",
                "least ms", "wall ms", "ref ms", "ratio", "alone ms", "peak MB", "data MB", "limit MB", "picture");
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
  if (!timing.cpuRounds.empty()) row.least = *std::min_element(timing.cpuRounds.begin(), timing.cpuRounds.end());
  return row;
}

void Record(Row row) { Rows().push_back(std::move(row)); }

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

bool ProgressReporter::ReportContext(const Context&) {
  // The blend kernels every drawing runs on: the best the processor has, or what ZENTAPLOT_SIMD asks.
  std::cout << "Kernel set: " << zp::raster::KernelSetName() << "\n";
  std::cout << "Interleaved rounds; cpu = median processor time of the process per drawing, +- = half "
               "the range of its rounds,\nleast = its least round, which the targets read.\n"
               "ref = the reference timed in the same rounds (for a scaling row the first three; named in "
               "the notes below the table),\n"
               "alone = the chart's own work on a surface that draws nothing,\n"
               "peak = growth of peak resident memory during one drawing, "
               "limit = 2 x (data + picture).\n";
  PrintHeader(std::cout);
  return true;
}

void ProgressReporter::ReportRuns(const std::vector<Run>& reports) {
  for (; printed < Rows().size(); ++printed) PrintRow(Rows()[printed], std::cout);
  for (const Run& run : reports) {
    if (run.error_occurred) {
      std::cout << "  " << run.benchmark_name() << ": " << run.error_message << '\n';
    }
  }
  std::cout << std::flush;
}

void PrintTable(std::ostream& out) {
  out << "\nAll rows\n";
  PrintHeader(out);
  for (const Row& r : Rows()) PrintRow(r, out);
  out << "\nReferences: a scaling row's ref is the same chart drawn on a "
         "plain-QPainter surface (every call\n"
         "handed to the QPainter call a Qt program would write, smoothing on, "
         "texts cached as QStaticText);\n"
         "an example's ref likewise, and Bar Chart 2's also the hand-written "
         "plain-QPainter drawing below.\n"
         "Peak memory of the process: "
      << Mb(ProcessPeak()) << " MB\n";
}

namespace {

struct Target {
  std::string what;
  std::optional<double> figure;  // empty when a row it needs did not run
  double limit;
  const char* unit;
  std::string failedCheck;  // a row it reads drew a wrong picture
};

Target Time(const std::string& name, double limitMs) {
  const Row* r = Find(name);
  return {name + ", time", r ? std::optional(r->least * 1e3) : std::nullopt, limitMs, "ms", r ? r->check : ""};
}

Target Ratio(const std::string& what, const std::string& a, const std::string& b, double limit) {
  const Row *x = Find(a), *y = Find(b);
  Target t{what, std::nullopt, limit, "x", ""};
  if (x && y && y->least > 0) t.figure = x->least / y->least;
  if (x && !x->check.empty()) t.failedCheck = x->check;
  if (y && !y->check.empty()) t.failedCheck = y->check;
  return t;
}

Target Memory(const std::string& name) {
  const Row* r = Find(name);
  Target t{name + ", peak / (data + picture)", std::nullopt, 2.0, "x", ""};
  if (r && r->peak && r->data && r->picture) t.figure = *r->peak / (*r->data + *r->picture);
  return t;
}

}  // namespace

void PrintTargets(std::ostream& out) {
  std::vector<Target> targets;
  targets.push_back(Ratio("Bar Chart 2 / plain QPainter reference", kBarChart2, kReferenceBarChart2, 1.0));
  targets.push_back(Ratio("Bar Chart 2 / clear to white", kBarChart2, kClear, 10.0));
  targets.push_back(Time(kSavePng, 2.0));
  targets.push_back(Time(kWindowStart, 100.0));

  struct Shape {
    long long series, values, smallSeries, smallValues;
  };
  const Shape shapes[] = {{1000, 1000, 100, 100}, {1000000, 1, 10000, 1}};
  for (const char* kind : {"Bar", "Stacked", "Line"}) {
    for (const Shape& s : shapes) {
      const std::string off = ScaleName(kind, s.series, s.values, false),
                        on = ScaleName(kind, s.series, s.values, true);
      targets.push_back(Time(off, 1000.0));
      targets.push_back(Ratio(on + " / labels off", on, off, 3.0));
      for (bool labels : {false, true}) {
        targets.push_back(Ratio(ScaleName(kind, s.series, s.values, labels) + " / 10^4 values",
                                ScaleName(kind, s.series, s.values, labels),
                                ScaleName(kind, s.smallSeries, s.smallValues, labels), 120.0));
        targets.push_back(Memory(ScaleName(kind, s.series, s.values, labels)));
      }
    }
  }
  const std::string line100 = ScaleName("Line", 100, 100, false), line100on = ScaleName("Line", 100, 100, true);
  targets.push_back(Time(line100, 20.0));
  targets.push_back(Ratio(line100on + " / labels off", line100on, line100, 3.0));
  targets.push_back(Time(PieName(10000), 50.0));
  targets.push_back(Time(PieName(1000000), 1000.0));
  targets.push_back(Ratio(PieName(1000000) + " / 10^4 slices", PieName(1000000), PieName(10000), 120.0));
  targets.push_back(Memory(PieName(1000000)));

  out << "\nTargets (the least of interleaved rounds, processor time; a ratio is of two rows' least rounds)\n";
  int missed = 0, unmeasured = 0;
  char line[1024];
  for (const Target& t : targets) {
    if (!t.figure) {
      ++unmeasured;
      std::snprintf(line, sizeof line, "  %-66s %10s     limit %7.1f %-2s  not measured\n", t.what.c_str(), "-",
                    t.limit, t.unit);
    } else {
      const bool met = *t.figure <= t.limit && t.failedCheck.empty();
      missed += met ? 0 : 1;
      std::string verdict = met ? "met" : "MISSED";
      if (!t.failedCheck.empty()) verdict += " (picture check failed)";
      std::snprintf(line, sizeof line, "  %-66s %10.2f %-2s  limit %7.1f %-2s  %s\n", t.what.c_str(), *t.figure, t.unit,
                    t.limit, t.unit, verdict.c_str());
    }
    out << line;
  }
  out << "  " << targets.size() - missed - unmeasured << " met, " << missed << " missed, " << unmeasured
      << " not measured\n";
}

}  // namespace bench
