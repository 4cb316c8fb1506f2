// The chart handed to the outside: clipboard, printer and a PNG file in the documents folder.
#include "app/Window1.h"
#include "platform/Date.h"
#include "platform/System.h"

namespace zp {

void Window1::ChartCopy() {
  Deref(ZT()).copyChart();
  MsgBox("Your chart should be in the Clipboard now.  Try pasting it into another document.");
}

void Window1::ChartPrint() { Deref(ZT()).printChart(); }

void Window1::ChartSave() {
  // One file per day: a second save on the same day writes over the first.
  String name = "Zentaplot_" + Date().SQLDate() + ".png";
  // The chart has already told the user why a save failed; claim success only when it did not.
  if (Deref(ZT()).saveChart(name)) MsgBox("Your chart should now be saved in the DOCUMENTS folder: " + name);
}

}  // namespace zp
