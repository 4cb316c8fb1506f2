#include "chart/Zentaplot.h"

namespace zp {

bool Zentaplot::Event_MouseDown(Integer, Integer) { return false; }

}  // namespace zp
