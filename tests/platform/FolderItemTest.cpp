#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/FolderItem.h"
#include "platform/Screen.h"

using namespace zp;

TEST(FolderItem, ChildIsTheNamedItemInsideTheFolder) {
  QTemporaryDir dir;
  const FolderItem folder(dir.path().toStdString());
  const Ref<FolderItem> child = folder.Child("Zentaplot_2024-01-31.png");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->NativePath(), QDir(dir.path()).filePath("Zentaplot_2024-01-31.png").toStdString());
  EXPECT_EQ(child->Name(), "Zentaplot_2024-01-31.png");
  EXPECT_FALSE(child->Exists());
  EXPECT_TRUE(folder.Directory());
}

TEST(FolderItem, ChildRefusesNamesThatLeaveTheFolder) {
  const FolderItem folder("/tmp");
  for (const String& name : {String(), String("."), String(".."), String("../x.png"), String("a/b.png"),
                             String("a\\b.png"), String("a\0b", 3)})
    EXPECT_EQ(folder.Child(name), nullptr) << name;
}

TEST(SpecialFolder, DocumentsCanBeRedirectedAndRestored) {
  QTemporaryDir dir;
  auto old = SpecialFolder::SetDocumentsResolver(
      [&] { return std::make_shared<FolderItem>(dir.path().toStdString()); });
  ASSERT_NE(SpecialFolder::Documents(), nullptr);
  EXPECT_EQ(SpecialFolder::Documents()->NativePath(), dir.path().toStdString());

  SpecialFolder::SetDocumentsResolver([] { return Ref<FolderItem>(); });
  EXPECT_EQ(SpecialFolder::Documents(), nullptr);

  SpecialFolder::SetDocumentsResolver(std::move(old));
  const Ref<FolderItem> system = SpecialFolder::Documents();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->NativePath(),
            QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toStdString());
}

TEST(Screen, MainScreenHasADepthAndMissingScreensAreNil) {
  ASSERT_GE(ScreenCount(), 1);
  const Ref<ScreenInfo> main = Screen(0);
  ASSERT_NE(main, nullptr);
  EXPECT_GT(main->Depth, 0);
  EXPECT_GT(main->Width, 0);
  EXPECT_EQ(Screen(-1), nullptr);
  EXPECT_EQ(Screen(ScreenCount()), nullptr);
}
