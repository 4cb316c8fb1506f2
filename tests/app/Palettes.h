#pragma once
// The colours of a built-in palette, read from a chart of its own so a test can tell which
// palette another chart is drawing in.
#include <vector>

#include "chart/Zentaplot.h"

namespace zp::test {

inline std::vector<Color> PaletteColors(Integer palette, Integer count) {
  Zentaplot reference;
  reference.LoadPaletteValues();
  reference.nPalette = palette;
  reference.LoadPalette();
  std::vector<Color> colors;
  for (Integer i = 1; i <= count; ++i) colors.push_back(reference.getPaletteColor(i));
  return colors;
}

inline std::vector<Color> CurrentColors(Zentaplot& chart, Integer count) {
  std::vector<Color> colors;
  for (Integer i = 1; i <= count; ++i) colors.push_back(chart.getPaletteColor(i));
  return colors;
}

}  // namespace zp::test
