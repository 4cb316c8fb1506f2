/*
 * Keeps menu item trees and mirrors them into Qt menus. Each MenuItem owns its children through
 * Ref and points back to its parent with a raw pointer. Every change calls Changed, which climbs
 * to the root and rebuilds the menu bar of each open window that shows that root. FillMenuBar and
 * AddItems turn the tree into QMenuBar and QMenu entries. Each leaf's QAction holds only a weak
 * reference to its item, and choosing it goes through Dispatch to Choose, which runs the handlers
 * and then DefaultAction.
 */
#include "platform/Menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/Runtime.h"
#include "platform/Window.h"
#include "platform/detail/MenuNative.h"
#include "platform/detail/Peer.h"
#include "platform/detail/WindowNative.h"

namespace zp {

MenuItem::MenuItem() = default;
// Children that others still hold outlive this item, so their back pointer is cleared to keep it
// from dangling.
MenuItem::~MenuItem() {
  for (const Ref<MenuItem>& child : children_) child->parent_ = nullptr;
}

// The comma operator stores the value first and then rebuilds any window showing this tree.
void MenuItem::SetText(String v) { text_ = std::move(v), Changed(); }
void MenuItem::SetKeyboardShortcut(String v) { shortcut_ = std::move(v), Changed(); }
void MenuItem::SetVisible(bool v) { visible_ = v, Changed(); }
void MenuItem::SetEnabled(bool v) { enabled_ = v, Changed(); }

void MenuItem::Append(const Ref<MenuItem>& item) { Insert(Count(), item); }

void MenuItem::Insert(Integer index, const Ref<MenuItem>& item) {
  if (!item) throw NilObjectException("Nil object");
  if (index < 0 || index > Count())
    throw OutOfBoundsException("Menu index " + std::to_string(index) + " out of bounds");
  // Walks from this item up to the root. If the new item is this one or an ancestor, adding it
  // would make a cycle; inserting A into its grandchild C finds A on C's chain.
  for (const MenuItem* p = this; p != nullptr; p = p->parent_) {
    if (p == item.get()) throw UnsupportedOperationException("A menu item cannot hold itself");
  }
  // An item that already has a parent is moved: it is taken out of the old sibling list, and the
  // old tree is rebuilt.
  if (item->parent_ != nullptr) {
    auto& siblings = item->parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), item));
    item->parent_->Changed();
  }
  item->parent_ = this;
  children_.insert(children_.begin() + index, item);
  Changed();
}

void MenuItem::Remove(Integer index) {
  if (index < 0 || index >= Count())
    throw OutOfBoundsException("Menu index " + std::to_string(index) + " out of bounds");
  // The back pointer is cleared before the erase, because the erase may drop the last reference to
  // the child.
  children_[static_cast<std::size_t>(index)]->parent_ = nullptr;
  children_.erase(children_.begin() + index);
  Changed();
}

