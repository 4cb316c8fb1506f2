// The printer's surface: the raster surface painting on one sheet of the printer.
#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "platform/RasterGraphics.h"
#include "platform/detail/PaintTarget.h"
#include "platform/detail/Printout.h"

namespace zp::detail {

QTransform PageTransform(QSize printable, int dpi, QSize content) {
  if (content.isEmpty()) {
    const qreal perPoint = dpi / 72.0;
    return QTransform::fromScale(perPoint, perPoint);
  }
  const qreal scale = std::min(static_cast<qreal>(printable.width()) / content.width(),
                               static_cast<qreal>(printable.height()) / content.height());
  // Centred across the sheet, from the top: where a reader looks for a figure.
  const qreal left = (printable.width() - content.width() * scale) / 2;
  return QTransform(scale, 0, 0, scale, left, 0);
}

namespace {

class PageTarget : public PaintTarget {
 public:
  PageTarget(std::shared_ptr<QPaintDevice> device, QSize printable, int dpi)
      : device_(std::move(device)), printable_(printable), dpi_(std::max(dpi, 1)) {}

  QPaintDevice* Device() override { return device_.get(); }
  QSize LogicalSize() const override {
    if (!content_.isEmpty()) return content_;
    return QSize(printable_.width() * 72 / dpi_, printable_.height() * 72 / dpi_);
  }
  void Began(QPainter& painter) override {
    began_ = true;
    painter.setWorldTransform(PageTransform(printable_, dpi_, content_));
  }

  void Fit(QSize content) { content_ = content.isEmpty() ? QSize() : content; }

  // A painter on a printer prints its sheet when it ends; a sheet nothing was drawn on still
  // has to come out, blank.
  void FinishSheet() {
    if (!began_) {
      QPainter painter;
      if (painter.begin(device_.get())) painter.end();
    }
  }

 private:
  std::shared_ptr<QPaintDevice> device_;
  QSize printable_;
  int dpi_;
  QSize content_;
  bool began_ = false;
};

class Printout : public RasterGraphics {
 public:
  explicit Printout(std::shared_ptr<PageTarget> target) : RasterGraphics(target), target_(std::move(target)) {}
  ~Printout() override {
    EndPainting();
    target_->FinishSheet();
  }

  PageTarget& Target() { return *target_; }

 private:
  std::shared_ptr<PageTarget> target_;
};

}  // namespace

Ref<Graphics> MakePageSurface(std::shared_ptr<QPaintDevice> device, QSize printable, int dpi) {
  return std::make_shared<Printout>(std::make_shared<PageTarget>(std::move(device), printable, dpi));
}

Ref<Graphics> MakePrintout(std::unique_ptr<QPrinter> printer) {
  const int dpi = printer->resolution();
  // A painter on a printer starts at the top left of the printable area.
  const QSize printable = printer->pageLayout().paintRectPixels(dpi).size();
  return MakePageSurface(std::shared_ptr<QPaintDevice>(std::move(printer)), printable, dpi);
}

}  // namespace zp::detail

namespace zp {

void FitPrintout(Graphics& g, Integer width, Integer height) {
  auto* printout = dynamic_cast<detail::Printout*>(&g);
  if (printout == nullptr) return;
  auto side = [](Integer v) { return static_cast<int>(std::clamp<Integer>(v, 0, 1 << 20)); };
  printout->Target().Fit(QSize(side(width), side(height)));
}

}  // namespace zp
