#include "app/MainMenuBar.h"

namespace zp {

namespace {

// Writes an item's properties in the runtime's order; an empty shortcut is left unwritten.
Ref<MenuItem> Configured(Ref<MenuItem> item, const char* name, const char* text, const char* shortcut) {
  item->Name = name;
  item->AutoEnable = true;
  item->SetText(text);
  item->SetVisible(true);
  if (*shortcut != '\0') item->SetKeyboardShortcut(shortcut);
  return item;
}

Ref<class MainMenuBar>& Holder() {
  static Ref<class MainMenuBar> instance;
  return instance;
}

}  // namespace

void MainMenuBar::Constructor() {
  FileMenu();
  EditMenu();
}

void MainMenuBar::FileMenu() {
  Append(Configured(std::make_shared<MenuItem>(), "FileMenu", "&File", ""));
  Ref<MenuItem> quit = Configured(std::make_shared<QuitMenuItem>(), "FileQuit", "&Quit", "Ctrl+Q");
  Deref(Child("FileMenu")).Append(quit);
}

void MainMenuBar::EditMenu() {
  Append(Configured(std::make_shared<MenuItem>(), "EditMenu", "&Edit", ""));
  static const struct {
    const char* name;
    const char* text;
    const char* shortcut;
  } kItems[] = {
      {"EditUndo", "&Undo", "Ctrl+Z"},   {"EditSeparator1", "-", ""},
      {"EditCut", "Cu&t", "Ctrl+X"},     {"EditCopy", "&Copy", "Ctrl+C"},
      {"EditPaste", "&Paste", "Ctrl+V"}, {"EditClear", "&Delete", ""},
      {"EditSeparator2", "-", ""},       {"EditSelectAll", "Select &All", "Ctrl+A"},
  };
  for (const auto& item : kItems) {
    Ref<MenuItem> made = Configured(std::make_shared<MenuItem>(), item.name, item.text, item.shortcut);
    // Each item goes in through a fresh look-up of its menu by name.
    Deref(Child("EditMenu")).Append(made);
  }
}

const ClassInfo& MainMenuBar::StaticClassInfo() {
  static const ClassInfo info("MainMenuBar.MainMenuBar", &MenuBar::StaticClassInfo(), {});
  return info;
}

Ref<class MainMenuBar> MainMenuBar() {
  Ref<class MainMenuBar>& holder = Holder();
  if (!holder) {
    // Stored only once built: a failed build leaves the holder empty.
    auto made = std::make_shared<class MainMenuBar>();
    made->Constructor();
    holder = made;
  }
  return holder;
}

}  // namespace zp
