#include "Targets.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace bench {

std::vector<std::string> ScalingKinds() { return {"Bar", "Stacked", "Line", "Pie"}; }

std::string ScalingName(const std::string& kind, bool labels, int side) {
  return "Scaling/" + kind + (labels ? "/labels on/" : "/labels off/") + std::to_string(side) + "x" +
         std::to_string(side);
}

benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* b, int times) {
  auto fastest = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
  return b->Repetitions(times)->ReportAggregatesOnly(true)->ComputeStatistics("min", fastest);
}

void RecordingReporter::ReportRuns(const std::vector<Run>& reports) {
  std::vector<Run> shown;
  for (const Run& run : reports) {
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
    shown.push_back(run);
    if (run.error_occurred || run.iterations == 0) continue;
    seconds_[run.run_name.function_name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
  }
  if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
}

namespace {

struct Target {
  std::string what;
  std::optional<double> figure;  // empty when a benchmark it needs did not run
  double limit;
  const char* unit;
};

std::optional<double> Get(const std::map<std::string, double>& s, const std::string& name) {
  auto it = s.find(name);
  if (it == s.end()) return std::nullopt;
  return it->second;
}

std::optional<double> Ratio(const std::map<std::string, double>& s, const std::string& a, const std::string& b) {
  auto x = Get(s, a), y = Get(s, b);
  if (!x || !y || *y <= 0) return std::nullopt;
  return *x / *y;
}

std::optional<double> Milliseconds(const std::map<std::string, double>& s, const std::string& name) {
  auto x = Get(s, name);
  if (!x) return std::nullopt;
  return *x * 1e3;
}

}  // namespace

void PrintTargets(const std::map<std::string, double>& s, std::ostream& out) {
  std::vector<Target> targets = {
      {"Bar Chart 2 / plain QPainter reference", Ratio(s, kBarChart2, kReferenceBarChart2), 1.0, "x"},
      {"Bar Chart 2 / clear to white", Ratio(s, kBarChart2, kClear), 10.0, "x"},
      {"saveChart PNG, 728 x 315", Milliseconds(s, kSavePng), 2.0, "ms"},
  };
  for (const std::string& kind : ScalingKinds()) {
    for (bool labels : {false, true}) {
      targets.push_back({ScalingName(kind, labels, 1000) + " / " + std::to_string(100) + "x100",
                         Ratio(s, ScalingName(kind, labels, 1000), ScalingName(kind, labels, 100)), 110.0, "x"});
    }
  }
  targets.push_back({ScalingName("Bar", false, 1000), Milliseconds(s, ScalingName("Bar", false, 1000)), 100.0, "ms"});
  targets.push_back({kWindowStart, Milliseconds(s, kWindowStart), 100.0, "ms"});

  out << "\nTargets (one run, CPU time)\n";
  char line[256];
  for (const Target& t : targets) {
    if (t.figure) {
      std::snprintf(line, sizeof line, "  %-58s %10.2f %-2s  limit %7.1f %-2s  %s\n", t.what.c_str(), *t.figure,
                    t.unit, t.limit, t.unit, *t.figure <= t.limit ? "met" : "MISSED");
    } else {
      std::snprintf(line, sizeof line, "  %-58s %13s  limit %7.1f %-2s  not measured\n", t.what.c_str(), "-",
                    t.limit, t.unit);
    }
    out << line;
  }
}

}  // namespace bench
