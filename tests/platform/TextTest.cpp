/*
 * Tests the platform's text and number helpers against tables of inputs and, for the chart's label
 * masks, against a reference rule written out in the test. Val must read a leading number and
 * answer 0 for unreadable or non-finite text; Str and CStr must give short decimal text;
 * CountFields and NthField split on a separator string; Round, CInt and SaturatingAdd must stay
 * defined at the limits; Format applies a digit mask. Each table loop puts the failing input in
 * its message, so a failure names its own row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "platform/Text.h"

using namespace zp;

// One row of the Val table: the text read and the number Val must answer for it.
struct ValCase {
  const char* text;
  double expected;
};

TEST(Val, ReadsTheLeadingNumberOrZero) {
  // Rows that overflow ("1e999") or spell a special value ("nan", "inf") must read as 0, a comma
  // ends the number ("1,5" gives 1), and a doubled sign ("--5") leaves nothing readable.
  const ValCase cases[] = {
      {"12", 12},        {"-3.5", -3.5},  {"+7", 7},         {" 42", 42},   {"0.1", 0.1},
      {".5", 0.5},       {"1e3", 1000},   {"12abc", 12},     {"abc", 0},    {"", 0},
      {"-", 0},          {"nan", 0},      {"inf", 0},        {"-inf", 0},   {"1e999", 0},
      {"-1e999", 0},     {"1,5", 1},      {"  -0.25x", -0.25}, {"--5", 0},  {"5 6", 5},
      {"7E2", 700},      {"-100000", -100000}, {"123456789012345678", 123456789012345678.0},
      {"1234567890123456.5", 1234567890123456.5},
  };
  for (const auto& c : cases) {
    // EXPECT_DOUBLE_EQ allows a few units of the last place, so "0.1" and the 18-digit row compare
    // with the nearest double; the quotes in the message make leading spaces visible.
    EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(Val, NeverAnswersNonFinite) {
  // "0x1p9999" is hexadecimal float notation whose value overflows; whatever Val makes of it, the
  // answer must be finite.
  for (const char* s : {"nan", "NaN", "infinity", "1e400", "0x1p9999", "9e308"}) {
    EXPECT_TRUE(std::isfinite(Val(s))) << s;
  }
}

TEST(Str, GivesShortDecimalText) {
  EXPECT_EQ(Str(5.4), "5.4");
  EXPECT_EQ(Str(0.5), "0.5");
  // 10/3 keeps seven significant digits, and 0.1 + 0.2 shows as "0.3" rather than its binary tail;
  // 1e20 switches to exponent form.
  EXPECT_EQ(Str(10.0 / 3.0), "3.333333");
  EXPECT_EQ(Str(0.1 + 0.2), "0.3");
  EXPECT_EQ(Str(-2.0), "-2");
  EXPECT_EQ(Str(0.0), "0");
  EXPECT_EQ(Str(1000000.0), "1000000");
  EXPECT_EQ(Str(Integer{-100000}), "-100000");
  EXPECT_EQ(CStr(Integer{42}), "42");
  EXPECT_EQ(CStr(2.5), "2.5");
  EXPECT_EQ(Str(1e20), "1e+20");
}

// Fields are counted as separators plus one, except that the empty text has none: ",," holds three
// empty fields.
TEST(Fields, CountAndPick) {
  EXPECT_EQ(CountFields("", ","), 0);
  EXPECT_EQ(CountFields("1", ","), 1);
  EXPECT_EQ(CountFields("1,2,3", ","), 3);
  EXPECT_EQ(CountFields(",,", ","), 3);
  EXPECT_EQ(CountFields("a\nb", "\n"), 2);
  // NthField counts from 1; index 0, negatives and indices past the last field all give "".
  EXPECT_EQ(NthField("1,2,3", ",", 1), "1");
  EXPECT_EQ(NthField("1,2,3", ",", 3), "3");
  EXPECT_EQ(NthField("1,2,3", ",", 4), "");
  EXPECT_EQ(NthField("1,2,3", ",", 0), "");
  EXPECT_EQ(NthField("1,2,3", ",", -1), "");
  EXPECT_EQ(NthField("1,,3", ",", 2), "");
  // A separator of several characters splits as one unit.
  EXPECT_EQ(NthField("ab::cd", "::", 2), "cd");
  EXPECT_EQ(NthField("", ",", 1), "");
}

TEST(Text, LenAndChr) {
  EXPECT_EQ(Len(""), 0);
  EXPECT_EQ(Len("abc"), 3);
  // Len counts characters, not bytes: this UTF-8 text is 5 bytes long but has 3 characters.
  EXPECT_EQ(Len("\xC3\xA9t\xC3\xA9"), 3);  // "été"
  EXPECT_EQ(Chr(13), "\r");
  // Chr encodes the code point as UTF-8, so 0xE9 becomes two bytes; a negative code gives "".
  EXPECT_EQ(Chr(0xE9), "\xC3\xA9");
  EXPECT_EQ(Chr(-1), "");
}

TEST(Numbers, RoundingAndLimits) {
  // Round goes half away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
  EXPECT_EQ(Round(2.5), 3.0);
  EXPECT_EQ(Round(-2.5), -3.0);
  EXPECT_EQ(Round(2.4), 2.0);
  EXPECT_EQ(Floor(-1.5), -2.0);
  EXPECT_EQ(Ceil(-1.5), -1.0);
  EXPECT_EQ(Max(1.0, 2.0), 2.0);
  EXPECT_EQ(Min(1.0, 2.0), 1.0);
  EXPECT_EQ(Abs(-3.0), 3.0);
  // The most negative Integer has no positive counterpart, so Abs must stop at the largest value
  // instead of overflowing.
  EXPECT_EQ(Abs(std::numeric_limits<Integer>::min()), std::numeric_limits<Integer>::max());
}

// CInt truncates toward zero; NaN gives 0, and every value beyond the range clamps to the nearer
// limit instead of being undefined.
TEST(CInt, TruncatesAndIsDefinedEverywhere) {
  constexpr auto kMax = std::numeric_limits<Integer>::max();
  constexpr auto kMin = std::numeric_limits<Integer>::min();
  EXPECT_EQ(CInt(2.7), 2);
  EXPECT_EQ(CInt(-2.7), -2);
  EXPECT_EQ(CInt(0.0), 0);
  EXPECT_EQ(CInt(std::nan("")), 0);
  EXPECT_EQ(CInt(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(CInt(-std::numeric_limits<double>::infinity()), kMin);
  EXPECT_EQ(CInt(1e300), kMax);
  EXPECT_EQ(CInt(-1e300), kMin);
  EXPECT_EQ(CInt(9223372036854775808.0), kMax);
  // SaturatingAdd stops at the limits instead of wrapping around.
  EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
  EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
  EXPECT_EQ(SaturatingAdd(2, 3), 5);
}

// One row of the Format table: the value, the mask and the exact text Format must give.
struct FormatCase {
  double value;
  const char* mask;
  const char* expected;
};

TEST(Format, MasksOfTheChart) {
  const char* whole = "-###,###,###,###,###";
  const char* frac = "-###,###,###,###.##";
  // In these masks # is an optional digit, 0 a required one, commas group by threes, and a leading
  // - or + chooses how a sign shows. Rounding is half away from zero at the mask's places: 0.125
  // with ".##" gives "0.13". Whatever rounds to zero loses its sign (-0.001 gives "0", even with
  // "+"), optional fraction digits drop their trailing zeros (2.999 gives "3"), and a whole part
  // longer than the mask is still written in full (1000 with "-###").
  const FormatCase cases[] = {
      {0, whole, "0"},
      {5, whole, "5"},
      {-5, whole, "-5"},
      {1234, whole, "1,234"},
      {-1234567, whole, "-1,234,567"},
      {1000000, whole, "1,000,000"},
      {2.5, frac, "2.5"},
      {0.5, frac, "0.5"},
      {-0.2, frac, "-0.2"},
      {1234.567, frac, "1,234.57"},
      {0.125, frac, "0.13"},
      {-0.001, frac, "0"},
      {3.333333, "-###.#", "3.3"},
      {-7, "-###", "-7"},
      {0, "-###", "0"},
      {0.05, "-###.#", "0.1"},
      {999.96, "-###.#", "1000"},
      {5, "+###", "+5"},
      {5, "000", "005"},
      {1.5, "#.00", "1.50"},
      // Digits written from the last: required zeros, their commas, signs of what rounds to 0.
      {5, "000,000", "000,005"},
      {1234, "0,000,000", "0,001,234"},
      {0, "+###", "0"},
      {-0.001, "#.00", "0.00"},
      {-0.004, "+#.##", "0"},
      {-0.006, "+#.##", "-0.01"},
      {0.006, "+#.##", "+0.01"},
      {1.2, "0.000", "1.200"},
      {2.999, frac, "3"},
      {-0.96, "-###.#", "-1"},
      {100.04, "-###.#", "100"},
      {1000, "-###", "1000"},
      {999999999999999, whole, "999,999,999,999,999"},
      {-99999999999999.9, "-###.#", "-99999999999999.9"},
      {1e15, whole, "1,000,000,000,000,000"},
      {7, "00000000000000000000000000000000000000000000000000000000000000000000000000000000",
       "00000000000000000000000000000000000000000000000000000000000000000000000000000007"},
      {-7.25, "0,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000.0",
       "-0,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000,007.3"},
  };
  for (const auto& c : cases) {
    // The message names both the value and the mask, since the same value is checked under several
    // masks.
    EXPECT_EQ(Format(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
  }
}

// The chart's label masks (bars' and lines') over values of every magnitude, against the rule
// written plainly: round half away from zero at the mask's precision, group the whole part by
// threes where the mask has commas, drop a fraction's trailing zeros, and give a sign to what
// does not round to zero.
TEST(Format, LabelMasksOverManyValues) {
  // Rounds |value| times 10^fracDigits to an integer and splits it into whole and fractional
  // digits: 1234.567 at 2 places gives 123457, that is whole 1234 and fraction "57", written
  // "1,234.57".
  auto expected = [](double value, int fracDigits, bool thousands = true) {
    const double scale = std::pow(10.0, fracDigits);
    // The largest value generated is 2000 times 10^9, which times 100 is 2e14: it fits an unsigned
    // long long and stays exact in a double.
    const auto rounded = static_cast<unsigned long long>(std::round(std::fabs(value) * scale));
    std::string whole = std::to_string(rounded / static_cast<unsigned long long>(scale));
    std::string frac = std::to_string(rounded % static_cast<unsigned long long>(scale));
    if (fracDigits == 0) frac.clear();
    // Restores the fraction's leading zeros: 1.05 at 2 places gives 105, fraction "5", padded to
    // "05"; the min keeps the count from wrapping below zero.
    frac.insert(0, static_cast<std::size_t>(fracDigits) - std::min<std::size_t>(frac.size(), fracDigits), '0');
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // A comma goes before each digit that begins a group of three counted from the right:
      // "1234567" gets one before index 1 and one before index 4.
      if (thousands && i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
      grouped += whole[i];
    }
    // The sign depends on the rounded magnitude, so -0.001 at 2 places gives "0", as the mask
    // table requires.
    std::string out = (value < 0 && rounded != 0 ? "-" : "") + grouped;
    return frac.empty() ? out : out + "." + frac;
  };
  // A fixed seed makes every run check the same 20000 values, so a failure repeats.
  std::mt19937_64 random(20170111);
  for (int i = 0; i < 20000; ++i) {
    const int digits = static_cast<int>(random() % 13);
    // A value of up to 2000 with three decimals is scaled by 10^-3 through 10^9, so magnitudes run
    // from 1e-6 to 2e12.
    double value = static_cast<double>(random() % 2000001) / 1000.0 * std::pow(10.0, digits - 3);
    if (random() % 2 == 0) value = -value;
    // Every 7th value is whole, so fractions that vanish after rounding are covered.
    if (i % 7 == 0) value = std::round(value);
    // Both Format and the reference see the same double, so whichever side of the half it falls
    // on, they must agree.
    if (i % 11 == 0) value = std::round(value * 1000) / 1000 + 0.005;  // halves at the second place
    // ASSERT stops at the first mismatch, so one wrong rule does not report thousands of failures.
    ASSERT_EQ(Format(value, "-###,###,###,###,###"), expected(value, 0)) << value;
    ASSERT_EQ(Format(value, "-###,###,###,###.##"), expected(value, 2)) << value;
    ASSERT_EQ(Format(value, "-###"), expected(value, 0, false)) << value;
    ASSERT_EQ(Format(value, "-###.#"), expected(value, 1, false)) << value;
  }
}

TEST(Format, HugeAndNonFiniteValuesStayReadable) {
  // Beyond the digits a double holds exactly the whole part is still grouped by threes; for
  // infinity and -1e300 the test asks only for some text.
  EXPECT_EQ(Format(1e20, "-###,###"), "100,000,000,000,000,000,000");
  EXPECT_FALSE(Format(std::numeric_limits<double>::infinity(), "-###").empty());
  EXPECT_FALSE(Format(-1e300, "-###,###.##").empty());
}
