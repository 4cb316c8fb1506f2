#include "platform/DragItem.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "platform/detail/NoScreen.h"
#include "platform/detail/PictureImage.h"

namespace zp {

namespace {
DragHandler& Handler() {
  static DragHandler handler;
  return handler;
}

// Big enough to recognise the chart, small enough not to hide where it is dropped.
constexpr int kThumbnailSide = 160;
}  // namespace

DragItem::DragItem(RectControl* control, Integer left, Integer top, Integer width, Integer height,
                   Ref<zp::Picture> picture)
    : control_(control), left_(left), top_(top), width_(width), height_(height), picture_(std::move(picture)) {}

DragItem::~DragItem() = default;

namespace {
OutOfMemoryException CannotDrag(const String& reason) {
  return OutOfMemoryException("Cannot drag the picture: " + reason);
}
}  // namespace

void DragItem::Drag() {
  // A drag without the picture's pixels would carry nothing; the user is told why instead.
  if (picture_) {
    if (const String missing = detail::MissingPixels(*picture_); !missing.empty()) throw CannotDrag(missing);
  }
  if (Handler()) {
    Handler()(*this);
    return;
  }
  // Where no one can see the drag, no one can drop it: the same as a cancel. Some platforms
  // without a screen (minimal) would otherwise wait in the drag's loop for ever.
  if (!picture_ || detail::NoScreenToShowOn()) return;
  const QImage& image = detail::PictureImage(*picture_);
  if (image.isNull()) return;
  QImage carried = detail::CopyOfPixels(image);
  if (carried.isNull()) throw CannotDrag(detail::CannotMakePicture(image.width(), image.height()));

  // The press that starts a drag lands in the active window, so the drag starts from there.
  QObject* source = QApplication::activeWindow();
  if (source == nullptr) source = QCoreApplication::instance();
  auto* data = new QMimeData;
  data->setImageData(carried);
  QPixmap thumbnail = QPixmap::fromImage(image.width() > kThumbnailSide || image.height() > kThumbnailSide
                                             ? image.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation)
                                             : image);
  // Qt owns the drag once it runs and deletes it when the drop is done.
  auto* drag = new QDrag(source);
  drag->setMimeData(data);
  drag->setPixmap(thumbnail);
  drag->setHotSpot(QPoint(thumbnail.width() / 2, thumbnail.height() / 2));
  drag->exec(Qt::CopyAction);
}

DragHandler SetDragHandler(DragHandler handler) { return std::exchange(Handler(), std::move(handler)); }

}  // namespace zp
