// The chart handed to the outside: clipboard, printer, PNG file and drag-out. Each draws the
// whole chart through the pipeline onto a surface of its own, so what the control shows stays.
#include "chart/Zentaplot.h"
#include "platform/Clipboard.h"
#include "platform/DragItem.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "platform/Printing.h"
#include "platform/Screen.h"
#include "platform/System.h"

namespace zp {

void Zentaplot::copyChart() {
  Clipboard clip;
  auto p = std::make_shared<Picture>(Width(), Height());
  drawToGraphics(Deref(p->Graphics()));
  clip.SetPicture(p);
  clip.Close();
}

void Zentaplot::printChart() {
  Ref<zp::Graphics> g = OpenPrinterDialog(pageSetup, nullptr);
  if (g) {
    // The chart lays itself out at the control's size; the sheet scales that to the page.
    FitPrintout(*g, Width(), Height());
    drawToGraphics(*g);
  }
  // Releasing g sends the sheet to the printer.
}

bool Zentaplot::saveChart(const String& name) {
  auto p = std::make_shared<Picture>(Width(), Height(), 32);
  drawToGraphics(Deref(p->Graphics()));

  if (!Picture::IsExportFormatSupported("public.png")) {
    Log(" :: Cannot export as a PNG");
    return false;
  }

  Ref<FolderItem> f = Deref(SpecialFolder::Documents()).Child(name);
  try {
    p->Save(f, Picture::SaveAsPNG, Picture::QualityDefault);
    return true;
  } catch (const NilObjectException& e) {
    MsgBox("Cannot save: " + e.Message);
  } catch (const IOException& e) {
    MsgBox("Cannot save for IO Error: " + e.Message);
  }
  return false;
}

// A press anywhere in the chart drags out a picture of the whole chart.
bool Zentaplot::Event_MouseDown(Integer, Integer) {
  DragItem d(this, Left(), Top(), Width(), Height());
  auto p = std::make_shared<Picture>(Width(), Height(), Deref(Screen(0)).Depth);
  drawToGraphics(Deref(p->Graphics()));
  d.SetPicture(p);
  d.Drag();
  return false;
}

}  // namespace zp
