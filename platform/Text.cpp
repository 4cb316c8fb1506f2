#include "platform/Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace zp {

Double Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // from_chars reads "inf" and "nan" too; only digits or a point may start a number here.
  if (i >= text.size() || !((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) return 0.0;
  // Chart data is mostly short whole numbers, read here exactly without the general parser;
  // fractions, exponents and long numbers go on to from_chars.
  std::uint64_t whole = 0;
  std::size_t j = i;
  auto digit = [&](std::size_t k) { return text[k] >= '0' && text[k] <= '9'; };
  for (; j < text.size() && j - i < 15 && digit(j); ++j) whole = whole * 10 + std::uint64_t(text[j] - '0');
  const bool more = j < text.size() && (digit(j) || text[j] == '.' || text[j] == 'e' || text[j] == 'E');
  if (j > i && !more) return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value,
                                   std::chars_format::general);
  if (ec != std::errc() || !std::isfinite(value)) return 0.0;
  (void)end;
  return negative ? -value : value;
}

namespace {

String TrimNumber(String s) {
  // Drop trailing zeros of a fraction and a point left alone.
  auto dot = s.find('.');
  if (dot == String::npos || s.find('e') != String::npos) return s;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

String Str(Double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", value);
  String s = buf;
  auto e = s.find('e');
  if (e == String::npos) return TrimNumber(s);
  return TrimNumber(s.substr(0, e)) + s.substr(e);
}
String Str(Integer value) { return std::to_string(value); }
String Str(int value) { return std::to_string(value); }
String CStr(Double value) { return Str(value); }
String CStr(Integer value) { return Str(value); }
String CStr(int value) { return Str(value); }
String CStr(bool value) { return value ? "True" : "False"; }

Integer CountFields(std::string_view text, std::string_view separator) {
  if (text.empty()) return 0;
  if (separator.empty()) return 1;
  Integer n = 1;
  for (std::size_t pos = text.find(separator); pos != std::string_view::npos;
       pos = text.find(separator, pos + separator.size())) {
    ++n;
  }
  return n;
}

String NthField(std::string_view text, std::string_view separator, Integer index) {
  if (index < 1 || text.empty()) return {};
  if (separator.empty()) return index == 1 ? String(text) : String();
  std::size_t start = 0;
  for (Integer k = 1; k < index; ++k) {
    std::size_t pos = text.find(separator, start);
    if (pos == std::string_view::npos) return {};
    start = pos + separator.size();
  }
  std::size_t end = text.find(separator, start);
  return String(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

Integer Len(std::string_view text) {
  Integer n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

String Chr(Integer cp) {
  String out;
  if (cp < 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return out;
  auto u = static_cast<std::uint32_t>(cp);
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
  return out;
}

Double Round(Double value) { return std::round(value); }
Double Floor(Double value) { return std::floor(value); }
Double Ceil(Double value) { return std::ceil(value); }
Double Abs(Double value) { return std::fabs(value); }
Integer Abs(Integer value) {
  if (value == std::numeric_limits<Integer>::min()) return std::numeric_limits<Integer>::max();
  return value < 0 ? -value : value;
}
Double Max(Double a, Double b) { return a > b ? a : b; }
Double Min(Double a, Double b) { return a < b ? a : b; }
Double Sin(Double value) { return std::sin(value); }
Double Cos(Double value) { return std::cos(value); }

Integer SaturatingAdd(Integer a, Integer b) {
  Integer r = 0;
  if (__builtin_add_overflow(a, b, &r)) {
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
  }
  return r;
}

Integer SaturatingSub(Integer a, Integer b) {
  Integer r = 0;
  if (__builtin_sub_overflow(a, b, &r)) {
    return b < 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
  }
  return r;
}

namespace {

// A formatted number from its digits: intDigits may start with zeros, fracDigits holds every
// fractional digit the mask allows.
String Assemble(std::string_view intDigits, std::string_view fracDigits, bool negative, bool plus, int intRequired,
                int fracRequired, bool thousands) {
  while (static_cast<int>(fracDigits.size()) > fracRequired && fracDigits.back() == '0') fracDigits.remove_suffix(1);
  intDigits.remove_prefix(std::min(intDigits.find_first_not_of('0'), intDigits.size()));
  const auto intWidth = std::max<std::size_t>(intDigits.size(), static_cast<std::size_t>(std::max(intRequired, 1)));
  const bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string_view::npos;
  const bool signed_ = !isZero && (negative || plus);
  const std::size_t commas = thousands ? (intWidth - 1) / 3 : 0;
  String out((signed_ ? 1 : 0) + intWidth + commas + (fracDigits.empty() ? 0 : fracDigits.size() + 1), '0');
  char* at = out.data();
  if (signed_) *at++ = negative ? '-' : '+';
  const std::size_t pad = intWidth - intDigits.size();
  for (std::size_t i = 0; i < intWidth; ++i) {
    *at++ = i < pad ? '0' : intDigits[i - pad];
    const std::size_t after = intWidth - 1 - i;  // digits still to come
    if (thousands && after > 0 && after % 3 == 0) *at++ = ',';
  }
  if (!fracDigits.empty()) {
    *at++ = '.';
    std::memcpy(at, fracDigits.data(), fracDigits.size());
  }
  return out;
}

// What a mask asks of a number.
struct MaskShape {
  bool thousands = false, plus = false;
  int intRequired = 0, fracRequired = 0, fracDigits = 0;
};

MaskShape ShapeOf(std::string_view mask) {
  MaskShape shape;
  const auto dot = mask.find('.');
  for (char c : mask.substr(0, dot)) {
    shape.intRequired += c == '0';
    shape.thousands = shape.thousands || c == ',';
    shape.plus = shape.plus || c == '+';
  }
  if (dot == std::string_view::npos) return shape;
  for (char c : mask.substr(dot + 1)) {
    if (c == '0') ++shape.fracRequired, ++shape.fracDigits;
    else if (c == '#') ++shape.fracDigits;
    else if (c == '+') shape.plus = true;
  }
  return shape;
}

// Value labels are formatted by the million in one or two masks: the last two read are kept,
// and found again by comparing a few bytes rather than reading the mask afresh.
const MaskShape& Shape(std::string_view mask) {
  struct Read {
    std::string mask;
    MaskShape shape;  // an empty mask's, until a mask is read
  };
  thread_local std::array<Read, 2> recent;
  thread_local std::size_t older = 0;
  for (const Read& r : recent)
    if (r.mask == mask) return r.shape;
  Read& r = recent[older];
  older = 1 - older;
  r.mask.assign(mask);
  r.shape = ShapeOf(mask);
  return r.shape;
}

}  // namespace

String Format(Double value, std::string_view mask) {
  if (!std::isfinite(value)) return Str(value);
  const auto [thousands, plus, intRequired, fracRequired, fracDigits] = Shape(mask);

  // Round once, half away from zero, at the mask's precision. printf would round halves to even
  // on the binary value, so while the scaled value has an exact whole-number form it is rounded
  // here and its digits written directly, from the last: value labels are formatted by the
  // million, and the result fits the string's own small buffer.
  static constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 15> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
  }();
  const Double magnitude = std::fabs(value);
  const bool negative = value < 0;
  if (fracDigits < 15 && magnitude * static_cast<Double>(kPowersOfTen[fracDigits]) < 1e15) {
    const auto rounded =
        static_cast<std::uint64_t>(std::round(magnitude * static_cast<Double>(kPowersOfTen[fracDigits])));
    // A division costs more than the rest of a short label: whole numbers go without one.
    std::uint64_t whole = rounded, frac = 0;
    if (fracDigits > 0) whole = rounded / kPowersOfTen[fracDigits], frac = rounded % kPowersOfTen[fracDigits];
    // The fraction's trailing zeros go, down to the digits the mask requires.
    int fracShown = fracDigits;
    while (fracShown > fracRequired && frac % 10 == 0) frac /= 10, --fracShown;
    // A sign, the whole digits (at least the mask's required ones) with a comma before each
    // three but the first, a point and the fraction's digits.
    const auto intWidth = static_cast<std::size_t>(std::max(intRequired, 1));
    const std::size_t most = 1 + std::max<std::size_t>(intWidth, 15) * 4 / 3 + 1 + 15;
    char small[64];
    String large(most > sizeof small ? most : 0, '\0');
    char* const end = most > sizeof small ? large.data() + most : small + sizeof small;
    char* at = end;
    const bool isZero = whole == 0 && frac == 0;
    for (int i = 0; i < fracShown; ++i, frac /= 10) *--at = static_cast<char>('0' + frac % 10);
    if (fracShown > 0) *--at = '.';
    for (std::size_t i = 0; whole != 0 || i < intWidth; ++i, whole /= 10) {
      if (thousands && i > 0 && i % 3 == 0) *--at = ',';
      *--at = static_cast<char>('0' + whole % 10);
    }
    if (!isZero && (negative || plus)) *--at = negative ? '-' : '+';
    return String(at, static_cast<std::size_t>(end - at));
  }
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", fracDigits, magnitude);
  const std::string_view digits(buf);
  const auto point = digits.find('.');
  return Assemble(digits.substr(0, point), point == std::string_view::npos ? std::string_view() : digits.substr(point + 1),
                  negative, plus, intRequired, fracRequired, thousands);
}

}  // namespace zp
