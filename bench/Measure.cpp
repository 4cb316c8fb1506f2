/*
 * Times and weighs drawings for the benchmarks, reading the process's CPU and monotonic clocks
 * through clock_gettime and its memory figures from /proc/self/status. Interleave sizes a batch
 * and a sample for each work from a warm run, then runs the works turn by turn in alternating
 * order, keeping every round's figures and their medians. Passes, Rounds and Span share one
 * setting, roundsOverride, that SetRoundsOverride writes. PeakGrowth trims malloc's free memory,
 * resets the kernel's peak counter and reads it again after one drawing.
 */
#include "Measure.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

namespace bench {

namespace {

double Clock(clockid_t id) {
  timespec t{};
  clock_gettime(id, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// 0 means no --rounds override; any positive value gives one pass of exactly that many rounds with
// no span.
int roundsOverride = 0;

// A field of /proc/self/status in bytes (the file gives kB).
std::optional<double> StatusBytes(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    // Only a line starting with the field and its colon matches, so "VmHWM" does not match a
    // longer field name that merely begins with it.
    if (line.rfind(field + ":", 0) == 0) {
      std::istringstream rest(line.substr(field.size() + 1));
      double kb = 0;
      if (rest >> kb) return kb * 1024;
    }
  }
  return std::nullopt;
}

}  // namespace

double CpuSeconds() { return Clock(CLOCK_PROCESS_CPUTIME_ID); }
double WallSeconds() { return Clock(CLOCK_MONOTONIC); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  // With an even count the two middle values are averaged: {4, 1, 3, 2} sorts to {1, 2, 3, 4} and
  // gives (2 + 3) / 2 = 2.5.
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<Timing> Interleave(const std::vector<Work>& works, int rounds, double minTurn, double span) {
  // A sample long enough that reading the clock (a system call) is lost in it.
  constexpr double kSample = 1e-4;
  std::vector<Timing> timings(works.size());
  std::vector<int> samples(works.size(), 1);  // drawings per sample
  for (std::size_t i = 0; i < works.size(); ++i) {
    // The first run fills the work's caches and is slower than the rest: a batch sized by it
    // would change with how cold the process happened to be.
    double start = CpuSeconds();
    works[i].run();
    double once = CpuSeconds() - start;
    if (once < minTurn) {
      start = CpuSeconds();
      works[i].run();
      once = CpuSeconds() - start;
    }
    // With minTurn 0.05 and a warm run of 0.002 s the batch is ceil(25) = 25 runs. The 1e-6 floor
    // keeps a zero reading from dividing by 0, and the batch is capped at 10000.
    timings[i].batch =
        once >= minTurn ? 1 : static_cast<int>(std::min(10000.0, std::ceil(minTurn / std::max(once, 1e-6))));
    // A run of 2e-5 s gives ceil(5) = 5 runs per sample, so each sample lasts at least kSample.
    samples[i] = once >= kSample ? 1 : static_cast<int>(std::ceil(kSample / std::max(once, 1e-6)));
  }
  std::vector<std::vector<double>> wall(works.size());
  const double began = WallSeconds();
  // At least `rounds` rounds run, and more follow while the span is not yet reached. With span 0
  // the count alone decides.
  for (int r = 0; r < rounds || WallSeconds() - began < span; ++r) {
    for (std::size_t k = 0; k < works.size(); ++k) {
      const std::size_t i = r % 2 == 0 ? k : works.size() - 1 - k;
      // A work limited to its first rounds is skipped afterwards, so its per-round vectors are
      // shorter than those of the other works.
      if (works[i].rounds > 0 && r >= works[i].rounds) continue;
      const int batch = timings[i].batch, perSample = samples[i];
      if (batch > 1) works[i].run();
      const double cpu0 = CpuSeconds(), wall0 = WallSeconds();
      double fastest = std::numeric_limits<double>::infinity(), sampleStart = cpu0;
      for (int b = 0; b < batch;) {
        const int n = std::min(perSample, batch - b);
        for (int j = 0; j < n; ++j) works[i].run();
        b += n;
        const double now = CpuSeconds();
        // The last sample of a batch may hold fewer runs than perSample, so each sample is divided
        // by its own n.
        fastest = std::min(fastest, (now - sampleStart) / n);
        sampleStart = now;
      }
      timings[i].cpuRounds.push_back((CpuSeconds() - cpu0) / batch);
      timings[i].fastestRounds.push_back(fastest);
      wall[i].push_back((WallSeconds() - wall0) / batch);
    }
  }
  for (std::size_t i = 0; i < works.size(); ++i) {
    timings[i].cpu = Median(timings[i].cpuRounds);
    timings[i].wall = Median(wall[i]);
    timings[i].wallRounds = std::move(wall[i]);
  }
  return timings;
}

int Passes() { return roundsOverride > 0 ? 1 : 3; }
// Passes() is 3 unless overridden, and the usual count is split with rounding up: 9 gives (9 + 2)
// / 3 = 3 rounds and 13 gives 5.
int Rounds(int usual) { return roundsOverride > 0 ? roundsOverride : (usual + Passes() - 1) / Passes(); }
double Span(double usual) { return roundsOverride > 0 ? 0 : usual / Passes(); }
void SetRoundsOverride(int rounds) { roundsOverride = rounds; }

void ReturnFreeMemory() { malloc_trim(0); }

std::optional<double> PeakGrowth(const std::function<void()>& draw) {
  ReturnFreeMemory();
  {
    // Writing 5 resets the peak to the present resident size (Linux 4.0 and later).
    std::ofstream reset("/proc/self/clear_refs");
    if (!(reset << "5" << std::flush)) return std::nullopt;
  }
  const auto before = StatusBytes("VmRSS");
  const auto resetPeak = StatusBytes("VmHWM");
  // If the peak still stands more than 1% plus 64 KiB above the resident size, the reset did not
  // take effect and no figure is given.
  if (!before || !resetPeak || *resetPeak > *before * 1.01 + 65536) return std::nullopt;  // not reset
  draw();
  const auto peak = StatusBytes("VmHWM");
  if (!peak) return std::nullopt;
  // The result is clamped at 0, so a peak below the starting size reads as no growth.
  return std::max(0.0, *peak - *before);
}

double ProcessPeak() { return StatusBytes("VmHWM").value_or(0); }

}  // namespace bench
