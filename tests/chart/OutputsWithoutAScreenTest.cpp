// A program that no one watches (a batch job, a server, a CI run) on a platform without a
// screen: every output returns instead of waiting for a box or dialog no one can see, and what
// a box would say reaches standard error.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "platform/Types.h"
#include "support/StderrCapture.h"

using namespace zp;
using zp::test::SplitLines;

namespace {

struct ChildRun {
  bool ended = false;  // within the minute given
  int exitCode = -1;
  std::vector<String> out, err;
};

// Runs the child for one step on the given platform ("" names none: the child makes no
// application object).
ChildRun RunChild(const QString& platform, const QStringList& arguments) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES"})
    env.remove(name);
  env.insert("LC_ALL", "C");  // the system's reasons in their own words
  if (!platform.isEmpty()) env.insert("QT_QPA_PLATFORM", platform);
  child.setProcessEnvironment(env);
  child.start(ZENTAPLOT_NO_SCREEN_CHILD, arguments);
  ChildRun run;
  // A generous limit: a step that waits for an answer never ends at all.
  run.ended = child.waitForFinished(60000);
  if (!run.ended) {
    child.kill();
    child.waitForFinished(10000);
  }
  run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
  run.out = SplitLines(child.readAllStandardOutput().toStdString());
  run.err = SplitLines(child.readAllStandardError().toStdString());
  return run;
}

std::vector<String> Ours(const std::vector<String>& lines, const std::vector<String>& prefixes) {
  std::vector<String> ours;  // the toolkit may add notes of its own
  for (const String& line : lines)
    for (const String& prefix : prefixes)
      if (line.rfind(prefix, 0) == 0) {
        ours.push_back(line);
        break;
      }
  return ours;
}

TEST(OutputsWithoutAScreen, EachStepReturnsAndTellsOnStandardErrorWhatABoxWouldShow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString missing = dir.filePath("no-such-folder");
  const String failure = "Cannot save for IO Error: Cannot write \"" + missing.toStdString() +
                         "/Zentaplot.png\": No such file or directory";
  const String report = "An exception of class IOException was not handled. the report's own reason";
  struct Case {
    const char* platform;
    QStringList arguments;
    std::vector<String> returned;
    std::vector<String> told;  // the lines a box would have shown, each once
  };
  const Case cases[] = {
      {"offscreen", {"save", missing}, {"returned from a save that failed"}, {failure}},
      {"minimal", {"save", missing}, {"returned from a save that failed"}, {failure}},
      {"offscreen", {"print"}, {"returned from the print"}, {}},
      {"minimal", {"print"}, {"returned from the print"}, {}},
      {"offscreen", {"drag"}, {"returned from the drag"}, {}},
      {"minimal", {"drag"}, {"returned from the drag"}, {}},
      {"offscreen", {"report"}, {"returned from the report"}, {report}},
      {"",
       {"bare"},
       {"returned from the box", "returned from the printer dialog with no printout"},
       {"a box without an application"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.arguments.join(' ').toStdString() << " on " << c.platform);
    const ChildRun run = RunChild(c.platform, c.arguments);
    ASSERT_TRUE(run.ended) << "the step waited for an answer no one can give";
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(Ours(run.out, {"returned from "}), c.returned);
    EXPECT_EQ(Ours(run.err, {"Cannot ", "An exception ", "a box "}), c.told);
  }
}

TEST(OutputsWithoutAScreen, ASaveThatWorksSaysNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const ChildRun run = RunChild("offscreen", {"save", dir.path()});
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(Ours(run.out, {"returned from "}), std::vector<String>{"returned from a save that was written"});
  EXPECT_EQ(Ours(run.err, {"Cannot ", "An exception "}), std::vector<String>{});
  EXPECT_TRUE(QFileInfo(dir.filePath("Zentaplot.png")).isFile());
}

}  // namespace
