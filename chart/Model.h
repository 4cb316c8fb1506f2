#pragma once
// The chart's data shapes: one-based text arrays, palettes and value labels.
#include <map>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

namespace zp {

// A growable array of texts whose element 0 is an empty placeholder: items count from 1 and
// the upper bound is the number of items.
class OneBasedStringArray {
 public:
  Integer Ubound() const { return static_cast<Integer>(items_.size()) - 1; }
  const String& operator()(Integer index) const {
    if (index < 0 || index > Ubound()) throw OutOfBoundsException("Index " + std::to_string(index) + " out of bounds");
    return items_[static_cast<std::size_t>(index)];
  }
  void Append(String s) { items_.push_back(std::move(s)); }
  void Clear() { items_.resize(1); }  // back to the placeholder alone

 private:
  std::vector<String> items_{String()};
};

// Colours under keys 1 .. n with no gaps.
class ColorPalette {
 public:
  ColorPalette() = default;
  explicit ColorPalette(std::vector<Color> colors) : colors_(std::move(colors)) {}

  Integer Count() const { return static_cast<Integer>(colors_.size()); }
  bool HasKey(Integer key) const { return key >= 1 && key <= Count(); }
  Color Value(Integer key) const {
    if (!HasKey(key)) throw KeyNotFoundException("Key not found: " + std::to_string(key));
    return colors_[static_cast<std::size_t>(key - 1)];
  }

 private:
  std::vector<Color> colors_;
};

// Display names of the palettes, under keys 1 .. 6.
using PaletteNameMap = std::map<Integer, String>;

struct ValueLabel {
  Double Value = 0;
  Integer PointX = 0;
  Integer PointY = 0;
};
using ValueLabelList = std::vector<ValueLabel>;

class PrinterSetup;

// Code sets of the chart's Integer properties.
namespace ChartType {
constexpr Integer bar = 1, pie = 2, line = 3, stackedBar = 4;
}
namespace LegendLocation {
constexpr Integer right = 1, left = 2, bottom = 3, top = 4;
}
namespace LabelValueLocation {
constexpr Integer top = 1, bottom = 2, center = 3;
}
namespace SeriesLabelLocation {
constexpr Integer plotTop = 1, aboveZero = 2, belowZero = 3, plotBottom = 4;
}
namespace SeriesValueLocation {
constexpr Integer top = 1, aboveSeries = 2, belowSeries = 3, bottom = 4;
}
namespace RuleStyle {
constexpr Integer none = 0, ticks = 1, grid = 2;
}

}  // namespace zp
