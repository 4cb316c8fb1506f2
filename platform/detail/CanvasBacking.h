#pragma once
// Private to the platform: the image behind a canvas's persistent surface, which the canvas's
// widget copies to the screen when it paints.
#include <QImage>
#include <functional>

#include "platform/Control.h"

namespace zp::detail {

// The canvas's backing image, or nullptr while nothing has been drawn on the canvas. Painting
// is finished first, so the image holds everything drawn so far. The image carries the
// screen's device pixel ratio; draw it at the widget's origin.
const QImage* CanvasBackingImage(const Canvas& canvas);

// Called when drawing on the canvas starts again after its image was last fetched, so the
// widget can schedule a repaint; empty to stop.
void SetCanvasChangedHandler(Canvas& canvas, std::function<void()> changed);

}  // namespace zp::detail
