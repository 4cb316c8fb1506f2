#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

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

void Clipboard::SetPicture(Ref<zp::Picture> picture) {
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
  QGuiApplication::clipboard()->setImage(detail::PictureImage(*picture_).copy());
}

void Clipboard::Close() { closed_ = true; }

ClipboardHandler SetClipboardHandler(ClipboardHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace zp
