// Menu items as a tree, and the menus a window builds from them.
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "WindowFixture.h"
#include "platform/Menu.h"
#include "platform/detail/MenuNative.h"

using namespace zp;
using namespace zp::test;

namespace {

// Builds a detached item. SetKeyboardShortcut is always called, with an empty string when no
// shortcut is given.
Ref<MenuItem> Item(const String& name, const String& text, const String& shortcut = "") {
  auto item = std::make_shared<MenuItem>();
  item->Name = name;
  item->SetText(text);
  item->SetKeyboardShortcut(shortcut);
  return item;
}

class Menus : public WindowTest {
 protected:
  // A bar with File (Quit) and Edit (Copy, separator, Select All), shown by an open window.
  void SetUp() override {
    // The tree is built fully before the window opens. Submenu items are appended through Child,
    // which finds only the bar's direct children, so each top-level menu must be appended before
    // its items.
    bar = std::make_shared<MenuBar>();
    bar->Append(Item("FileMenu", "&File"));
    auto quit = std::make_shared<QuitMenuItem>();
    quit->Name = "FileQuit";
    quit->SetText("&Quit");
    quit->SetKeyboardShortcut("Ctrl+Q");
    bar->Child("FileMenu")->Append(quit);
    bar->Append(Item("EditMenu", "&Edit"));
    bar->Child("EditMenu")->Append(Item("EditCopy", "&Copy", "Ctrl+C"));
    // The text "-" makes this item a separator, as IsSeparator confirms in FormATreeWithLookUps.
    bar->Child("EditMenu")->Append(Item("EditSeparator1", "-"));
    bar->Child("EditMenu")->Append(Item("EditSelectAll", "Select &All", "Ctrl+A"));
    bar->Child("EditMenu")->Append(Item("EditClear", "&Delete"));
    // The bar is set and the field added inside the Open callback. The native QMenuBar is fetched
    // only after Open returns.
    window = Open([this](TestWindow& self) {
      self.SetMenuBar(bar);
      field = self.Add<Canvas>("field");
    });
    qbar = detail::MenuBarOf(*window);
  }

  // The index is into the bar's top-level actions; each action's menu holds the entries built from
  // that item's children.
  QMenu* MenuAt(int index) const { return qbar->actions().at(index)->menu(); }

  Ref<MenuBar> bar;
  Ref<TestWindow> window;
  Ref<Canvas> field;
  QMenuBar* qbar = nullptr;
};

}  // namespace

TEST(MenuItems, FormATreeWithLookUps) {
  auto bar = std::make_shared<MenuBar>();
  auto file = Item("FileMenu", "&File");
  bar->Append(file);
  file->Append(Item("FileQuit", "&Quit"));
  EXPECT_EQ(bar->Count(), 1);
  EXPECT_EQ(bar->Child("FileMenu"), file);
  EXPECT_EQ(bar->Child("FileQuit"), nullptr);  // not a direct child
  // _Lookup searches below the direct children, and it answers with the same shared object the
  // file menu holds.
  EXPECT_EQ(bar->_Lookup("FileQuit"), file->Item(0));
  EXPECT_EQ(bar->_Lookup("Nothing"), nullptr);
  EXPECT_EQ(file->Parent(), bar.get());
  EXPECT_EQ(bar->Item(5), nullptr);
  EXPECT_THROW(bar->Append(nullptr), NilObjectException);
  // The file item is already the bar's child, so putting the bar under it would make the tree loop
  // back on itself; the append throws instead.
  EXPECT_THROW(file->Append(bar), UnsupportedOperationException);
  EXPECT_THROW(bar->Remove(3), OutOfBoundsException);
  // Appending elsewhere moves an item.
  auto other = Item("Other", "O");
  // Appending an item under another parent takes it out of its first parent, so file is left with
  // 0 children and other with 1.
  other->Append(file->Item(0));
  EXPECT_EQ(file->Count(), 0);
  EXPECT_EQ(other->Count(), 1);
  EXPECT_TRUE(Item("s", "-")->IsSeparator());
}

