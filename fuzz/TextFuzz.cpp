// The runtime's text and number functions on arbitrary bytes and arbitrary doubles: nothing may
// crash, hang or break the properties the chart relies on (finite numbers, fields that put
// back together give the text, masks that read back as the value).
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/Text.h"
#include "support/Check.h"

using namespace zp;

namespace {

// True when a and b lie within tolerance of each other; a NaN on either side makes the difference
// NaN, the comparison false, and so the calling check fails.
bool Near(Double a, Double b, Double tolerance) { return std::fabs(a - b) <= tolerance; }

// Val must give a finite number for any bytes. Str of it must read back within a relative 1e-6,
// and the added 1e-300 lets a zero pass only when it reads back as zero.
void CheckVal(const String& text) {
  Double v = Val(text);
  ZP_FUZZ_CHECK(std::isfinite(v), "Val(\"%s\") = %g", text.c_str(), v);
  // Short decimal text reads back as the same number to its seven significant digits.
  String s = Str(v);
  Double back = Val(s);
  ZP_FUZZ_CHECK(Near(back, v, 1e-6 * std::fabs(v) + 1e-300), "Str(%.17g) = \"%s\" reads back as %.17g", v,
                s.c_str(), back);
}

// Fields are numbered from 1, so indices 0, -1, n+1 and the largest Integer must each give empty
// text without wrapping or reading outside the text. CountFields is zero exactly when the text is
// empty.
void CheckFields(const String& text, const String& separator) {
  Integer n = CountFields(text, separator);
  ZP_FUZZ_CHECK(n >= 0 && (n == 0) == text.empty(), "CountFields = %lld for %zu bytes", static_cast<long long>(n),
                text.size());
  ZP_FUZZ_CHECK(NthField(text, separator, 0).empty(), "field 0 is not empty");
  ZP_FUZZ_CHECK(NthField(text, separator, -1).empty(), "field -1 is not empty");
  ZP_FUZZ_CHECK(NthField(text, separator, n + 1).empty(), "field %lld past the count is not empty",
                static_cast<long long>(n + 1));
  ZP_FUZZ_CHECK(NthField(text, separator, std::numeric_limits<Integer>::max()).empty(), "last Integer field");
  // With an empty separator there is nothing to rejoin by, so only the bounds checks above apply.
  if (separator.empty() || n > 512) return;  // picking every field is quadratic; keep runs fast
  String joined;
  for (Integer i = 1; i <= n; ++i) {
    if (i > 1) joined += separator;
    joined += NthField(text, separator, i);
  }
  ZP_FUZZ_CHECK(joined == text, "%lld fields joined by \"%s\" differ from the text", static_cast<long long>(n),
                separator.c_str());
}

// A non-finite value must format exactly as Str writes it. A finite one may hold only digits,
// commas, points and signs, never starts with a point or ends with a point or comma, and has a
// point only when the mask has one.
void CheckFormat(Double value, const String& mask) {
  String out = Format(value, mask);
  if (!std::isfinite(value)) {
    ZP_FUZZ_CHECK(out == Str(value), "Format of a non-finite value gave \"%s\"", out.c_str());
    return;
  }
  ZP_FUZZ_CHECK(!out.empty(), "Format(%.17g, \"%s\") is empty", value, mask.c_str());
  ZP_FUZZ_CHECK(out.find_first_not_of("0123456789,.-+") == String::npos, "Format(%.17g, \"%s\") = \"%s\"", value,
                mask.c_str(), out.c_str());
  ZP_FUZZ_CHECK(out.front() != '.' && out.back() != '.' && out.back() != ',', "Format(%.17g, \"%s\") = \"%s\"",
                value, mask.c_str(), out.c_str());
  bool hasPoint = mask.find('.') != String::npos;
  ZP_FUZZ_CHECK(hasPoint || out.find('.') == String::npos, "Format(%.17g, \"%s\") = \"%s\" has a point", value,
                mask.c_str(), out.c_str());

  // The text reads back as the value rounded at the mask's precision.
  int fracDigits = 0;
  // Each '0' or '#' after the mask's first point is one decimal place: "#.00" gives 2, so half is
  // 0.005 and 1.234 may read back anywhere from 1.229 to 1.239.
  if (hasPoint) {
    for (char c : mask.substr(mask.find('.') + 1)) fracDigits += (c == '0' || c == '#');
  }
  String plain;
  for (char c : out) {
    if (c != ',' && c != '+') plain += c;
  }
  Double back = Val(plain);
  // Past 300 places the allowance is 0, leaving the relative 1e-12 term.
  Double half = fracDigits > 300 ? 0.0 : 0.5 * std::pow(10.0, -fracDigits);
  ZP_FUZZ_CHECK(Near(back, value, half * (1 + 1e-9) + 1e-12 * std::fabs(value) + 1e-300),
                "Format(%.17g, \"%s\") = \"%s\" reads back as %.17g", value, mask.c_str(), out.c_str(), back);
  // Text made only of '0', '.' and '-' counts as zero. Any other result carries the value's sign,
  // and a zero never shows '-': -0.001 under "0.0" must give "0.0".
  bool zero = plain.find_first_not_of("0.-") == String::npos;
  ZP_FUZZ_CHECK(zero || (value < 0) == (out.front() == '-'), "Format(%.17g, \"%s\") = \"%s\" has the wrong sign",
                value, mask.c_str(), out.c_str());
  ZP_FUZZ_CHECK(!zero || out.front() != '-', "Format(%.17g, \"%s\") = \"%s\" is a negative zero", value,
                mask.c_str(), out.c_str());
}

// CInt truncates (3.7 gives 3) within ±9.2e18 and gives 0 for NaN; beyond that range only its sign
// is checked. Round moves a finite value by at most 0.5.
void CheckNumbers(Double value) {
  Integer i = CInt(value);
  if (std::isnan(value)) {
    ZP_FUZZ_CHECK(i == 0, "CInt(NaN) = %lld", static_cast<long long>(i));
  } else if (std::fabs(value) < 9.2e18) {
    ZP_FUZZ_CHECK(static_cast<Double>(i) == std::trunc(value), "CInt(%.17g) = %lld", value,
                  static_cast<long long>(i));
  } else {
    ZP_FUZZ_CHECK((value > 0) == (i > 0), "CInt(%.17g) = %lld", value, static_cast<long long>(i));
  }
  Double r = Round(value);
  ZP_FUZZ_CHECK(!std::isfinite(value) || std::fabs(r - value) <= 0.5, "Round(%.17g) = %.17g", value, r);
  String s = Str(value);
  ZP_FUZZ_CHECK(!s.empty(), "Str(%.17g) is empty", value);
  Integer cp = CInt(value);
  // Chr gives one character for a code point from 0 to 0x10FFFF outside the surrogates D800 to
  // DFFF, and empty text otherwise.
  bool valid = cp >= 0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
  ZP_FUZZ_CHECK(Len(Chr(cp)) == (valid ? 1 : 0), "Len(Chr(%lld))", static_cast<long long>(cp));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Double raw = 0;
  // The first eight bytes, padded with zeros when the input is shorter, become the raw double, so
  // NaN, infinities and denormals reach the checks.
  auto bytes = in.ConsumeBytes<std::uint8_t>(sizeof raw);
  bytes.resize(sizeof raw);
  std::memcpy(&raw, bytes.data(), sizeof raw);
  String separator = in.ConsumeRandomLengthString(4);
  String mask = in.ConsumeRandomLengthString(64);
  String text = in.ConsumeRemainingBytesAsString();

  CheckVal(text);
  CheckFields(text, separator);
  CheckFields(text, ",");
  CheckFormat(raw, mask);
  // Values parsed from the text go through the same checks as raw bit patterns.
  CheckFormat(Val(text), mask);
  CheckNumbers(raw);
  CheckNumbers(Val(text));
  return 0;
}
