#include "platform/Picture.h"

#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/RasterGraphics.h"
#include "platform/detail/PaintTarget.h"
#include "platform/detail/PictureImage.h"

namespace zp {

namespace {

Picture::SurfaceFactory& Factory() {
  static Picture::SurfaceFactory factory;
  return factory;
}

// The memory the system can still hand out, in bytes: what it reports available in RAM and
// free in swap. Where it overcommits, a request for more than that is granted and the process
// is killed only once the pixels are filled in; so a larger picture is not asked for at all.
std::uint64_t MemoryToSpare() {
  std::uint64_t availableKiB = 0, swapKiB = 0;
  bool known = false;
  if (std::FILE* info = std::fopen("/proc/meminfo", "re")) {
    char line[256];
    while (std::fgets(line, sizeof line, info) != nullptr) {
      unsigned long long kib = 0;
      if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) {
        availableKiB = kib;
        known = true;
      } else if (std::sscanf(line, "SwapFree: %llu kB", &kib) == 1) {
        swapKiB = kib;
      }
    }
    std::fclose(info);
  }
  if (known) return (availableKiB + swapKiB) * 1024;
  // Without the kernel's estimate, the memory the machine has at all.
  const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
  return std::numeric_limits<std::uint64_t>::max();
}

// The widest and highest picture the raster surface makes. It keeps shapes that reach far off
// an image at a fixed distance from it and its coordinates within int; a side up to this leaves
// room for both. A larger picture gets no pixels, and whoever hands it on is told why.
constexpr Integer kLargestSide = Integer{1} << 20;

// An image made on first use: a picture made only to measure text (the legend's) never pays
// for its pixels.
class ImageTarget : public detail::PaintTarget {
 public:
  ImageTarget(Integer width, Integer height, bool opaque)
      : size_(Side(width), Side(height)),
        opaque_(opaque),
        beyondLargest_(width > kLargestSide || height > kLargestSide) {}

  QPaintDevice* Device() override {
    QImage& image = Image();
    return image.isNull() ? nullptr : &image;
  }
  QSize LogicalSize() const override { return size_; }

  QImage& Image() {
    if (!made_) {
      made_ = true;
      if (!size_.isEmpty() && !beyondLargest_) {
        constexpr std::uint64_t kBytesPerPixel = 4;
        const std::uint64_t bytes =
            static_cast<std::uint64_t>(size_.width()) * static_cast<std::uint64_t>(size_.height()) * kBytesPerPixel;
        // Premultiplied ARGB is the raster engine's native format; plain ARGB is many times
        // slower to paint on. QImage answers a null image when its memory cannot be had.
        if (bytes <= MemoryToSpare())
          image_ = QImage(size_, opaque_ ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        if (!image_.isNull()) image_.fill(opaque_ ? Qt::white : Qt::transparent);
      }
    }
    return image_;
  }

  // Whether the picture has an area but its pixels could not be had.
  bool Unmade() { return Image().isNull() && !size_.isEmpty(); }
  // Whether it was refused for its size alone, whatever the memory.
  bool BeyondLargest() const { return beyondLargest_; }

 private:
  // The surface of a picture beyond the largest answers the largest size; nothing is drawn on it.
  static int Side(Integer v) { return static_cast<int>(std::clamp<Integer>(v, 0, kLargestSide)); }

  QSize size_;
  bool opaque_;
  bool beyondLargest_;
  bool made_ = false;
  QImage image_;
};

}  // namespace

struct Picture::Impl {
  Integer width = 0, height = 0, depth = 32;
  std::shared_ptr<ImageTarget> target;
  Ref<zp::Graphics> surface;
  RasterGraphics* raster = nullptr;  // the surface, when it paints on this picture's image
};

Picture::Picture(Integer width, Integer height) : Picture(width, height, 0) {}

Picture::Picture(Integer width, Integer height, Integer depth) : impl_(std::make_unique<Impl>()) {
  impl_->width = std::max<Integer>(width, 0);
  impl_->height = std::max<Integer>(height, 0);
  bool opaque = depth > 0 && depth < 32;
  impl_->depth = opaque ? depth : 32;
  impl_->target = std::make_shared<ImageTarget>(impl_->width, impl_->height, opaque);
}

Picture::~Picture() = default;

Integer Picture::Width() const { return impl_->width; }
Integer Picture::Height() const { return impl_->height; }
Integer Picture::Depth() const { return impl_->depth; }

Ref<zp::Graphics> Picture::Graphics() {
  if (!impl_->surface) {
    if (Factory()) {
      impl_->surface = Factory()(impl_->width, impl_->height, impl_->depth);
    } else {
      auto raster = std::make_shared<RasterGraphics>(impl_->target);
      impl_->raster = raster.get();
      impl_->surface = std::move(raster);
    }
  }
  return impl_->surface;
}

Picture::SurfaceFactory Picture::SetSurfaceFactory(SurfaceFactory factory) {
  return std::exchange(Factory(), std::move(factory));
}

namespace detail {

struct PictureAccess {
  static const QImage& Image(Picture& picture) {
    Picture::Impl& impl = *picture.impl_;
    if (impl.raster != nullptr) impl.raster->EndPainting();
    return impl.target->Image();
  }
  static bool Unmade(Picture& picture) { return picture.impl_->target->Unmade(); }
  static bool BeyondLargest(Picture& picture) { return picture.impl_->target->BeyondLargest(); }
};

const QImage& PictureImage(Picture& picture) { return PictureAccess::Image(picture); }

namespace {
String CouldNotMake(Integer width, Integer height, const String& because) {
  return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels could not be made, because " + because;
}
}  // namespace

String CannotMakePicture(Integer width, Integer height) {
  return CouldNotMake(width, height, "there was not enough memory");
}

QImage CopyOfPixels(const QImage& image) {
  if (static_cast<std::uint64_t>(image.sizeInBytes()) > MemoryToSpare()) return QImage();
  return image.copy();
}

String MissingPixels(Picture& picture) {
  PictureAccess::Image(picture);
  if (!PictureAccess::Unmade(picture)) return String();
  if (PictureAccess::BeyondLargest(picture))
    return CouldNotMake(picture.Width(), picture.Height(),
                        "a picture can be at most " + std::to_string(kLargestSide) + " pixels wide and " +
                            std::to_string(kLargestSide) + " pixels high");
  return CannotMakePicture(picture.Width(), picture.Height());
}

}  // namespace detail

}  // namespace zp
