#pragma once
// Private to the platform: the pixels of a picture, for the services that hand a picture on
// (clipboard, PNG file, drag).
#include <QImage>

#include "platform/Picture.h"

namespace zp::detail {

// The picture's image with everything drawn so far. A picture whose surface came from a
// replaced factory answers its untouched image.
const QImage& PictureImage(Picture& picture);

// Why a picture that has an area has no pixels: they could not be had. Empty when it has its
// pixels, or no area to have any. The services that hand a picture on raise this rather than
// pass on nothing in silence.
String MissingPixels(Picture& picture);

// A copy of the image to hand on, or a null image when the memory for it cannot be had.
QImage CopyOfPixels(const QImage& image);

// The same reason for a picture (or a copy of one) of width x height pixels.
String CannotMakePicture(Integer width, Integer height);

}  // namespace zp::detail
