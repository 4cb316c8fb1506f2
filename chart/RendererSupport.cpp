#include "chart/RendererSupport.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "chart/Zentaplot.h"

namespace zp {

namespace {

// a when first holds, else b, chosen on the values' bits: a compiler turns a choice of values back
// into a branch, and random values would mispredict half of them.
Double PickBits(bool first, Double a, Double b) {
  const std::uint64_t mask = 0 - static_cast<std::uint64_t>(first);
  return std::bit_cast<Double>((std::bit_cast<std::uint64_t>(a) & mask) | (std::bit_cast<std::uint64_t>(b) & ~mask));
}

}  // namespace

SeriesTotals Summarize(std::span<const Double> values) {
  SeriesTotals t;
  // Without a branch on the sign. The side a value does not go to adds +0 (all bits clear), which
  // leaves any sum but -0 as it was, and neither side's sum is ever -0: it starts at +0 and only
  // takes values of its own sign.
  for (Double v : values) {
    t.sum += v;
    const bool negative = v < 0;
    t.negativeSum += PickBits(negative, v, 0.0);
    t.positiveSum += PickBits(negative, 0.0, v);
    t.smallest = PickBits(negative && !(t.smallest < v), v, t.smallest);  // Min(smallest, v) below 0
    t.largest = PickBits(!negative && !(t.largest > v), v, t.largest);    // Max(largest, v) for the rest
  }
  return t;
}

SeriesSums Sum(std::span<const Double> values) {
  SeriesSums s;  // as Summarize adds them
  for (Double v : values) {
    s.sum += v;
    const bool negative = v < 0;
    s.negativeSum += PickBits(negative, v, 0.0);
    s.positiveSum += PickBits(negative, 0.0, v);
  }
  return s;
}

Double ExactValueHeight(const Zentaplot& z, Double v) {
  const Double range = z.max - z.min;
  if (range == 0) return 0;
  return AsDouble(z.chartHeight) * ShareOfRange(std::fabs(v), z.max, z.min);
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
