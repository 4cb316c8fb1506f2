#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "platform/detail/PictureImage.h"

namespace zp {

namespace {
ClipboardHandler& Handler() {
  static ClipboardHandler handler;
  return handler;
}
}  // namespace

Clipboard::Clipboard() = default;
Clipboard::~Clipboard() = default;

namespace {
OutOfMemoryException CannotPut(const String& reason) {
  return OutOfMemoryException("Cannot put the picture on the clipboard: " + reason);
}
}  // namespace

void Clipboard::SetPicture(Ref<zp::Picture> picture) {
  // A picture without its pixels would leave an empty clipboard behind a copy that seemed to
  // work; what the clipboard held before stays, and the caller learns why.
  if (picture && !closed_) {
    if (const String missing = detail::MissingPixels(*picture); !missing.empty()) throw CannotPut(missing);
  }
  picture_ = std::move(picture);
  if (!picture_ || closed_) return;
  if (Handler()) {
    Handler()(picture_);
    return;
  }
  // Without a GUI there is no system clipboard to put it on.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  // The clipboard offers the image to other programs in the formats they ask for (PNG and
  // others), converting from this copy when they paste.
  const QImage& image = detail::PictureImage(*picture_);
  QImage copy = detail::CopyOfPixels(image);
  if (copy.isNull()) throw CannotPut(detail::CannotMakePicture(image.width(), image.height()));
  QGuiApplication::clipboard()->setImage(copy);
}

void Clipboard::Close() { closed_ = true; }

ClipboardHandler SetClipboardHandler(ClipboardHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace zp
