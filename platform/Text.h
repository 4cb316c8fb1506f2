#pragma once
// Text and number functions of the runtime. Pure functions, independent of the user's locale.
#include <limits>
#include <string_view>

#include "platform/Types.h"

namespace zp {

// The number that the text begins with (after leading blanks), or 0. Only finite numbers are
// read: "nan", "inf" or "1e999" read as 0, so no NaN or infinity ever reaches a drawing.
Double Val(std::string_view text);

// Short decimal text of a number: whole numbers without a point, others with up to seven
// significant digits ("5.4", "0.5", "3.333333").
String Str(Double value);
String Str(Integer value);
String Str(int value);
String CStr(Double value);
String CStr(Integer value);
String CStr(int value);
String CStr(bool value);

// Fields of a separated text, counted from 1; "" counts as no field at all.
Integer CountFields(std::string_view text, std::string_view separator);
String NthField(std::string_view text, std::string_view separator, Integer index);

Integer Len(std::string_view text);  // characters, not bytes
String Chr(Integer codePoint);

Double Round(Double value);  // halves away from zero
Double Floor(Double value);
Double Ceil(Double value);
Double Abs(Double value);
Integer Abs(Integer value);
Double Max(Double a, Double b);
Double Min(Double a, Double b);
Double Sin(Double value);
Double Cos(Double value);

// Double to Integer by truncation toward zero, defined for every input: NaN gives 0 and
// values beyond the Integer range saturate. Inline: every drawn coordinate passes through it.
inline Integer CInt(Double value) {
  if (value != value) return 0;  // NaN
  // 2^63 is exactly representable; anything at or beyond it saturates.
  constexpr Double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<Integer>::max();
  if (value <= -kLimit) return std::numeric_limits<Integer>::min();
  return static_cast<Integer>(value);
}

// Integer arithmetic that saturates instead of overflowing.
Integer SaturatingAdd(Integer a, Integer b);
Integer SaturatingSub(Integer a, Integer b);

// Number mask formatting: '#' an optional digit, '0' a required digit, ',' thousands
// separators, '.' the decimal point, '-' a minus sign for negative values, '+' any sign.
// A whole part of zero still shows "0", so a label is never blank or a bare point.
String Format(Double value, std::string_view mask);

}  // namespace zp
