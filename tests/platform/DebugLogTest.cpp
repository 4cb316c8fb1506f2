// The debug log on standard error: whole lines, in order, written in blocks and at the flush
// points, never lost and never cut.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdint>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/Runtime.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "support/Capture.h"
#include "support/StderrCapture.h"

using namespace zp;
using namespace zp::test;

namespace {

// Lines "thread t line i" and the given end, logged by `threads` threads `perThread` each: every
// line whole, and each thread's lines in the order it wrote them.
void ExpectEachThreadsLinesWholeAndInOrder(const std::vector<String>& lines, int threads, int perThread,
                                           const String& end) {
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(threads * perThread));
  std::vector<int> next(static_cast<std::size_t>(threads), 0);
  for (const String& line : lines) {
    int t = -1, i = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
    ASSERT_TRUE(t >= 0 && t < threads) << line;
    EXPECT_EQ(line, "thread " + std::to_string(t) + " line " + std::to_string(i) + end);
    EXPECT_EQ(i, next[static_cast<std::size_t>(t)]++) << "each thread's lines in order";
  }
}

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

  ExpectEachThreadsLinesWholeAndInOrder(err.Lines(), kThreads, kLines, "");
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

// What a line takes as a piece.
template <class T>
concept Piece = requires(System::LogLine& line, T value) { line << value; };

// Lines put together from pieces: what they read, that open lines never share their text, and
// where they go.
class LogLineTest : public ::testing::Test {
 protected:
  LogCapture log;
};

TEST_F(LogLineTest, IntegersReadAsCStrGivesThem) {
  const Integer cases[] = {0,         7,         -7,           10, -10, 999999999999, -1000000000000000000,
                           INT64_MAX, INT64_MIN, INT64_MIN + 1};
  for (const Integer value : cases) {
    (System::LogLine("ZT :: n=") << value << ";").Write();
    EXPECT_EQ(log.lines.back(), "ZT :: n=" + CStr(value) + ";") << value;
  }
  // A letter or a truth value is no number: the line does not take one for digits.
  static_assert(!Piece<char> && !Piece<bool>);
  static_assert(Piece<const char*> && Piece<String> && Piece<int> && Piece<Integer>);
  // Narrower whole numbers read as the same Integer.
  (System::LogLine() << int{-42} << " " << std::int16_t{-7} << " " << std::int8_t{5} << " " << INT32_MIN).Write();
  EXPECT_EQ(log.lines.back(), "-42 -7 5 -2147483648");
  EXPECT_EQ(log.lines.size(), std::size(cases) + 1);
}

TEST_F(LogLineTest, TextPiecesFollowEachOtherInOrder) {
  const String name = "ZT";
  const String empty;
  (System::LogLine(name) << " :: " << empty << std::string_view("view") << "" << String(3, '.') << " end").Write();
  (System::LogLine() << "").Write();
  // A piece with a NUL in it is kept whole.
  (System::LogLine("a") << std::string_view("b\0c", 3) << "d").Write();
  EXPECT_EQ(log.lines, (std::vector<String>{"ZT :: view... end", "", String("ab\0cd", 5)}));
}

TEST_F(LogLineTest, EachLineStartsAfreshWhereTheOneBeforeEnded) {
  (System::LogLine("a long first line, ") << 1234567890 << " with a number").Write();
  (System::LogLine("short") << 1).Write();
  { System::LogLine unwritten(String(100000, 'x')); }
  (System::LogLine() << 2).Write();
  const String huge(1 << 20, 'y');  // a line far longer than any block of the log
  (System::LogLine(huge) << 3).Write();
  (System::LogLine("after") << 4).Write();
  EXPECT_EQ(log.lines, (std::vector<String>{"a long first line, 1234567890 with a number", "short1", "2",
                                            huge + "3", "after4"}));
}

TEST_F(LogLineTest, LinesOpenTogetherNeverShareTheirText) {
  // Inner lines written before the outer one, an outer line written before the inner one, and
  // pieces added to each after the other was opened.
  {
    System::LogLine outer("outer");
    outer << " " << 1;
    {
      System::LogLine inner("inner");
      outer << " " << 2;
      {
        System::LogLine innermost("innermost");
        innermost << " " << 3;
        inner << " " << 4;
        innermost.Write();
      }
      inner << " " << 5;
      outer.Write();
      inner.Write();
    }
    outer << " " << 6;
    outer.Write();
  }
  (System::LogLine("next") << " " << 7).Write();
  EXPECT_EQ(log.lines, (std::vector<String>{"innermost 3", "outer 1 2", "inner 4 5", "outer 1 2 6", "next 7"}));
}

TEST_F(LogLineTest, ALineLeftByAnExceptionLogsNothing) {
  EXPECT_THROW(
      {
        System::LogLine line("ZT :: Stacked Bar value: ");
        line << 5;
        throw std::runtime_error("the surface failed");
      },
      std::runtime_error);
  (System::LogLine("ZT :: ") << "after").Write();
  EXPECT_EQ(log.lines, std::vector<String>{"ZT :: after"});
}

TEST_F(LogLineTest, LinesBuiltOnSeveralThreadsAtOnceComeOutWhole) {
  constexpr int kThreads = 4, kLines = 20000;
  std::vector<String> lines;
  std::mutex lock;
  System::LogSink old = System::SetDebugLogSink([&](const String& line) {
    std::lock_guard<std::mutex> hold(lock);
    lines.push_back(line);
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) {
        System::LogLine line("thread ");
        line << t << " line ";
        line << i << " end";
        line.Write();
      }
    });
  }
  for (auto& th : threads) th.join();
  System::SetDebugLogSink(std::move(old));

  ExpectEachThreadsLinesWholeAndInOrder(lines, kThreads, kLines, " end");
}

TEST_F(DebugLog, ABuiltLineGoesToStandardErrorWithTheOtherLinesWhenNoSinkIsSet) {
  System::DebugLog("ZT :: before");
  (System::LogLine("ZT :: value: ") << -3 << " (" << 12 << " to " << 15 << ")").Write();
  System::DebugLog("ZT :: after");
  EXPECT_EQ(err.Text(), "");
  System::FlushDebugLog();
  EXPECT_EQ(err.Text(), "ZT :: before\nZT :: value: -3 (12 to 15)\nZT :: after\n");
}

}  // namespace