Ref<MenuItem> MenuItem::Item(Integer index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Ref<MenuItem> MenuItem::Child(std::string_view name) const {
  for (const Ref<MenuItem>& child : children_) {
    if (child->Name == name) return child;
  }
  return nullptr;
}

Ref<MenuItem> MenuItem::_Lookup(std::string_view name) const {
  for (const Ref<MenuItem>& child : children_) {
    if (child->Name == name) return child;
    if (Ref<MenuItem> below = child->_Lookup(name)) return below;
  }
  return nullptr;
}

void MenuItem::Choose() {
  // Event_Action answers true when a handler dealt with the choice; only otherwise does the
  // class's own action run.
  if (!Event_Action()) DefaultAction();
}

void MenuItem::DefaultAction() {
  // Maps item names to Qt slot names, which are invoked by name; EditClear has no slot and is sent
  // as a key press instead.
  static const std::pair<const char*, const char*> kEditing[] = {
      {"EditUndo", "undo"},   {"EditCut", "cut"},     {"EditCopy", "copy"},
      {"EditPaste", "paste"}, {"EditClear", nullptr}, {"EditSelectAll", "selectAll"},
  };
  QWidget* focus = QApplication::focusWidget();
  // Only text fields edit; with anything else focused the items do nothing.
  if (focus == nullptr ||
      !(focus->inherits("QLineEdit") || focus->inherits("QTextEdit") || focus->inherits("QPlainTextEdit"))) {
    return;
  }
  for (const auto& [name, slot] : kEditing) {
    // The table's names are distinct, so at most one entry acts.
    if (Name != name) continue;
    if (slot != nullptr) {
      QMetaObject::invokeMethod(focus, slot);
    } else {
      // Delete removes the selection, as the Delete key does.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
      QCoreApplication::sendEvent(focus, &press);
    }
  }
}

void MenuItem::Changed() {
  const MenuItem* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  for (const Ref<Window>& w : RuntimeOpenWindows()) {
    if (w->MenuBar().get() == root) detail::RebuildMenuBar(*w);
  }
}

const ClassInfo& MenuItem::StaticClassInfo() {
  using M = MenuItem;
  using T = PropertyType;
  // A function-local static is built once, on the first call, and shared by every MenuItem.
  static const ClassInfo info(
      "MenuItem", &Object::StaticClassInfo(),
      {
          FieldProperty("Name", T::String, &M::Name),
          AccessorProperty("Text", T::String, &M::Text, &M::SetText),
          AccessorProperty("KeyboardShortcut", T::String, &M::KeyboardShortcut, &M::SetKeyboardShortcut),
          AccessorProperty("Visible", T::Boolean, &M::Visible, &M::SetVisible),
          AccessorProperty("Enabled", T::Boolean, &M::Enabled, &M::SetEnabled),
          FieldProperty("AutoEnable", T::Boolean, &M::AutoEnable),
      });
  return info;
}

const ClassInfo& MenuBar::StaticClassInfo() {
  static const ClassInfo info("MenuBar", &MenuItem::StaticClassInfo(), {});
  return info;
}

void QuitMenuItem::DefaultAction() { RuntimeQuit(); }

const ClassInfo& QuitMenuItem::StaticClassInfo() {
  static const ClassInfo info("QuitMenuItem", &MenuItem::StaticClassInfo(), {});
  return info;
}

namespace detail {

namespace {

void AddItems(QMenu& menu, const MenuItem& parent);

QAction* MakeAction(QObject* owner, const Ref<MenuItem>& item) {
  auto* action = new QAction(ToQ(item->Text()), owner);
  action->setShortcut(QKeySequence::fromString(ToQ(item->KeyboardShortcut()), QKeySequence::PortableText));
  action->setVisible(item->Visible());
  action->setEnabled(item->Enabled());
  // The connection holds only a weak reference, so the Qt action does not keep the item alive; if
  // the item is gone when the choice runs, nothing happens.
  std::weak_ptr<MenuItem> weak = item;
  QObject::connect(action, &QAction::triggered, [weak] {
    Dispatch([&weak] {
      if (Ref<MenuItem> chosen = weak.lock()) chosen->Choose();
    });
  });
  return action;
}

void AddItems(QMenu& menu, const MenuItem& parent) {
  for (Integer i = 0; i < parent.Count(); ++i) {
    Ref<MenuItem> item = parent.Item(i);
    if (item->IsSeparator()) {
      // A separator carries no text or action, only its visibility.
      menu.addSeparator()->setVisible(item->Visible());
    } else if (item->Count() > 0) {
      QMenu* sub = menu.addMenu(ToQ(item->Text()));
      sub->menuAction()->setVisible(item->Visible());
      sub->setEnabled(item->Enabled());
      AddItems(*sub, *item);
    } else {
      menu.addAction(MakeAction(&menu, item));
    }
  }
}

}  // namespace

void FillMenuBar(QMenuBar& qbar, MenuBar& bar) {
  for (Integer i = 0; i < bar.Count(); ++i) {
    Ref<MenuItem> item = bar.Item(i);
    // At the top level, a childless item that is not a separator becomes an action placed directly
    // on the bar instead of a menu.
    if (item->Count() == 0 && !item->IsSeparator()) {
      qbar.addAction(MakeAction(&qbar, item));
      continue;
    }
    QMenu* menu = qbar.addMenu(ToQ(item->Text()));
    menu->menuAction()->setVisible(item->Visible());
    menu->setEnabled(item->Enabled());
    AddItems(*menu, *item);
  }
}

}  // namespace detail

}  // namespace zp
