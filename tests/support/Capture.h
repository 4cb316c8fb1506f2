/*
 * Redirects debug log lines and message-box texts into public vectors while each capture object
 * lives, then reinstalls whatever sink or handler it replaced.
 */
#pragma once
// Captures debug log lines and message boxes for the life of a test.
#include <vector>

#include "platform/System.h"

namespace zp::test {

class LogCapture {
 public:
  LogCapture() {
    old_ = System::SetDebugLogSink([this](const String& line) { lines.push_back(line); });
  }
  ~LogCapture() { System::SetDebugLogSink(std::move(old_)); }
  // Copying is barred because the installed lambda captures this, so a copy would restore the old
  // sink a second time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<String> lines;

 private:
  System::LogSink old_;
};

class MsgBoxCapture {
 public:
  MsgBoxCapture() {
    old_ = SetMsgBoxHandler([this](const String& text) { texts.push_back(text); });
  }
  // Nested captures must end in reverse order, or a stale handler pointing at a destroyed object
  // stays installed.
  ~MsgBoxCapture() { SetMsgBoxHandler(std::move(old_)); }
  MsgBoxCapture(const MsgBoxCapture&) = delete;
  MsgBoxCapture& operator=(const MsgBoxCapture&) = delete;

  std::vector<String> texts;

 private:
  MsgBoxHandler old_;
};

}  // namespace zp::test
