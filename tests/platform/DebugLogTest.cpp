// The debug log on standard error: whole lines, in order, written in blocks and at the flush
// points, never lost and never cut.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <thread>

#include "platform/Runtime.h"
#include "platform/System.h"
#include "support/StderrCapture.h"

using namespace zp;
using namespace zp::test;

namespace {

class DebugLog : public ::testing::Test {
 protected:
  NoLogSink toStderr;  // before the capture: the capture's own flush must see no sink
  StderrCapture err;

  // Logs the lines and answers what standard error should show once they are all out.
  static String LogAll(const std::vector<String>& lines) {
    String text;
    for (const String& line : lines) {
      System::DebugLog(line);
      text += line + "\n";
    }
    return text;
  }
};

TEST_F(DebugLog, LinesWaitForTheFlushAndThenAppearWholeAndInOrder) {
  const String expected = LogAll({"ZT :: one", "ZT :: two", "", "ZT :: four"});
  EXPECT_EQ(err.Text(), "");
  System::FlushDebugLog();
  EXPECT_EQ(err.Text(), expected);
  System::FlushDebugLog();  // nothing new to write
  EXPECT_EQ(err.Text(), expected);
}

TEST_F(DebugLog, LinesLoggedOutsideADrawingGoOutWhenTheEventLoopNextRuns) {
  System::DebugLog("ZT :: Cannot export as a PNG");
  EXPECT_EQ(err.Text(), "");
  QCoreApplication::processEvents();
  EXPECT_EQ(err.Text(), "ZT :: Cannot export as a PNG\n");
}

TEST_F(DebugLog, AFullBlockGoesOutAtOnceAsWholeLines) {
  std::vector<String> lines;
  for (int i = 0; i < 3000; ++i) lines.push_back("ZT :: Stacked Bar value: " + std::to_string(i) + String(60, '.'));
  const String expected = LogAll(lines);  // about 270 KB, four blocks and some

  const String early = err.Text();
  EXPECT_FALSE(early.empty()) << "full blocks do not wait for the flush";
  EXPECT_LT(early.size(), expected.size()) << "the last part does";
  EXPECT_EQ(early.back(), '\n');
  EXPECT_EQ(expected.compare(0, early.size(), early), 0) << "a prefix of whole lines";
  System::FlushDebugLog();
  EXPECT_EQ(err.Text(), expected);
}

TEST_F(DebugLog, ALineLongerThanABlockGoesOutWholeAfterTheLinesBeforeIt) {
  const String huge(200 * 1024, 'x');
  System::DebugLog("before");
  System::DebugLog(huge);
  EXPECT_EQ(err.Text(), "before\n" + huge + "\n");
  System::DebugLog("after");
  System::FlushDebugLog();
  EXPECT_EQ(err.Text(), "before\n" + huge + "\nafter\n");
}

TEST_F(DebugLog, LinesFromSeveralThreadsNeverMix) {
  constexpr int kThreads = 4, kLines = 5000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) System::DebugLog("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  }
  for (auto& th : threads) th.join();
  System::FlushDebugLog();

  const std::vector<String> lines = err.Lines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
  std::vector<int> next(kThreads, 0);
  for (const String& line : lines) {
    int t = -1, i = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
    ASSERT_TRUE(t >= 0 && t < kThreads) << line;
    EXPECT_EQ(line, "thread " + std::to_string(t) + " line " + std::to_string(i));
    EXPECT_EQ(i, next[static_cast<std::size_t>(t)]++) << "each thread's lines in order";
  }
}

TEST_F(DebugLog, ASinkTakesEachLineAtOnceAfterTheLinesLoggedBeforeIt) {
  System::DebugLog("before the sink");
  std::vector<String> sunk;
  System::LogSink old = System::SetDebugLogSink([&](const String& line) { sunk.push_back(line); });
  EXPECT_EQ(err.Text(), "before the sink\n");
  System::DebugLog("into the sink");
  EXPECT_EQ(sunk, std::vector<String>{"into the sink"});
  System::SetDebugLogSink(std::move(old));
  System::DebugLog("after the sink");
  System::FlushDebugLog();
  EXPECT_EQ(err.Text(), "before the sink\nafter the sink\n");
}

TEST_F(DebugLog, AMessageBoxAndAnErrorReportShowAfterTheLinesThatLedToThem) {
  std::vector<String> shownWith;  // what standard error held as each box showed
  MsgBoxHandler old = SetMsgBoxHandler([&](const String&) { shownWith.push_back(err.Text()); });
  System::DebugLog("ZT :: step one");
  MsgBox("Saved.");
  System::DebugLog("ZT :: step two");
  RuntimeUnhandledException(NilObjectException("The surface is gone"));
  SetMsgBoxHandler(std::move(old));

  ASSERT_EQ(shownWith.size(), 2u);
  EXPECT_EQ(shownWith[0], "ZT :: step one\n");
  EXPECT_EQ(shownWith[1],
            "ZT :: step one\nZT :: step two\n"
            "An exception of class NilObjectException was not handled. The surface is gone\n");
}

}  // namespace
