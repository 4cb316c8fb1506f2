#pragma once
// Menus: a menu bar is a menu item whose children are the menus, and so on down. The window
// that shows a menu bar builds its menus from these objects and rebuilds them when one changes.
#include <string_view>
#include <vector>

#include "platform/Events.h"
#include "platform/Properties.h"

namespace zp {

class MenuItem : public Object {
 public:
  MenuItem();
  ~MenuItem() override;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  String Name;
  // "&" before a letter makes it the access key; a lone "-" makes the item a separator.
  const String& Text() const { return text_; }
  void SetText(String v);
  // In the runtime's portable form, e.g. "Ctrl+Q"; "" for none.
  const String& KeyboardShortcut() const { return shortcut_; }
  void SetKeyboardShortcut(String v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool AutoEnable = true;  // stored: the runtime's items stay enabled either way

  bool IsSeparator() const { return text_ == "-"; }

  // Adds an item as the last child; an item has one parent at a time.
  void Append(const Ref<MenuItem>& item);
  void Insert(Integer index, const Ref<MenuItem>& item);
  void Remove(Integer index);
  Integer Count() const { return static_cast<Integer>(children_.size()); }
  // The child at an index counted from 0, or nil.
  Ref<MenuItem> Item(Integer index) const;
  // The direct child of this name, or nil.
  Ref<MenuItem> Child(std::string_view name) const;
  // The item of this name anywhere below this one, depth first, or nil.
  Ref<MenuItem> _Lookup(std::string_view name) const;
  MenuItem* Parent() const { return parent_; }

  // Runs when the item is built by the runtime's menus; classes that fill themselves override it.
  virtual void Constructor() {}

  Event<bool(MenuItem&)> Action;
  // The handler answers whether it handled the choice; if none did, the runtime's own action runs.
  virtual bool Event_Action() { return Action.Raise(*this); }
  // The user chose the item.
  void Choose();

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  // What the runtime does for a chosen item that nothing handled: the standard editing items
  // (by their names EditUndo, EditCut, EditCopy, EditPaste, EditClear, EditSelectAll) act on the
  // focused text field, if any; others do nothing.
  virtual void DefaultAction();

 private:
  void Changed();
  String text_;
  String shortcut_;
  bool visible_ = true;
  bool enabled_ = true;
  std::vector<Ref<MenuItem>> children_;
  MenuItem* parent_ = nullptr;
};

class MenuBar : public MenuItem {
 public:
  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();
};

// The item whose action is the runtime's quit action.
class QuitMenuItem : public MenuItem {
 public:
  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  void DefaultAction() override;
};

}  // namespace zp
