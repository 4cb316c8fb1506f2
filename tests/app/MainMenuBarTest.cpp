// The program's menu bar: its menus, items, texts and shortcuts, its single instance, and what
// choosing an item does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/MainMenuBar.h"
#include "platform/Runtime.h"
#include "platform/Window.h"
#include "platform/detail/MenuNative.h"
#include "platform/detail/WindowNative.h"
#include "support/Capture.h"

using namespace zp;

namespace {

// One row per menu item: its Name, its Text as the item holds it ("-" for a separator), and its
// shortcut text, empty when it has none.
struct Expected {
  const char* name;
  const char* text;
  const char* shortcut;
};

// The Edit menu's items in menu order; both tests below walk indexes 0 to 7, so this table must
// keep exactly the 8 rows they assert.
const Expected kEdit[] = {
    {"EditUndo", "&Undo", "Ctrl+Z"},   {"EditSeparator1", "-", ""},
    {"EditCut", "Cu&t", "Ctrl+X"},     {"EditCopy", "&Copy", "Ctrl+C"},
    {"EditPaste", "&Paste", "Ctrl+V"}, {"EditClear", "&Delete", ""},
    {"EditSeparator2", "-", ""},       {"EditSelectAll", "Select &All", "Ctrl+A"},
};

// A window whose layout event installs the shared menu bar, so constructing one puts that bar into
// a native Qt menu bar.
class MenuWindow : public Window {
 public:
  void Event_Layout() override { SetMenuBar(MainMenuBar()); }
};

}  // namespace

TEST(MainMenuBar, IsOneInstance) {
  Ref<class MainMenuBar> first = MainMenuBar();
  ASSERT_NE(first, nullptr);
  // A second call answers the very same object, not a new bar.
  EXPECT_EQ(MainMenuBar(), first);
  EXPECT_EQ(first->GetClassInfo().Name(), "MainMenuBar.MainMenuBar");
  EXPECT_TRUE(first->GetClassInfo().IsA(MenuBar::StaticClassInfo()));
}

TEST(MainMenuBar, HoldsFileWithQuitAndEditWithTheEditingItems) {
  Ref<class MainMenuBar> bar = MainMenuBar();
  ASSERT_EQ(bar->Count(), 2);
  Ref<MenuItem> file = bar->Item(0);
  Ref<MenuItem> edit = bar->Item(1);
  EXPECT_EQ(file->Name, "FileMenu");
  EXPECT_EQ(file->Text(), "&File");
  EXPECT_EQ(file->KeyboardShortcut(), "");
  EXPECT_EQ(edit->Name, "EditMenu");
  EXPECT_EQ(edit->Text(), "&Edit");
  EXPECT_EQ(edit->KeyboardShortcut(), "");

  ASSERT_EQ(file->Count(), 1);
  Ref<MenuItem> quit = file->Item(0);
  EXPECT_EQ(quit->Name, "FileQuit");
  EXPECT_EQ(quit->Text(), "&Quit");
  EXPECT_EQ(quit->KeyboardShortcut(), "Ctrl+Q");
  EXPECT_NE(RuntimeCheckCast<QuitMenuItem>(quit), nullptr);
  // Lookup by name must reach the object found by index, typed as the quitting item.
  EXPECT_EQ(RuntimeCheckCast<QuitMenuItem>(bar->_Lookup("FileQuit")), quit);

  ASSERT_EQ(edit->Count(), 8);
  for (Integer i = 0; i < 8; ++i) {
    const Expected& e = kEdit[i];
    Ref<MenuItem> item = edit->Item(i);
    EXPECT_EQ(item->Name, e.name);
    EXPECT_EQ(item->Text(), e.text) << e.name;
    EXPECT_EQ(item->KeyboardShortcut(), e.shortcut) << e.name;
    EXPECT_TRUE(item->AutoEnable) << e.name;
    EXPECT_TRUE(item->Visible()) << e.name;
    EXPECT_EQ(item->Count(), 0) << e.name;
    EXPECT_EQ(item->GetClassInfo().Name(), "MenuItem") << e.name;
    // Each item is also reachable by its Name through the bar, as the same object.
    EXPECT_EQ(bar->_Lookup(e.name), item);
  }
  EXPECT_TRUE(file->AutoEnable && edit->AutoEnable && quit->AutoEnable);
}

TEST(MainMenuBar, AWindowShowsItWithSeparatorsAndShortcuts) {
  auto w = RuntimeNewObject<MenuWindow>();
  w->Constructor();
  EXPECT_EQ(w->MenuBar(), MainMenuBar());
  QMenuBar* qbar = detail::MenuBarOf(*w);
  ASSERT_NE(qbar, nullptr);
  ASSERT_EQ(qbar->actions().size(), 2);
  EXPECT_EQ(qbar->actions().at(0)->text(), "&File");
  EXPECT_EQ(qbar->actions().at(1)->text(), "&Edit");
  EXPECT_TRUE(qbar->actions().at(0)->shortcut().isEmpty());
  QMenu* file = qbar->actions().at(0)->menu();
  ASSERT_EQ(file->actions().size(), 1);
  EXPECT_EQ(file->actions().at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  QMenu* edit = qbar->actions().at(1)->menu();
  ASSERT_EQ(edit->actions().size(), 8);
  for (int i = 0; i < 8; ++i) {
    QAction* a = edit->actions().at(i);
    // Separators are told apart only by the "-" text, and their action text is not compared, only
    // for the other items.
    const bool separator = String(kEdit[i].text) == "-";
    EXPECT_EQ(a->isSeparator(), separator) << kEdit[i].name;
    if (!separator) {
      EXPECT_EQ(a->text().toStdString(), kEdit[i].text);
    }
    // QKeySequence::fromString("") is the empty sequence, so items listed without a shortcut must
    // carry none in Qt.
    EXPECT_EQ(a->shortcut(), QKeySequence::fromString(kEdit[i].shortcut)) << kEdit[i].name;
  }

  // The editing items run no code of the program: with nothing to edit they change nothing
  // and report nothing.
  test::LogCapture log;
  // Log lines and message boxes are captured while every Edit action, separators included, is
  // triggered.
  test::MsgBoxCapture boxes;
  for (QAction* a : edit->actions()) a->trigger();
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_TRUE(w->IsOpen());

  // Quit ends the event loop.
  QTimer::singleShot(0, [file] { file->actions().at(0)->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(w->IsOpen());
}
