#pragma once
// A series' comma list read into numbers once. Reading field k of a text by NthField scans the
// text from its start, so a drawing that did that for every value would cost the square of the
// series' length; every renderer reads through these instead.
#include <span>
#include <string_view>
#include <vector>

#include "chart/Model.h"

namespace zp {

// The fields of a separated text in one scan, as CountFields and NthField see them: none for
// the empty text. The views point into text.
std::vector<std::string_view> SplitFields(std::string_view text, std::string_view separator);

// One series' numbers, wherever they are kept; cheap to pass by value, valid while its keeper is.
class SeriesView {
 public:
  SeriesView() = default;
  explicit SeriesView(std::span<const Double> values) : values_(values) {}

  // The number of fields, as CountFields(list, ",") counts them: 0 for the empty text.
  Integer Count() const { return static_cast<Integer>(values_.size()); }
  // Value k, counted from 1: what Val(NthField(list, ",", k)) reads; 0 outside 1 .. Count.
  Double operator()(Integer k) const {
    return k >= 1 && k <= Count() ? values_[static_cast<std::size_t>(k - 1)] : 0.0;
  }
  std::span<const Double> Values() const { return values_; }

 private:
  std::span<const Double> values_;
};

// One series read on its own, outside a drawing's reading of them all.
class SeriesValues {
 public:
  SeriesValues() = default;
  explicit SeriesValues(std::string_view commaList);

  Integer Count() const { return View().Count(); }
  Double operator()(Integer k) const { return View()(k); }
  std::span<const Double> Values() const { return values_; }
  SeriesView View() const { return SeriesView(values_); }

 private:
  std::vector<Double> values_;
};

// Every series of a chart, each read once: series j for j = 1 .. Ubound, as in `series`. The
// numbers of all series lie in one block: a chart of a million short series would otherwise
// cost a million small allocations, more memory than the numbers themselves.
class SeriesSet {
 public:
  explicit SeriesSet(const OneBasedStringArray& series);

  Integer Ubound() const { return static_cast<Integer>(starts_.size()) - 2; }
  // Raises OutOfBoundsException outside 0 .. Ubound, as the text array does. Series 0 stands for
  // the array's empty placeholder and has no values.
  SeriesView operator()(Integer j) const;

 private:
  std::vector<Double> values_;
  // Series j's values are values_[starts_[j] .. starts_[j + 1]): Ubound + 2 entries.
  std::vector<std::size_t> starts_;
};

}  // namespace zp
