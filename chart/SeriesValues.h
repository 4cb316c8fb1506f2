#pragma once
// A series' comma list read into numbers once. Reading field k of a text by NthField scans the
// text from its start, so a drawing that did that for every value would cost the square of the
// series' length; every renderer reads through these instead.
#include <string_view>
#include <vector>

#include "chart/Model.h"

namespace zp {

// The fields of a separated text in one scan, as CountFields and NthField see them: none for
// the empty text. The views point into text.
std::vector<std::string_view> SplitFields(std::string_view text, std::string_view separator);

class SeriesValues {
 public:
  SeriesValues() = default;
  explicit SeriesValues(std::string_view commaList);

  // The number of fields, as CountFields(list, ",") counts them: 0 for the empty text.
  Integer Count() const { return static_cast<Integer>(values_.size()); }
  // Value k, counted from 1: what Val(NthField(list, ",", k)) reads; 0 outside 1 .. Count.
  Double operator()(Integer k) const {
    return k >= 1 && k <= Count() ? values_[static_cast<std::size_t>(k - 1)] : 0.0;
  }
  const std::vector<Double>& Values() const { return values_; }

 private:
  std::vector<Double> values_;
};

// Every series of a chart, each read once: series j for j = 1 .. Ubound, as in `series`.
class SeriesSet {
 public:
  explicit SeriesSet(const OneBasedStringArray& series);

  Integer Ubound() const { return static_cast<Integer>(series_.size()) - 1; }
  // Raises OutOfBoundsException outside 0 .. Ubound, as the text array does.
  const SeriesValues& operator()(Integer j) const;

 private:
  std::vector<SeriesValues> series_;  // element 0 stands for the array's empty placeholder
};

}  // namespace zp
