#pragma once
// Private to the platform: the printer's drawing surface.
#include <QPageLayout>
#include <QPrinter>
#include <QSize>
#include <QString>
#include <QTransform>
#include <memory>

#include "platform/Graphics.h"
#include "platform/Printing.h"

struct zp::PrinterSetup::Impl {
  QPageLayout layout;
  QString printerName;  // empty: the system's default printer
};

namespace zp::detail {

// A surface that draws on one sheet of a paged device and finishes the sheet when it is
// destroyed (a blank sheet when nothing was drawn). printable is the printable area in device
// pixels, with the painter's origin at its top left; dpi is the device's resolution. Until it is
// told the size of what will be drawn (FitPrintout), its coordinates are points (1/72 inch).
Ref<Graphics> MakePageSurface(std::shared_ptr<QPaintDevice> device, QSize printable, int dpi);

// The page surface on one sheet of the printer.
Ref<Graphics> MakePrintout(std::unique_ptr<QPrinter> printer);

// How logical pixels map onto the printable area: content scaled to the largest size that fits
// with its proportions kept, centred across and at the top; points when there is no content size.
QTransform PageTransform(QSize printable, int dpi, QSize content);

}  // namespace zp::detail
