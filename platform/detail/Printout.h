#pragma once
// Private to the platform: the printer's drawing surface.
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <memory>

#include "platform/Graphics.h"
#include "platform/Printing.h"

struct zp::PrinterSetup::Impl {
  QPageLayout layout;
  QString printerName;  // empty: the system's default printer
};

namespace zp::detail {

// A surface that draws on one sheet of the printer and sends the sheet when it is destroyed.
// Until it is told the size of what will be drawn (FitPrintout), its coordinates are points
// (1/72 inch) from the top left of the printable area.
Ref<Graphics> MakePrintout(std::unique_ptr<QPrinter> printer);

}  // namespace zp::detail
