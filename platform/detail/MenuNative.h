#pragma once
// Private to the platform: menus on the screen, built from menu items.
#include <QMenuBar>

#include "platform/Menu.h"

namespace zp::detail {

// Adds the bar's menus and their items: access keys from "&", separators from "-", shortcuts
// from the shortcut texts. Choosing an action runs the item's Choose.
void FillMenuBar(QMenuBar& qbar, MenuBar& bar);

// The window's menu bar on the screen, or nullptr.
QMenuBar* MenuBarOf(const class zp::Window& window);

}  // namespace zp::detail
