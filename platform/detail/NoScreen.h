#pragma once
// Private to the platform: whether anyone could see a window here.
#include "platform/Types.h"

namespace zp::detail {

// True without a GUI application, or on a platform that shows nothing (offscreen, minimal): a
// modal box or dialog, or a drag, would wait there for an answer that never comes.
bool NoScreenToShowOn();

// The unhandled-exception report's box, after the report's line went to the debug log: where
// the box could only write that same line to standard error again, the one line is enough.
void MsgBoxAfterLoggedLine(const String& text);

}  // namespace zp::detail
