#include "chart/Zentaplot.h"

namespace zp {

// What the control shows is what the chart last drew on its own persistent surface.
void Zentaplot::Event_Paint(zp::Graphics&) {}

}  // namespace zp
