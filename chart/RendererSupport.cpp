#include "chart/RendererSupport.h"

#include <cmath>

#include "chart/Zentaplot.h"

namespace zp {

SeriesTotals Summarize(std::span<const Double> values) {
  SeriesTotals t;
  for (Double v : values) {
    t.sum += v;
    if (v < 0) {
      t.negativeSum += v;
      t.smallest = Min(t.smallest, v);
    } else {
      t.positiveSum += v;
      t.largest = Max(t.largest, v);
    }
  }
  return t;
}

Double ExactValueHeight(const Zentaplot& z, Double v) {
  const Double range = z.max - z.min;
  if (range == 0) return 0;
  return AsDouble(z.chartHeight) * (std::fabs(v) / range);
}

void Zentaplot::drawSeriesTotal(zp::Graphics& g, Double sum, Double high, Double low, Integer x) {
  Integer y = 0;
  switch (seriesValueLocation) {
    case SeriesValueLocation::top:
      y = SaturatingAdd(g.TextHeight(), 2);
      break;
    case SeriesValueLocation::aboveSeries:
      y = CInt(AsDouble(yzero) - ExactValueHeight(*this, high));
      break;
    case SeriesValueLocation::belowSeries:
      y = CInt(AsDouble(g.TextHeight()) + (AsDouble(yzero) + ExactValueHeight(*this, low)));
      break;
    case SeriesValueLocation::bottom:
      y = chartHeight;
      break;
    default:
      break;
  }
  drawCenteredString(CStr(sum), SaturatingAdd(x, 1), y, g);
}

}  // namespace zp
