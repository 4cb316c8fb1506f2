// The debug log of a whole process: whatever the log still holds when the process ends
// reaches standard error, complete and in order, however the process ends.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "platform/Types.h"

using namespace zp;

namespace {

struct ChildRun {
  int exitCode = -1;
  std::vector<String> lines;
};

ChildRun RunChild(const char* mode, const QStringList& environment) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  for (const QString& pair : environment) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
  child.setProcessEnvironment(env);
  child.start(ZENTAPLOT_DEBUG_LOG_CHILD, {mode});
  ChildRun run;
  if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = child.exitCode();
  const String err = child.readAllStandardError().toStdString();
  for (std::size_t start = 0; start < err.size();) {
    std::size_t end = err.find('\n', start);
    if (end == String::npos) end = err.size();
    run.lines.push_back(err.substr(start, end - start));
    start = end + 1;
  }
  return run;
}

bool StartsWith(const String& s, const String& prefix) { return s.rfind(prefix, 0) == 0; }

TEST(DebugLogProcess, EveryLineOfADrawingAndAfterItIsOutWhenTheProcessEnds) {
  for (const char* mode : {"return", "exit"}) {
    const ChildRun run = RunChild(mode, {"QT_QPA_PLATFORM=offscreen"});
    ASSERT_EQ(run.exitCode, 0) << mode;

    // Only the chart's lines and the child's own: the toolkit may add notes of its own.
    std::vector<String> ours;
    for (const String& line : run.lines) {
      if (StartsWith(line, "ZT :: ") || StartsWith(line, "after the drawing ")) ours.push_back(line);
    }
    // Each of the 200 stacks: its series line, then its three segments in order.
    std::size_t at = 0;
    while (at < ours.size() && !StartsWith(ours[at], "ZT :: >>> Series: ")) ++at;
    for (int j = 1; j <= 200; ++j) {
      ASSERT_LT(at + 3, ours.size()) << mode << ": lines missing from stack " << j;
      EXPECT_EQ(ours[at++], "ZT :: >>> Series: " + std::to_string(j) + " of 200") << mode;
      for (const char* value : {"3 (", "-2 (", "5 ("}) {
        EXPECT_TRUE(StartsWith(ours[at++], String("ZT :: Stacked Bar value: ") + value)) << mode << ": " << ours[at - 1];
      }
    }
    // The lines logged after the drawing, which only the end of the process writes, come last.
    ASSERT_GE(ours.size(), 10u);
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(ours[ours.size() - 11 + static_cast<std::size_t>(i)], "after the drawing " + std::to_string(i)) << mode;
    }
  }
}

TEST(DebugLogProcess, AStartUpThatGivesUpWritesTheLogBeforeItsMessage) {
  struct Case {
    const char* what;
    QStringList environment;
  };
  const Case cases[] = {
      {"no display named", {}},                                                    // ends by exit
      {"a display that cannot be reached", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:32767"}},  // by _Exit
  };
  for (const Case& c : cases) {
    const ChildRun run = RunChild("startup", c.environment);
    EXPECT_EQ(run.exitCode, 1) << c.what;
    std::vector<String> ours;
    for (const String& line : run.lines) {
      if (line == "logged before start-up" || line.find("needs a graphical display") != String::npos) {
        ours.push_back(line);
      }
    }
    ASSERT_EQ(ours.size(), 2u) << c.what;
    EXPECT_EQ(ours[0], "logged before start-up") << c.what;
  }
}

}  // namespace
