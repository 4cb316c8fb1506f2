#pragma once
// Debug log and message boxes, each with a seam that tests replace.
#include <functional>

#include "platform/Types.h"

namespace zp {

namespace System {
// Writes one line to the system's debug log (standard error). A drawing may log a line per
// value, so the lines are gathered and written in blocks of whole lines; they reach standard
// error at FlushDebugLog at the latest, which runs at the end of every chart drawing, before
// a message box or error report, and when the process ends normally.
void DebugLog(const String& line);
// Writes every line logged so far to standard error.
void FlushDebugLog() noexcept;

using LogSink = std::function<void(const String&)>;
// Replaces where debug lines go; an empty sink restores standard error. Answers the old sink.
// A sink receives each line at once; lines logged before it came are written out first.
LogSink SetDebugLogSink(LogSink sink);
}  // namespace System

// Flushes the debug log when it goes out of scope, however the scope is left.
class DebugLogFlush {
 public:
  DebugLogFlush() = default;
  ~DebugLogFlush() { System::FlushDebugLog(); }
  DebugLogFlush(const DebugLogFlush&) = delete;
  DebugLogFlush& operator=(const DebugLogFlush&) = delete;
};

// A modal message box with one text and an OK button. The debug log is flushed first, so
// what led up to the message is on record while it shows.
void MsgBox(const String& text);

using MsgBoxHandler = std::function<void(const String&)>;
// Replaces the message box (tests capture texts); empty restores the real one.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

}  // namespace zp
