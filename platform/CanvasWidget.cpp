// The canvas on the screen: its widget shows what was drawn on the canvas's own surface.
#include <QMouseEvent>
#include <QPainter>

#include "platform/Control.h"
#include "platform/Runtime.h"
#include "platform/detail/CanvasBacking.h"
#include "platform/detail/Peer.h"

namespace zp {

namespace {

class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(Canvas& canvas) : canvas_(canvas) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    detail::Dispatch([this] {
      if (const QImage* image = detail::CanvasBackingImage(canvas_)) {
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), *image);
      }
    });
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint at = e->position().toPoint();
    detail::Dispatch([this, at] { canvas_.Event_MouseDown(at.x(), at.y()); });
  }

 private:
  Canvas& canvas_;
};

}  // namespace

std::unique_ptr<detail::Peer> Canvas::MakePeer() { return std::make_unique<detail::Peer>(new CanvasWidget(*this)); }

void Canvas::OpenControl() {
  RuntimeDispatch([this] { Event_Open(); });
}

}  // namespace zp
