// The canvas on the screen: its widget shows what was drawn on the canvas's own surface.
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/Control.h"
#include "platform/Runtime.h"
#include "platform/detail/CanvasBacking.h"
#include "platform/detail/Peer.h"

namespace zp {

namespace {

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(Canvas& canvas, QObject* guard) : canvas_(canvas), guard_(guard) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (guard_.isNull()) return;
    detail::Dispatch([this] {
      if (const QImage* image = detail::CanvasBackingImage(canvas_)) {
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), *image);
      }
    });
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (guard_.isNull()) return;
    const QPoint at = e->position().toPoint();
    detail::Dispatch([this, at] { canvas_.Event_MouseDown(at.x(), at.y()); });
  }

 private:
  Canvas& canvas_;
  QPointer<QObject> guard_;  // gone once the canvas has let the widget go
};

}  // namespace

std::unique_ptr<detail::Peer> Canvas::MakePeer() {
  return detail::Peer::With([this](QObject* guard) { return new CanvasWidget(*this, guard); });
}

void Canvas::OpenControl() {
  RuntimeDispatch([this] { Event_Open(); });
}

}  // namespace zp
