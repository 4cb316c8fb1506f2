#include "platform/FolderItem.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zp {

namespace {
QString Path(const String& path) { return QString::fromStdString(path); }

SpecialFolder::FolderResolver& DocumentsResolver() {
  static SpecialFolder::FolderResolver resolver;
  return resolver;
}
}  // namespace

FolderItem::FolderItem(String path) : path_(std::move(path)) {}

String FolderItem::Name() const { return QFileInfo(Path(path_)).fileName().toStdString(); }
bool FolderItem::Exists() const { return QFileInfo::exists(Path(path_)); }
bool FolderItem::Directory() const { return QFileInfo(Path(path_)).isDir(); }

Ref<FolderItem> FolderItem::Child(const String& name) const {
  if (name.empty() || name == "." || name == ".." || name.find_first_of(String("/\\\0", 3)) != String::npos)
    return nullptr;
  return std::make_shared<FolderItem>(QDir::toNativeSeparators(QDir(Path(path_)).filePath(Path(name))).toStdString());
}

Ref<FolderItem> SpecialFolder::Documents() {
  if (DocumentsResolver()) return DocumentsResolver()();
  const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (path.isEmpty()) return nullptr;
  // A fresh account may not have the folder yet; a save into it should not fail for that. If
  // it cannot be made, the save reports why.
  QDir().mkpath(path);
  return std::make_shared<FolderItem>(QDir::toNativeSeparators(path).toStdString());
}

SpecialFolder::FolderResolver SpecialFolder::SetDocumentsResolver(FolderResolver resolver) {
  return std::exchange(DocumentsResolver(), std::move(resolver));
}

}  // namespace zp
