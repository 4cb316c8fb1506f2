#include "chart/SeriesValues.h"

#include <algorithm>

#include "platform/Text.h"

namespace zp {

std::vector<std::string_view> SplitFields(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> fields;
  if (text.empty()) return fields;
  if (separator.empty()) return {text};
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + separator.size();
  }
  return fields;
}

SeriesValues::SeriesValues(std::string_view list) {
  // One pass over the text, with no list of fields in between: a drawing reads every value.
  if (list.empty()) return;
  values_.reserve(static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + 1);
  for (std::size_t start = 0;;) {
    std::size_t end = list.find(',', start);
    values_.push_back(Val(list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

SeriesSet::SeriesSet(const OneBasedStringArray& series) {
  series_.reserve(static_cast<std::size_t>(series.Ubound()) + 1);
  series_.emplace_back();
  for (Integer j = 1; j <= series.Ubound(); ++j) series_.emplace_back(series(j));
}

const SeriesValues& SeriesSet::operator()(Integer j) const {
  if (j < 0 || j > Ubound()) throw OutOfBoundsException("Index " + std::to_string(j) + " out of bounds");
  return series_[static_cast<std::size_t>(j)];
}

}  // namespace zp
