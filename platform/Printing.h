#pragma once
// Printing: a page set-up the user can keep, and the print dialog that opens a printout.
#include <functional>
#include <memory>

#include "platform/Graphics.h"

namespace zp {

class Window;

// The page settings of a printout: paper, orientation, margins and printer. A new set-up holds
// the system's defaults; the print dialog starts from a set-up and keeps the user's choices in it.
class PrinterSetup {
 public:
  PrinterSetup();
  ~PrinterSetup();
  PrinterSetup(const PrinterSetup&) = delete;
  PrinterSetup& operator=(const PrinterSetup&) = delete;

  bool Landscape() const;
  void SetLandscape(bool landscape);
  // The paper's size in points (1/72 inch), in the current orientation.
  Integer PageWidth() const;
  Integer PageHeight() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// Shows the print dialog, starting from setup (the system's default set-up when setup is Nil).
// Answers a surface for one printout, or Nil when the user cancels, and at once Nil where no
// screen shows the dialog (no GUI application, or a platform without a screen). What is drawn
// on the surface is printed as one sheet once the last reference to it is released.
Ref<Graphics> OpenPrinterDialog(const Ref<PrinterSetup>& setup = nullptr, Window* parent = nullptr);

// Tells a printout the size of the drawing about to be made on it: the drawing is then scaled to
// fill as much of the printable area as it can with its proportions kept, at the printer's own
// resolution, and the surface's Width and Height answer that size. Other surfaces are left as
// they are, so the caller need not know what kind of surface it holds.
void FitPrintout(Graphics& g, Integer width, Integer height);

using PrinterDialogHandler = std::function<Ref<Graphics>(const Ref<PrinterSetup>& setup)>;
// Replaces the dialog (tests answer a recording surface, or Nil for a cancelled dialog); an
// empty handler restores the real one. Answers the previous handler.
PrinterDialogHandler SetPrinterDialogHandler(PrinterDialogHandler handler);

}  // namespace zp
