#pragma once
// Debug log and message boxes, each with a seam that tests replace.
#include <functional>

#include "platform/Types.h"

namespace zp {

namespace System {
// Writes one line to the system's debug log (standard error).
void DebugLog(const String& line);

using LogSink = std::function<void(const String&)>;
// Replaces where debug lines go; an empty sink restores standard error. Answers the old sink.
LogSink SetDebugLogSink(LogSink sink);
}  // namespace System

// A modal message box with one text and an OK button.
void MsgBox(const String& text);

using MsgBoxHandler = std::function<void(const String&)>;
// Replaces the message box (tests capture texts); empty restores the real one.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

}  // namespace zp
