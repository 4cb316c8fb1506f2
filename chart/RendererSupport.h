#pragma once
// Arithmetic the scaling, the rules and the renderers share. Properties are plain fields that a
// caller may set to anything, so every Integer step saturates and every Double-to-Integer
// conversion goes through CInt: an odd setting draws something odd, never undefined behaviour.
#include <cmath>
#include <limits>
#include <span>

#include "platform/Text.h"
#include "platform/Types.h"

namespace zp {

class Zentaplot;

inline Double AsDouble(Integer v) { return static_cast<Double>(v); }

// Whether finite ends lie so far apart that max - min is beyond Double's range: values of both
// signs near its ends. Every figure taken from the range's width is then taken from its ends
// one by one, each scaled first.
inline bool RangeOverflows(Double max, Double min) {
  return std::isinf(max - min) && std::isfinite(max) && std::isfinite(min);
}

// v / (max - min), also where that range overflows: halving all three is exact there and keeps
// the quotient. Wherever max - min is finite, or an end is not, it is the plain quotient.
inline Double ShareOfRange(Double v, Double max, Double min) {
  if (RangeOverflows(max, min)) return (v / 2) / (max / 2 - min / 2);
  return v / (max - min);
}

// What a series' total is drawn from: the exact sums of the values as read, with fractions.
struct SeriesTotals {
  Double sum = 0;
  Double positiveSum = 0;  // the values of 0 or more
  Double negativeSum = 0;  // the values below 0
  Double largest = 0;      // the greatest of 0 and every value
  Double smallest = 0;     // the least of 0 and every value
};

SeriesTotals Summarize(std::span<const Double> values);

// The three sums of Summarize alone, in the same order of additions: what a stacked chart's
// series totals show. Without the extremes' chain of comparisons it runs at the additions' speed.
struct SeriesSums {
  Double sum = 0, positiveSum = 0, negativeSum = 0;
};
SeriesSums Sum(std::span<const Double> values);

// Pixels between the zero row and the row of v, before any truncation: the line chart and the
// series totals round the row, not the height. A zero range has no scale: every value then
// stands on the zero line rather than at an infinite height.
Double ExactValueHeight(const Zentaplot& z, Double v);

}  // namespace zp
