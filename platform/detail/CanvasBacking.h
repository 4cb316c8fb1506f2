#pragma once
// Private to the platform: the image behind a canvas's persistent surface, which the canvas's
// widget copies to the screen when it paints.
#include <QImage>

#include "platform/Control.h"

namespace zp::detail {

// The canvas's backing image, or nullptr while nothing has been drawn on the canvas.
const QImage* CanvasBackingImage(const Canvas& canvas);

}  // namespace zp::detail
