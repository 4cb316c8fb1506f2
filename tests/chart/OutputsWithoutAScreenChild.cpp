// Not a test by itself: a program that hands a chart on as a batch job does, with no one to see
// a box, for the process tests to run. It sets no handler for message boxes, the printer dialog
// or drags. Each step says on standard output that it has returned; what it reports goes to
// standard error.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "chart/Zentaplot.h"
#include "platform/FolderItem.h"
#include "platform/Printing.h"
#include "platform/Runtime.h"
#include "platform/System.h"

namespace {

void Returned(const char* step) {
  std::printf("returned from %s\n", step);
  std::fflush(stdout);
}

}  // namespace

// Arguments: the step ("save", "print", "drag", "report", or "bare" for a box and a printer
// dialog without any application object), and for "save" the documents folder to save into.
int main(int argc, char** argv) {
  const std::string step = argc > 1 ? argv[1] : "";
  if (step == "bare") {
    zp::MsgBox("a box without an application");
    Returned("the box");
    if (zp::OpenPrinterDialog() == nullptr) Returned("the printer dialog with no printout");
    return 0;
  }

  QApplication app(argc, argv);
  const std::string documents = argc > 2 ? argv[2] : "";
  zp::SpecialFolder::SetDocumentsResolver([documents] { return std::make_shared<zp::FolderItem>(documents); });
  zp::Zentaplot chart;
  chart.Name = "ZT";
  chart.SetWidth(300);
  chart.SetHeight(200);
  chart.Event_Open();
  chart.addSeries("North", "10,20,30");
  if (step == "save") {
    const bool saved = chart.saveChart("Zentaplot.png");
    Returned(saved ? "a save that was written" : "a save that failed");
  } else if (step == "print") {
    chart.printChart();
    Returned("the print");
  } else if (step == "drag") {
    chart.Event_MouseDown(10, 10);
    Returned("the drag");
  } else if (step == "report") {
    zp::RuntimeUnhandledException(zp::IOException("the report's own reason"));
    Returned("the report");
  }
  return 0;
}
