// Saving a picture to a file.
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "platform/detail/PictureImage.h"
#include "platform/detail/PngWriter.h"

namespace zp {

namespace {
Picture::ExportCheck& Check() {
  static Picture::ExportCheck check;
  return check;
}
}  // namespace

bool Picture::IsExportFormatSupported(const String& type) {
  if (Check()) return Check()(type);
  return type == "public.png";
}

Picture::ExportCheck Picture::SetExportFormatCheck(ExportCheck check) {
  return std::exchange(Check(), std::move(check));
}

void Picture::Save(const Ref<FolderItem>& file, Integer format, Integer) {
  if (!file) throw NilObjectException("no file was given");
  if (format != SaveAsPNG)
    throw UnsupportedOperationException("Pictures cannot be saved in format " + std::to_string(format));
  // Without its pixels there is nothing to write, and the file is left as it was.
  if (const String missing = detail::MissingPixels(*this); !missing.empty())
    throw detail::CannotWrite(file->NativePath(), missing);
  detail::WritePng(detail::PictureImage(*this), file->NativePath(), file->MakesMissingFolders());
}

}  // namespace zp
