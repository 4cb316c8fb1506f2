#pragma once
// The displays attached to the system.
#include "platform/Types.h"

namespace zp {

struct ScreenInfo {
  Integer Left = 0, Top = 0, Width = 0, Height = 0;
  Integer Depth = 0;  // bits per pixel
};

// The display of that index, 0 being the main one; Nil when there is no such display (also
// when the program runs without a GUI).
Ref<ScreenInfo> Screen(Integer index);
Integer ScreenCount();

}  // namespace zp
