#pragma once
// How the benchmarks time and weigh a drawing. Each work is timed in rounds, and the works a
// figure is compared with run in the same rounds, one after the other, so a busy spell of the
// machine falls on both sides of a ratio alike instead of on one benchmark run minutes apart.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// Seconds of processor time of the whole process (every thread's work counts) and of the wall
// clock, from an arbitrary origin.
double CpuSeconds();
double WallSeconds();

double Median(std::vector<double> v);

// One piece of work to time: one drawing, say.
struct Work {
  std::string name;
  std::function<void()> run;
  // Takes its turn in only this many of the first rounds, when it is not compared with the
  // rest in a target and costs many times what they do; 0 means every round.
  int rounds = 0;
};

// Per drawing, in seconds: the median over the rounds and every round's figure.
struct Timing {
  double cpu = 0, wall = 0;
  std::vector<double> cpuRounds, wallRounds;
  // Every round's fastest sample: a turn is timed in samples of a tenth of a millisecond or more (one
  // drawing, or as many short ones as fill it), and the fastest of them, per drawing, is the round's.
  std::vector<double> fastestRounds;
  int batch = 1;  // drawings per turn
};

// Runs every work once to warm it up, then `rounds` rounds in which each work takes one turn,
// in the given order and in the reverse order in every other round, so that a slow drift of
// the machine weighs on the first and the last work alike. A turn runs the work as many times
// as it takes to last about minTurn seconds (as measured on a warm run), so that short drawings
// are not lost in the clock's noise; such a turn starts with one untimed run, so that the work
// finds its memory in the caches as its later runs do, not as the work before left them.
// The machine's other work (other processes, other machines on the same host) comes and goes
// within a turn; the turn's fastest sample is the one it touched least.
// More rounds follow until they span at least `span` seconds: a busy spell of the machine can last
// seconds, and a work whose rounds all fall in one shows only the spell.
std::vector<Timing> Interleave(const std::vector<Work>& works, int rounds, double minTurn = 0.05, double span = 0);

// The benchmarks run in passes, each pass every benchmark once, and a row's figures are taken
// over all its passes: a busy spell of the machine can last a minute, and a benchmark whose rounds
// all fell in one would show only the spell. --rounds=N on the command line asks for one pass of
// N rounds instead.
int Passes();
// A benchmark's rounds in each pass, and the seconds they span at least: its usual figure shared
// among the passes, or N rounds and no span when --rounds=N fixes them.
int Rounds(int usual);
double Span(double usual);
void SetRoundsOverride(int rounds);

// The growth of the process's peak resident memory while `draw` runs once, in bytes, from the
// memory in use before it (after glibc has given freed memory back, so memory freed earlier
// does not hide the drawing's own). Empty where the system cannot reset its peak.
std::optional<double> PeakGrowth(const std::function<void()>& draw);

// Gives memory that malloc holds free back to the system: between benchmarks, so one
// benchmark's garbage does not stand in the process's peak for the rest of the run.
void ReturnFreeMemory();

// The process's peak resident memory so far, in bytes (VmHWM).
double ProcessPeak();

}  // namespace bench
