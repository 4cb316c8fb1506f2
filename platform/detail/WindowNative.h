#pragma once
// Private to the platform: the Qt side of a window.
#include <QWidget>

#include "platform/Window.h"

namespace zp::detail {

// The widget that holds the window's controls, or nullptr while the window has none.
QWidget* ContentOf(const Window& window);
// The top-level widget of a window on the screen (with its menu bar and content area).
QWidget* FrameOf(const Window& window);
// Builds the window's menus again from its menu bar's items.
void RebuildMenuBar(Window& window);
// Whether widgets can be made at all (a GUI application is running).
bool GuiAvailable();

// The open windows, kept alive by the runtime while they are open.
void AddOpenWindow(const Ref<Window>& window);
void RemoveOpenWindow(const Window* window);

}  // namespace zp::detail
