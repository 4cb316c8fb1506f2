#pragma once
// Replaces one of the platform's service seams for the life of a test, and a temporary
// documents folder.
#include <QFile>
#include <QTemporaryDir>

#include "platform/FolderItem.h"

namespace zp::test {

// Seam<Handler, &SetHandler> s(handler) installs handler and puts the previous one back.
template <class Handler, Handler (*Set)(Handler)>
class Seam {
 public:
  explicit Seam(Handler handler) : old_(Set(std::move(handler))) {}
  ~Seam() { Set(std::move(old_)); }
  Seam(const Seam&) = delete;
  Seam& operator=(const Seam&) = delete;

 private:
  Handler old_;
};

// SpecialFolder::Documents answers a fresh temporary directory while this lives.
class TempDocuments {
 public:
  TempDocuments() : seam_([this] { return std::make_shared<FolderItem>(dir_.path().toStdString()); }) {}

  QString Path() const { return dir_.path(); }
  QString FilePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  Seam<SpecialFolder::FolderResolver, &SpecialFolder::SetDocumentsResolver> seam_;
};

// SpecialFolder::Documents answers a plain file inside a temporary directory while this lives:
// a "folder" that cannot take a file, whoever runs the test.
class UnwritableDocuments {
 public:
  explicit UnwritableDocuments(const TempDocuments& inside)
      : path_(inside.FilePath("plain-file").toStdString()),
        seam_([this] { return std::make_shared<FolderItem>(path_); }) {
    QFile blocker(QString::fromStdString(path_));
    made_ = blocker.open(QIODevice::WriteOnly);
  }

  // Whether the plain file could be made; a test has nothing to show without it.
  bool Made() const { return made_; }
  const String& Path() const { return path_; }

 private:
  String path_;
  bool made_ = false;
  Seam<SpecialFolder::FolderResolver, &SpecialFolder::SetDocumentsResolver> seam_;
};

}  // namespace zp::test
