// The canvas on the screen: its widget shows what was drawn on the canvas's own surface.
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/Control.h"
#include "platform/RasterGraphics.h"
#include "platform/Runtime.h"
#include "platform/detail/CanvasBacking.h"
#include "platform/detail/PaintTarget.h"
#include "platform/detail/Peer.h"

namespace zp {

namespace {

// The widget itself, painted on only during its paint event.
class ScreenTarget : public detail::PaintTarget {
 public:
  explicit ScreenTarget(QWidget* widget) : widget_(widget) {}
  QPaintDevice* Device() override { return widget_; }
  QSize LogicalSize() const override { return widget_->size(); }

 private:
  QWidget* widget_;
};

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
    // Then the Paint event, with a surface on the screen for what is drawn only there.
    RasterGraphics screen(std::make_shared<ScreenTarget>(this));
    detail::Dispatch([this, &screen] { canvas_.Event_Paint(screen); });
    screen.EndPainting();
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
  auto peer = detail::Peer::With([this](QObject* guard) { return new CanvasWidget(*this, guard); });
  // Whatever is drawn on the canvas's own surface shows at the widget's next paint.
  QPointer<QWidget> widget = peer->Widget();
  detail::SetCanvasChangedHandler(*this, [widget] {
    if (!widget.isNull()) widget->update();
  });
  return peer;
}

void Canvas::OpenControl() {
  RuntimeDispatch([this] { Event_Open(); });
}

}  // namespace zp
