// The printer's surface: the raster surface painting on one sheet of the printer.
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>
#include <algorithm>
#include <functional>

#include "platform/Exceptions.h"
#include "platform/RasterGraphics.h"
#include "platform/System.h"
#include "platform/detail/PaintTarget.h"
#include "platform/detail/PngWriter.h"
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

  // Runs once the sheet is finished, to deliver what the device made.
  void OnFinished(std::function<void()> deliver) { deliver_ = std::move(deliver); }

  // A painter on a printer prints its sheet when it ends; a sheet nothing was drawn on still
  // has to come out, blank.
  void FinishSheet() {
    if (!began_) {
      QPainter painter;
      if (painter.begin(device_.get())) painter.end();
    }
    if (deliver_) std::exchange(deliver_, nullptr)();
  }

 private:
  std::shared_ptr<QPaintDevice> device_;
  QSize printable_;
  int dpi_;
  QSize content_;
  bool began_ = false;
  std::function<void()> deliver_;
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

namespace {

// Printing to a PDF file the user chose: the PDF is made in memory and written to the file
// only once it is complete, by the same careful writer as a saved picture. A full disk or a
// read-only folder is told with the system's reason, and an earlier file of that name is never
// replaced by a broken one (the printer would have written into the file as it went, and said
// nothing when the writing failed).
Ref<Graphics> MakePdfFilePrintout(const QPrinter& printer) {
  const int dpi = printer.resolution();
  const QPageLayout layout = printer.pageLayout();
  const String path = printer.outputFileName().toStdString();
  auto pdf = std::make_shared<QBuffer>();
  pdf->open(QIODevice::WriteOnly);
  // The writer must go before the buffer it writes to.
  std::shared_ptr<QPdfWriter> writer(new QPdfWriter(pdf.get()), [pdf](QPdfWriter* w) { delete w; });
  writer->setResolution(dpi);
  writer->setPageLayout(layout);
  writer->setPdfVersion(printer.pdfVersion());
  writer->setTitle(printer.docName());
  writer->setCreator(printer.creator());

  auto target = std::make_shared<PageTarget>(writer, layout.paintRectPixels(dpi).size(), dpi);
  target->OnFinished([pdf, path] {
    // Runs as the printout is released: nothing may escape it.
    try {
      const QByteArray& bytes = pdf->data();
      if (!bytes.trimmed().endsWith("%%EOF"))
        throw CannotWrite(path, "the PDF could not be completed");
      WriteFileReplacing(reinterpret_cast<const unsigned char*>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()), path);
    } catch (const IOException& e) {
      try {
        MsgBox("Cannot print for IO Error: " + e.Message);
      } catch (...) {
      }
    } catch (...) {
    }
  });
  return std::make_shared<Printout>(std::move(target));
}

}  // namespace

Ref<Graphics> MakePrintout(std::unique_ptr<QPrinter> printer) {
  if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
    return MakePdfFilePrintout(*printer);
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
