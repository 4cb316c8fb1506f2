#include "platform/Picture.h"

#include <QImage>
#include <algorithm>

#include "platform/RasterGraphics.h"
#include "platform/detail/PaintTarget.h"
#include "platform/detail/PictureImage.h"

namespace zp {

namespace {

Picture::SurfaceFactory& Factory() {
  static Picture::SurfaceFactory factory;
  return factory;
}

// An image made on first use: a picture made only to measure text (the legend's) never pays
// for its pixels.
class ImageTarget : public detail::PaintTarget {
 public:
  ImageTarget(Integer width, Integer height, bool opaque)
      : size_(Side(width), Side(height)), opaque_(opaque) {}

  QPaintDevice* Device() override {
    QImage& image = Image();
    return image.isNull() ? nullptr : &image;
  }
  QSize LogicalSize() const override { return size_; }

  QImage& Image() {
    if (!made_) {
      made_ = true;
      if (!size_.isEmpty()) {
        // Premultiplied ARGB is the raster engine's native format; plain ARGB is many times
        // slower to paint on.
        image_ = QImage(size_, opaque_ ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        if (!image_.isNull()) image_.fill(opaque_ ? Qt::white : Qt::transparent);
      }
    }
    return image_;
  }

 private:
  static int Side(Integer v) { return static_cast<int>(std::clamp<Integer>(v, 0, 1 << 20)); }

  QSize size_;
  bool opaque_;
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
};

const QImage& PictureImage(Picture& picture) { return PictureAccess::Image(picture); }

}  // namespace detail

}  // namespace zp
