#include "chart/Zentaplot.h"

namespace zp {

// The stacked bar, line and pie renderers are not written yet: until they are, these chart
// kinds draw no plot, like an unknown chart kind, while background, title, legend and frame
// still stand.
void Zentaplot::stackedBarChart(zp::Graphics&) {}
Integer Zentaplot::stackedBarChartBar(zp::Graphics&, Integer, Integer, Integer posTop, Integer, Integer, Color) {
  return posTop;
}
void Zentaplot::stackedBarChartSeriesValue(zp::Graphics&, const String&, Integer) {}
void Zentaplot::lineChart(zp::Graphics&) {}
void Zentaplot::lineChartLine(zp::Graphics&, Integer, Double, Double, Color) {}
void Zentaplot::lineChartNode(zp::Graphics&, Integer, Double, Color) {}
void Zentaplot::lineChartSeriesValue(zp::Graphics&, const String&, Integer) {}
void Zentaplot::pieChart(zp::Graphics&) {}

}  // namespace zp
