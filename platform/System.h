#pragma once
// Debug log and message boxes, each with a seam that tests replace.
#include <charconv>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/Types.h"

namespace zp {

namespace System {
// Writes one line to the system's debug log (standard error). A drawing may log a line per
// value, so the lines are gathered and written in blocks of whole lines; they reach standard
// error at FlushDebugLog at the latest, which runs at the end of every chart drawing, before
// a message box or error report, and when the process ends normally.
void DebugLog(std::string_view line);
// Writes every line logged so far to standard error.
void FlushDebugLog() noexcept;

using LogSink = std::function<void(const String&)>;
// Replaces where debug lines go; an empty sink restores standard error. Answers the old sink.
// A sink receives each line at once; lines logged before it came are written out first.
LogSink SetDebugLogSink(LogSink sink);

// One debug log line put together from text pieces and Integers, for code that logs a line per
// value: a chart of a million values logs a million lines, so a piece costs no string of its own
// and the line's memory is reused from line to line.
//
// The log keeps one line buffer, and one line at a time has it. A line opened while that one is
// open, on the same thread or another, gets a buffer of its own, so lines open together never
// share memory: each comes out whole, when it is written. A line that is never written, say
// because a drawing step threw, logs nothing and frees the buffer for the next one.
class LogLine {
 public:
  // Memory a line is put together in.
  struct Buffer {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
  };

  explicit LogLine(std::string_view start = {});
  ~LogLine();
  LogLine(const LogLine&) = delete;
  LogLine& operator=(const LogLine&) = delete;

  LogLine& operator<<(std::string_view text) {
    if (text.empty()) return *this;  // an empty view may hold no address to copy from
    if (text.size() > Room()) Grow(text.size());
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
    return *this;
  }
  LogLine& operator<<(const char* text) { return *this << std::string_view(text); }
  // The digits CStr gives for an Integer.
  LogLine& operator<<(Integer value) {
    constexpr std::size_t kLongest = 20;  // a sign and 19 digits
    if (Room() < kLongest) Grow(kLongest);
    at_ = std::to_chars(at_, end_, value).ptr;
    return *this;
  }
  // Any other signed whole number as the Integer it is.
  template <std::signed_integral T>
  LogLine& operator<<(T value) {
    return *this << static_cast<Integer>(value);
  }
  // Not taken for numbers: they would print as digits where a letter or True was meant.
  LogLine& operator<<(char) = delete;
  LogLine& operator<<(bool) = delete;

  // Sends the line as it stands to the debug log, through the sink when one is set.
  void Write() const { DebugLog(std::string_view(Begin(), static_cast<std::size_t>(at_ - Begin()))); }

 private:
  char* Begin() const { return buffer_->data.get(); }
  std::size_t Room() const { return static_cast<std::size_t>(end_ - at_); }
  void Grow(std::size_t more);

  Buffer* buffer_;  // the log's while this line has it, else own_
  Buffer own_;      // for a line opened while the log's buffer was taken
  char* at_;        // where the next piece goes
  char* end_;       // the end of the buffer
};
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
// what led up to the message is on record while it shows. Where no screen shows the box (no
// GUI application, or a platform without a screen: offscreen, minimal), the text is written
// as one line to standard error instead and the call returns at once.
void MsgBox(const String& text);

using MsgBoxHandler = std::function<void(const String&)>;
// Replaces the message box (tests capture texts); empty restores the real one.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

}  // namespace zp
