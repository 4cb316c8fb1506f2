#pragma once
// The program's one menu bar: File with Quit, and Edit with the usual editing items. No code of
// the program handles an item: Quit is the runtime's quit item, the editing items do what the
// runtime does by default.
#include "platform/Menu.h"

namespace zp {

class MainMenuBar : public MenuBar {
 public:
  // Builds the menus: FileMenu, then EditMenu.
  void Constructor() override;
  virtual void FileMenu();
  virtual void EditMenu();

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();
};

// The single menu bar, built on the first call. Callers name the class as `class MainMenuBar`
// where this accessor would hide it.
Ref<class MainMenuBar> MainMenuBar();

}  // namespace zp
