// Not a test by itself: a process for the debug-log tests to run and read. It logs, draws a
// stacked chart (a log line per segment) on a picture, logs a little more and ends the way its
// argument says; what matters is what reaches its standard error.
#include <QApplication>
#include <cstdlib>
#include <string>

#include "chart/Zentaplot.h"
#include "platform/Picture.h"
#include "platform/RuntimeStartup.h"
#include "platform/System.h"

namespace {

class Chart : public zp::Zentaplot {
 public:
  using Zentaplot::drawToGraphics;
};

}  // namespace

int main(int argc, char** argv, char** envp) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "startup") {
    // The runtime's start-up gives up for want of a display and ends the process itself.
    zp::System::DebugLog("logged before start-up");
    zp::RuntimeInit(argc, argv, envp);
    return 0;
  }

  QApplication app(argc, argv);
  Chart chart;
  chart.Name = "ZT";
  chart.SetWidth(728);
  chart.SetHeight(325);
  chart.Event_Open();
  chart.chartType = zp::ChartType::stackedBar;
  for (int j = 0; j < 200; ++j) chart.addSeries("S", "3,-2,5");
  zp::Picture picture(728, 325, 32);
  chart.drawToGraphics(*picture.Graphics());
  for (int i = 1; i <= 10; ++i) zp::System::DebugLog("after the drawing " + std::to_string(i));
  if (mode == "exit") std::exit(0);
  return 0;
}
