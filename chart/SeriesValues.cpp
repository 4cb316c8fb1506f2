#include "chart/SeriesValues.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

namespace {

// The fields of a comma list, as CountFields(list, ",") counts them.
std::size_t FieldCount(std::string_view list) {
  return list.empty() ? 0 : static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + 1;
}

// Appends the list's values to values, one for each field.
void ReadValues(std::string_view list, std::vector<Double>& values) {
  // One pass over the text, with no list of fields in between: a drawing reads every value.
  if (list.empty()) return;
  const char* p = list.data();
  const char* const end = p + list.size();
  for (;;) {
    const char* const field = p;
    // Chart data are mostly whole numbers: a sign and up to 15 digits that run to the comma read
    // here, exactly as Val reads them, without the call and its checks. Any other field (blanks,
    // fractions, exponents, longer numbers, words) goes to Val itself.
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* const digits = p;
    std::uint64_t whole = 0;
    while (p != end && p - digits < 15 && static_cast<unsigned>(*p - '0') < 10) {
      whole = whole * 10 + static_cast<std::uint64_t>(*p++ - '0');
    }
    if (p != digits && (p == end || *p == ',')) {
      values.push_back(negative ? -static_cast<Double>(whole) : static_cast<Double>(whole));
    } else {
      const void* comma = std::memchr(p, ',', static_cast<std::size_t>(end - p));
      p = comma != nullptr ? static_cast<const char*>(comma) : end;
      values.push_back(Val(std::string_view(field, static_cast<std::size_t>(p - field))));
    }
    if (p == end) break;
    ++p;  // the comma
  }
}

}  // namespace

SeriesValues::SeriesValues(std::string_view list) {
  values_.reserve(FieldCount(list));
  ReadValues(list, values_);
}

SeriesSet::SeriesSet(const OneBasedStringArray& series) {
  // The fields are counted first, so the block is allocated once at its final size rather than
  // grown, which would hold the old and the new block at the same time.
  std::size_t total = 0;
  for (Integer j = 1; j <= series.Ubound(); ++j) total += FieldCount(series(j));
  values_.reserve(total);
  starts_.reserve(static_cast<std::size_t>(series.Ubound()) + 2);
  starts_.push_back(0);
  starts_.push_back(0);  // the placeholder's end
  for (Integer j = 1; j <= series.Ubound(); ++j) {
    ReadValues(series(j), values_);
    starts_.push_back(values_.size());
  }
}

SeriesView SeriesSet::operator()(Integer j) const {
  if (j < 0 || j > Ubound()) throw OutOfBoundsException("Index " + std::to_string(j) + " out of bounds");
  const std::size_t first = starts_[static_cast<std::size_t>(j)];
  const std::size_t end = starts_[static_cast<std::size_t>(j) + 1];
  return SeriesView(std::span<const Double>(values_).subspan(first, end - first));
}

}  // namespace zp
