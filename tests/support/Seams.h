#pragma once
// Replaces one of the platform's service seams for the life of a test, and a temporary
// documents folder.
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

}  // namespace zp::test
