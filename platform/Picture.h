#pragma once
// An off-screen picture with its own persistent drawing surface.
#include <functional>
#include <memory>

#include "platform/Graphics.h"

namespace zp {

namespace detail {
struct PictureAccess;
}
class FolderItem;

class Picture {
 public:
  // A picture with an alpha channel; nothing drawn stays transparent.
  Picture(Integer width, Integer height);
  // A picture of the given depth in bits per pixel: 32 keeps an alpha channel, a smaller
  // depth (the screen's 24, say) is opaque and starts white. Sizes below 0 count as 0; a
  // picture of no area has a surface on which drawing does nothing. The pixels are had when
  // first drawn on or handed on; a picture wider or higher than 1048576 pixels, or larger than
  // the memory the system can spare, gets none, is drawn on to no effect, and saving it,
  // putting it on the clipboard or dragging it raises with the reason. Width and Height answer
  // the size asked for.
  Picture(Integer width, Integer height, Integer depth);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  Integer Width() const;
  Integer Height() const;
  Integer Depth() const;

  // The picture's one surface: the same object on every call, so what is set on it (colour,
  // pen, text size) stays set.
  Ref<zp::Graphics> Graphics();

  // Makes the surfaces of pictures created from now on (tests give measuring pictures the
  // fixed metrics of a recording surface). An empty factory restores the raster surface.
  // Answers the factory it replaces.
  using SurfaceFactory = std::function<Ref<zp::Graphics>(Integer width, Integer height, Integer depth)>;
  static SurfaceFactory SetSurfaceFactory(SurfaceFactory factory);

  // Export (PictureExport.cpp). Format codes for Save; the quality code means nothing for a
  // lossless format.
  static constexpr Integer SaveAsPNG = 150;
  static constexpr Integer QualityDefault = -1;
  // Whether pictures can be saved as the given type; "public.png" is.
  static bool IsExportFormatSupported(const String& type);
  // Writes the picture to file, replacing a file of that name. Raises NilObjectException for a
  // Nil file, IOException (naming the file and the reason) when writing fails, also when the
  // picture's pixels could not be had, and UnsupportedOperationException for a format it does
  // not know.
  void Save(const Ref<FolderItem>& file, Integer format, Integer quality = QualityDefault);
  // Replaces the answer of IsExportFormatSupported (tests play a system without PNG export);
  // empty restores the real one. Answers the check it replaces.
  using ExportCheck = std::function<bool(const String& type)>;
  static ExportCheck SetExportFormatCheck(ExportCheck check);

 private:
  friend struct detail::PictureAccess;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zp
