/*
 * Checks how FolderItem names a child inside a folder and refuses names that would lead out of it,
 * how SpecialFolder::Documents finds, creates and can be redirected to a folder, and how Screen
 * answers for valid and out-of-range indices. The documents tests run under a TempUserDirs guard,
 * which points XDG_CONFIG_HOME at a temporary config holding a user-dirs.dirs file and puts the
 * variable back when the guard is destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
  // Child only forms the path; nothing is created on disk.
  EXPECT_FALSE(child->Exists());
  EXPECT_TRUE(folder.Directory());
}

TEST(FolderItem, ChildRefusesNamesThatLeaveTheFolder) {
  const FolderItem folder("/tmp");
  // The names are empty, dot, dot-dot, a parent path, both separator kinds, and an embedded NUL;
  // the NUL survives only because its length, 3, is passed explicitly.
  for (const String& name : {String(), String("."), String(".."), String("../x.png"), String("a/b.png"),
                             String("a\\b.png"), String("a\0b", 3)})
    EXPECT_EQ(folder.Child(name), nullptr) << name;
}

namespace {

// The desktop's user-dirs file names the documents folder; while this lives it names a folder
// inside a temporary directory, so no test touches the real home.
class TempUserDirs {
 public:
  // had_ tells an unset variable from one set to empty, so the destructor restores exactly the
  // state it found; old_ is read before the qputenv below overwrites it.
  TempUserDirs() : had_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), old_(qgetenv("XDG_CONFIG_HOME")) {
    documents = config_.filePath("home/My Documents");
    QFile dirs(config_.filePath("user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly)) dirs.write(("XDG_DOCUMENTS_DIR=\"" + documents + "\"\n").toUtf8());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }
  ~TempUserDirs() {
    if (had_)
      qputenv("XDG_CONFIG_HOME", old_);
    else
      qunsetenv("XDG_CONFIG_HOME");
  }
  // Copying is deleted so no two guards restore the variable twice.
  TempUserDirs(const TempUserDirs&) = delete;
  TempUserDirs& operator=(const TempUserDirs&) = delete;

  QString documents;

 private:
  QTemporaryDir config_;
  bool had_;
  QByteArray old_;
};

}  // namespace

TEST(SpecialFolder, TheSystemsDocumentsFolderIsMadeWhenMissing) {
  TempUserDirs user;
  // The folder must be absent here, so the Documents call below is what makes it.
  ASSERT_FALSE(QFileInfo::exists(user.documents));
  const Ref<FolderItem> folder = SpecialFolder::Documents();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->NativePath(), user.documents.toStdString());
  EXPECT_TRUE(folder->Directory());
}

TEST(SpecialFolder, FilesInTheDocumentsFolderMakeTheFolderWhenWritten) {
  TempUserDirs user;
  const Ref<FolderItem> documents = SpecialFolder::Documents();
  ASSERT_NE(documents, nullptr);
  const Ref<FolderItem> file = documents->Child("chart.png");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(documents->MakesMissingFolders());
  EXPECT_TRUE(file->MakesMissingFolders());
  // A folder named by the program is taken as it is: a missing one is an error to report.
  const Ref<FolderItem> plain = FolderItem(user.documents.toStdString()).Child("chart.png");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->MakesMissingFolders());
}

TEST(SpecialFolder, DocumentsCanBeRedirectedAndRestored) {
  TempUserDirs user;
  QTemporaryDir dir;
  // The lambda holds dir by reference; it is replaced before dir goes out of scope, and the
  // returned resolver is kept for restoring.
  auto old = SpecialFolder::SetDocumentsResolver(
      [&] { return std::make_shared<FolderItem>(dir.path().toStdString()); });
  ASSERT_NE(SpecialFolder::Documents(), nullptr);
  EXPECT_EQ(SpecialFolder::Documents()->NativePath(), dir.path().toStdString());

  // A resolver giving an empty Ref makes Documents return null.
  SpecialFolder::SetDocumentsResolver([] { return Ref<FolderItem>(); });
  EXPECT_EQ(SpecialFolder::Documents(), nullptr);

  SpecialFolder::SetDocumentsResolver(std::move(old));
  const Ref<FolderItem> system = SpecialFolder::Documents();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->NativePath(), user.documents.toStdString());
}

TEST(Screen, MainScreenHasADepthAndMissingScreensAreNil) {
  ASSERT_GE(ScreenCount(), 1);
  const Ref<ScreenInfo> main = Screen(0);
  ASSERT_NE(main, nullptr);
  EXPECT_GT(main->Depth, 0);
  EXPECT_GT(main->Width, 0);
  // Valid indices run from 0 to ScreenCount() - 1, so -1 and the count are the first misses on
  // each side.
  EXPECT_EQ(Screen(-1), nullptr);
  EXPECT_EQ(Screen(ScreenCount()), nullptr);
}

