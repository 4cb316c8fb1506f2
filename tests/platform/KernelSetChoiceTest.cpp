// Which blend kernels ZENTAPLOT_SIMD gives, and what it says when it cannot give what it names:
// each case in a process of its own, as the choice is made once a process.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

namespace {

// Applies the same three-feature test that decides whether the wide set can be used. All three
// features must be present, so `best` below follows the processor the test runs on.
bool ProcessorHasAvx512() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
}

struct Outcome {
  QString out, err;
};

// Runs the KernelSetName program in a child process. ZENTAPLOT_SIMD is first removed from the
// inherited environment and set again only when a value is given, so an outer setting cannot leak
// into the unset case. The child has 30 seconds and must end normally with code 0; both of its
// output streams are returned whole.
Outcome RunWith(const std::optional<QString>& value) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("ZENTAPLOT_SIMD");
  if (value) env.insert("ZENTAPLOT_SIMD", *value);
  child.setProcessEnvironment(env);
  child.start(QStringLiteral(ZENTAPLOT_KERNEL_SET_NAME), {});
  EXPECT_TRUE(child.waitForFinished(30000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0);
  return {QString::fromUtf8(child.readAllStandardOutput()), QString::fromUtf8(child.readAllStandardError())};
}

}  // namespace

TEST(KernelSetChoice, OnlyTheTwoSetNamesAreTakenAndAnyOtherValueIsSaidOnce) {
  const bool wide = ProcessorHasAvx512();
  const QString best = wide ? "avx512" : "sse2";
  // Tail shared by every unrecognised value; each case puts ZENTAPLOT_SIMD=" and its value before
  // it. For example, "avx2" on a processor without the wide set must give ZENTAPLOT_SIMD="avx2" is
  // not a kernel set (sse2, avx512); using sse2.
  const QString unknown = "\" is not a kernel set (sse2, avx512); using " + best + "\n";
  const struct {
    const char* what;
    std::optional<QString> value;
    QString chosen, said;
  } cases[] = {
      {"unset", std::nullopt, best, ""},
      {"the set every processor has", QString("sse2"), "sse2", ""},
      {"the wide set", QString("avx512"), best,
       wide ? QString()
            : QString("ZENTAPLOT_SIMD=\"avx512\" is not on this processor; "
                      "using sse2\n")},
      {"a set this build does not have", QString("avx2"), best, "ZENTAPLOT_SIMD=\"avx2" + unknown},
      {"empty", QString(""), best, "ZENTAPLOT_SIMD=\"" + unknown},
      {"another case", QString("SSE2"), best, "ZENTAPLOT_SIMD=\"SSE2" + unknown},
      {"a space after", QString("sse2 "), best, "ZENTAPLOT_SIMD=\"sse2 " + unknown},
      {"one letter short", QString("avx51"), best, "ZENTAPLOT_SIMD=\"avx51" + unknown},
      {"one letter past", QString("avx5122"), best, "ZENTAPLOT_SIMD=\"avx5122" + unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome outcome = RunWith(c.value);
    // The child asks for the name twice, so the name appears twice on standard output. Standard
    // error must still hold the message only once: the second query may not repeat it.
    EXPECT_EQ(outcome.out, c.chosen + "\n" + c.chosen + "\n");
    EXPECT_EQ(outcome.err, c.said);
  }
}
