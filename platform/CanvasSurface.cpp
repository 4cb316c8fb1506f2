// The canvas's own persistent surface: a raster surface over a backing image of the control's
// size. The chart draws on it whenever it likes; the widget only copies the image to the
// screen, so a drawing stays visible until it is drawn over.
#include <QGuiApplication>
#include <QPainter>
#include <cmath>

#include "platform/Control.h"
#include "platform/RasterGraphics.h"
#include "platform/detail/CanvasBacking.h"
#include "platform/detail/PaintTarget.h"

namespace zp {

namespace {

class BackingTarget : public detail::PaintTarget {
 public:
  QPaintDevice* Device() override { return image.isNull() ? nullptr : &image; }
  QSize LogicalSize() const override { return logical; }
  void Began(QPainter&) override {
    if (changed) changed();
  }

  // Follows the control's size, keeping what was drawn where it still fits. On a HiDPI screen
  // the image has the screen's pixel ratio, so the chart stays crisp in logical coordinates.
  void Fit(QSize size, qreal ratio) {
    if (size == logical && ratio == image.devicePixelRatio() && (!image.isNull() || size.isEmpty())) return;
    QImage next;
    if (!size.isEmpty()) {
      QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)));
      next = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
      if (!next.isNull()) {
        next.setDevicePixelRatio(ratio);
        next.fill(Qt::transparent);
        if (!image.isNull()) {
          QPainter p(&next);
          p.drawImage(QPointF(0, 0), image);
        }
      }
    }
    image = std::move(next);
    logical = size;
  }

  QImage image;
  QSize logical;
  std::function<void()> changed;
};

int Side(Integer v) { return static_cast<int>(std::clamp<Integer>(v, 0, 1 << 15)); }

}  // namespace

class Canvas::Backing {
 public:
  std::shared_ptr<BackingTarget> target = std::make_shared<BackingTarget>();
  std::shared_ptr<RasterGraphics> surface = std::make_shared<RasterGraphics>(target);
};

namespace detail {

struct CanvasAccess {
  static Canvas::Backing& Of(Canvas& canvas) {
    if (!canvas.backing_) canvas.backing_ = std::make_shared<Canvas::Backing>();
    return *canvas.backing_;
  }
  static Canvas::Backing* Find(const Canvas& canvas) { return canvas.backing_.get(); }
};

const QImage* CanvasBackingImage(const Canvas& canvas) {
  auto* backing = CanvasAccess::Find(canvas);
  if (backing == nullptr || backing->target->image.isNull()) return nullptr;
  backing->surface->EndPainting();
  return &backing->target->image;
}

void SetCanvasChangedHandler(Canvas& canvas, std::function<void()> changed) {
  CanvasAccess::Of(canvas).target->changed = std::move(changed);
}

}  // namespace detail

Ref<zp::Graphics> Canvas::Graphics() {
  if (surface_) return surface_;
  Backing& backing = detail::CanvasAccess::Of(*this);
  qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  QSize size(Side(Width()), Side(Height()));
  if (size != backing.target->logical || ratio != backing.target->image.devicePixelRatio() ||
      (backing.target->image.isNull() && !size.isEmpty())) {
    backing.surface->EndPainting();
    backing.target->Fit(size, ratio);
  }
  return backing.surface;
}

void Canvas::SetGraphics(Ref<zp::Graphics> surface) { surface_ = std::move(surface); }

}  // namespace zp
