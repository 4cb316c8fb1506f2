#pragma once
// Private to the platform: the PNG encoder behind Picture.Save.
#include <QImage>
#include <vector>

#include "platform/Types.h"

namespace zp::detail {

// Encodes the image as an 8-bit PNG: RGB when every pixel is opaque, straight (not
// premultiplied) RGBA otherwise. Tuned for speed: no row filter, and a deflate stream that only
// repeats the pixel before or the row above, which suits a chart's flat colours.
// Raises IOException when the image is empty or the encoder fails.
std::vector<unsigned char> EncodePng(const QImage& image);

// Writes the image as a PNG file at path, replacing a file of that name only once the new one
// is complete. Raises IOException whose Message names the file and the reason.
void WritePng(const QImage& image, const String& path);

}  // namespace zp::detail
