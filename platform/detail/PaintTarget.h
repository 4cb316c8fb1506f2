#pragma once
// Private to the platform: what a raster surface paints on. The canvas's backing image, a
// picture and the printer each supply one; the surface itself is the same for all three.
#include <QPaintDevice>
#include <QPainter>
#include <QSize>

namespace zp::detail {

class PaintTarget {
 public:
  virtual ~PaintTarget() = default;

  // The device to paint on, or nullptr when there is nothing to paint on (an empty picture).
  // Asked each time painting begins, so a target may create its device late or replace it.
  virtual QPaintDevice* Device() = 0;

  // The size, in logical pixels, that the surface answers as Width and Height.
  virtual QSize LogicalSize() const = 0;

  // A painter has just begun on the device. A target that maps logical pixels onto its device
  // in another way (a printer page) sets the painter's transform here; a target that someone
  // shows on screen learns here that its contents are about to change.
  virtual void Began(QPainter&) {}
};

}  // namespace zp::detail
