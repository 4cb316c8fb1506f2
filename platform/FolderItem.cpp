#include "platform/FolderItem.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <vector>

#include "platform/detail/PngWriter.h"

namespace zp {

namespace {
QString Path(const String& path) { return QString::fromStdString(path); }

SpecialFolder::FolderResolver& DocumentsResolver() {
  static SpecialFolder::FolderResolver resolver;
  return resolver;
}

SpecialFolder::HomeLookup& AccountHomeLookup() {
  static SpecialFolder::HomeLookup lookup;
  return lookup;
}

// The home folder the account database names for the user running the program; empty if none.
String AccountHome() {
  if (AccountHomeLookup()) return AccountHomeLookup()();
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  return found != nullptr && found->pw_dir != nullptr ? String(found->pw_dir) : String();
}

// Where the documents folder is, or empty when the user has no home to hold one.
QString DocumentsPath() {
  // With a home in the environment, the desktop's own settings (user-dirs) name the folder.
  if (!qEnvironmentVariableIsEmpty("HOME")) return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Without one the toolkit would take the root of the file system for the home; the account
  // knows better. The root is no one's home: a folder made there would belong to no user.
  const QString home = QDir::cleanPath(QString::fromStdString(AccountHome()));
  if (home.isEmpty() || home == "." || QDir(home).isRoot()) return QString();
  return QDir(home).filePath(QStringLiteral("Documents"));
}
}  // namespace

FolderItem::FolderItem(String path, bool makesMissingFolders)
    : path_(std::move(path)), makesMissingFolders_(makesMissingFolders) {}

String FolderItem::Name() const { return QFileInfo(Path(path_)).fileName().toStdString(); }
bool FolderItem::Exists() const { return QFileInfo::exists(Path(path_)); }
bool FolderItem::Directory() const { return QFileInfo(Path(path_)).isDir(); }

Ref<FolderItem> FolderItem::Child(const String& name) const {
  if (name.empty() || name == "." || name == ".." || name.find_first_of(String("/\\\0", 3)) != String::npos)
    return nullptr;
  return std::make_shared<FolderItem>(QDir::toNativeSeparators(QDir(Path(path_)).filePath(Path(name))).toStdString(),
                                      makesMissingFolders_);
}

Ref<FolderItem> SpecialFolder::Documents() {
  if (DocumentsResolver()) return DocumentsResolver()();
  const QString path = DocumentsPath();
  if (path.isEmpty()) return nullptr;
  // A fresh account may not have the folder yet; a save into it should not fail for that. If
  // it cannot be made, a save into it tries again and reports why (MakesMissingFolders).
  detail::MakeFolders(path.toStdString());
  return std::make_shared<FolderItem>(QDir::toNativeSeparators(path).toStdString(), true);
}

SpecialFolder::FolderResolver SpecialFolder::SetDocumentsResolver(FolderResolver resolver) {
  return std::exchange(DocumentsResolver(), std::move(resolver));
}

SpecialFolder::HomeLookup SpecialFolder::SetAccountHomeLookup(HomeLookup lookup) {
  return std::exchange(AccountHomeLookup(), std::move(lookup));
}

}  // namespace zp
