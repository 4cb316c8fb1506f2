#include "platform/Printing.h"

#include <QApplication>
#include <QPrintDialog>
#include <QWidget>

#include "platform/detail/NoScreen.h"
#include "platform/detail/Printout.h"

namespace zp {

namespace {
PrinterDialogHandler& DialogHandler() {
  static PrinterDialogHandler handler;
  return handler;
}

QPageLayout DefaultLayout() {
  QPrinter printer(QPrinter::ScreenResolution);
  return printer.pageLayout();
}
}  // namespace

PrinterSetup::PrinterSetup() : impl_(std::make_unique<Impl>(Impl{DefaultLayout(), QString()})) {}
PrinterSetup::~PrinterSetup() = default;

bool PrinterSetup::Landscape() const { return impl_->layout.orientation() == QPageLayout::Landscape; }
void PrinterSetup::SetLandscape(bool landscape) {
  impl_->layout.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}
Integer PrinterSetup::PageWidth() const { return qRound(impl_->layout.fullRect(QPageLayout::Point).width()); }
Integer PrinterSetup::PageHeight() const { return qRound(impl_->layout.fullRect(QPageLayout::Point).height()); }

Ref<Graphics> OpenPrinterDialog(const Ref<PrinterSetup>& setup, Window*) {
  if (DialogHandler()) return DialogHandler()(setup);
  // Where no one can see the dialog, no one can answer it: the same as a cancel.
  if (detail::NoScreenToShowOn()) return nullptr;

  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (setup) {
    if (!setup->impl().printerName.isEmpty()) printer->setPrinterName(setup->impl().printerName);
    printer->setPageLayout(setup->impl().layout);
  }
  // The dialog's parent is the active window, so it opens over the program rather than alone.
  QPrintDialog dialog(printer.get(), QApplication::activeWindow());
  // One sheet is printed: page ranges and selections mean nothing here.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  if (setup) {
    setup->impl().layout = printer->pageLayout();
    setup->impl().printerName = printer->printerName();
  }
  return detail::MakePrintout(std::move(printer));
}

PrinterDialogHandler SetPrinterDialogHandler(PrinterDialogHandler handler) {
  return std::exchange(DialogHandler(), std::move(handler));
}

}  // namespace zp