TEST_F(Menus, TheWindowShowsTheMenusWithAccessKeysSeparatorsAndShortcuts) {
  ASSERT_NE(qbar, nullptr);
  EXPECT_TRUE(qbar->isVisible());
  // The content area starts below the bar and keeps the window's size.
  EXPECT_EQ(detail::ContentOf(*window)->geometry(), QRect(0, qbar->height(), 400, 300));
  EXPECT_GT(qbar->height(), 0);
  ASSERT_EQ(qbar->actions().size(), 2);
  EXPECT_EQ(qbar->actions().at(0)->text(), "&File");
  EXPECT_EQ(qbar->actions().at(1)->text(), "&Edit");
  QMenu* edit = MenuAt(1);
  ASSERT_EQ(edit->actions().size(), 4);
  EXPECT_EQ(edit->actions().at(0)->text(), "&Copy");
  EXPECT_EQ(edit->actions().at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_TRUE(edit->actions().at(1)->isSeparator());
  // ExactMatch compares the parsed key sequence, so the "Ctrl+A" text given to the item must turn
  // into the same keys.
  EXPECT_TRUE(edit->actions().at(2)->shortcut().matches(QKeySequence("Ctrl+A")) == QKeySequence::ExactMatch);
  EXPECT_TRUE(MenuAt(0)->actions().at(0)->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q));

  // Hiding the bar must also move the content area up to the top of the window.
  window->SetMenuBarVisible(false);
  EXPECT_FALSE(detail::MenuBarOf(*window)->isVisible());
  EXPECT_EQ(detail::ContentOf(*window)->geometry().top(), 0);
}

TEST_F(Menus, ChangingAnItemRebuildsTheMenus) {
  // processEvents lets the rebuild run. qbar is fetched again after each change rather than
  // trusting the pointer taken before the menus were rebuilt.
  bar->_Lookup("EditCopy")->SetText("&Duplicate");
  QApplication::processEvents();
  qbar = detail::MenuBarOf(*window);
  EXPECT_EQ(MenuAt(1)->actions().at(0)->text(), "&Duplicate");
  bar->_Lookup("EditSelectAll")->SetVisible(false);
  qbar = detail::MenuBarOf(*window);
  EXPECT_FALSE(MenuAt(1)->actions().at(2)->isVisible());
}

TEST_F(Menus, AHandlerTakesTheChoiceAndWhatItRaisesIsReported) {
  LogCapture log;
  MsgBoxCapture boxes;
  int calls = 0;
  // The handler throws, so the `return true` after it never runs; it only fixes the lambda's
  // return type. The test expects one message box, meaning the exception is reported rather than
  // passed out of trigger.
  bar->_Lookup("EditCopy")->Action.Add([&](MenuItem& item) {
    ++calls;
    EXPECT_EQ(item.Name, "EditCopy");
    throw NilObjectException("Nil object");
    return true;
  });
  // trigger runs the handler at once, so `calls` is already 1 on the next line.
  MenuAt(1)->actions().at(0)->trigger();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST_F(Menus, EditingItemsActOnTheFocusedTextFieldByDefault) {
  // A text field of the window's, made directly: the runtime's editing items serve any.
  auto* edit = new QLineEdit(detail::ContentOf(*window));
  edit->setText("chart");
  edit->show();
  edit->setFocus();
  QApplication::setActiveWindow(detail::FrameOf(*window));
  // Where the platform gives no keyboard focus, the editing items would have no field to act on,
  // so the test is skipped.
  if (QApplication::focusWidget() != edit) GTEST_SKIP() << "no keyboard focus on this platform";
  // Indices 2 and 3 are Select All and Delete, because the separator takes index 1.
  MenuAt(1)->actions().at(2)->trigger();  // Select All
  EXPECT_EQ(edit->selectedText(), "chart");
  MenuAt(1)->actions().at(3)->trigger();  // Delete
  EXPECT_EQ(edit->text(), "");
}

TEST_F(Menus, QuitEndsTheEventLoopAndClosesTheWindows) {
  // singleShot with a delay of 0 queues the trigger, so it runs only once exec has started the
  // event loop. exec must then return 0, and the window must be closed.
  QTimer::singleShot(0, [this] { MenuAt(0)->actions().at(0)->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window->IsOpen());
}
