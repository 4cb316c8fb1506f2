#pragma once
// Private to the platform: the pixels of a picture, for the services that hand a picture on
// (clipboard, PNG file, drag).
#include <QImage>

#include "platform/Picture.h"

namespace zp::detail {

// The picture's image with everything drawn so far. A picture whose surface came from a
// replaced factory answers its untouched image.
const QImage& PictureImage(Picture& picture);

}  // namespace zp::detail
