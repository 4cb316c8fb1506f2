/*
 * Checks that SeriesValues, SeriesView and SeriesSet read each comma field exactly as Val reads
 * it, that SplitFields matches CountFields and NthField, and that Summarize and Sum equal a
 * one-value-at-a-time loop. Field values are compared bit for bit through Same, so a -0 read as 0,
 * or a changed NaN, fails. Reads outside a series must give 0. SeriesSet must give an empty series
 * at index 0 and throw outside 0 to Ubound.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "chart/RendererSupport.h"
#include "chart/SeriesValues.h"
#include "platform/Text.h"

using namespace zp;

namespace {

// The same Double, bit for bit: -0 and 0 are told apart.
bool Same(Double a, Double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// s, a SeriesValues or a SeriesView, holds what Val reads of each field of list, and 0 outside
// them: never a value of a series read next to it.
template <class Series>
void ExpectReadAsVal(const String& list, const Series& s) {
  // The field count comes from CountFields with the same separator, so empty fields and leading or
  // trailing commas each count as a field here.
  ASSERT_EQ(s.Count(), CountFields(list, ",")) << '"' << list << '"';
  // Values() must be exactly as long as Count(), so Values()[k - 1] and s(k) can be checked
  // against the same expected number.
  ASSERT_EQ(s.Values().size(), static_cast<std::size_t>(s.Count()));
  for (Integer k = 1; k <= s.Count(); ++k) {
    // The expected value is Val of the raw field, spaces and trailing letters included, so any
    // text Val accepts or rejects is the rule.
    const Double expected = Val(NthField(list, ",", k));
    EXPECT_TRUE(Same(s(k), expected)) << '"' << list << "\" field " << k << ": " << s(k) << " for " << expected;
    EXPECT_TRUE(Same(s.Values()[static_cast<std::size_t>(k - 1)], expected)) << '"' << list << "\" field " << k;
  }
  // -1 and 0 probe the index just below 1 and Count() + 1 the one just past the end.
  for (Integer k : {Integer{-1}, Integer{0}, s.Count() + 1}) {
    EXPECT_TRUE(Same(s(k), 0.0)) << '"' << list << "\" outside at " << k << ": " << s(k);
  }
}

void ExpectReadAsVal(const String& list) { ExpectReadAsVal(list, SeriesValues(list)); }

// Random lists of the characters that decide how a number reads.
std::vector<String> RandomLists(int count, unsigned seed) {
  // '0' appears four times among the 22 characters, so zeros, leading zeros and long zero runs
  // turn up often next to signs, dots, exponent letters, blanks and commas.
  const char alphabet[] = "0123456789000-+.eE ,\tx";
  std::mt19937 random(seed);
  // sizeof counts the terminating NUL, so the last index that can be picked is sizeof alphabet -
  // 2. Lengths run from 0 to 40 inclusive, so empty lists occur.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2), length(0, 40);
  std::vector<String> lists;
  for (int i = 0; i < count; ++i) {
    String list(length(random), ' ');
    for (char& c : list) c = alphabet[pick(random)];
    lists.push_back(std::move(list));
  }
  return lists;
}

// Hand-picked lists: empty fields, separators at either end, bare or doubled signs, blanks and
// junk around digits, exponents with and without digits, hex-looking text, more digits than a
// Double holds, and exponents that overflow or underflow.
const char* const kLists[] = {"",
                         "0",
                         "3,7,12",
                         "-5,5",
                         "0.1,-0.2",
                         "1,,2",
                         ",",
                         "abc,4",
                         " 7, 8x,9 ",
                         "1e3,2.5e-1",
                         "nan,inf",
                         "5,",
                         ",5",
                         "1,2,3,4,5,6,7,8,9,10",
                         "-0,+0,+5,-,+,--5,+-5,-+5",
                         "\t4,  -3,- 3,12abc,12 ,12.,-.5,.5,5e,5e2,5E-1,0x10",
                         "123456789012345,-123456789012345,1234567890123456,99999999999999999999",
                              "0000000000000001234,000000000000000,1e400,-1e400,1e-400"};

}  // namespace

TEST(SeriesValues, ReadsWhatValOfEachFieldReads) {
  for (const char* list : kLists) ExpectReadAsVal(list);
}

TEST(SeriesValues, ReadsAnyFieldAsValDoes) {
  // A fixed seed, so a failing random list comes back on every run.
  for (const String& list : RandomLists(5000, 14)) ExpectReadAsVal(list);
}

TEST(SeriesValues, AnswersZeroOutsideItsFields) {
  SeriesValues s("4,5");
  EXPECT_EQ(s(0), 0.0);
  EXPECT_EQ(s(3), 0.0);
  EXPECT_EQ(s(-1), 0.0);
  // Default-constructed series are empty and still answer 0 for any index.
  EXPECT_EQ(SeriesValues()(1), 0.0);
  EXPECT_EQ(SeriesView()(1), 0.0);
  EXPECT_EQ(SeriesView().Count(), 0);
}

TEST(SplitFields, AgreesWithCountFieldsAndNthField) {
  struct Case {
    const char* text;
    const char* separator;
  };
  // Cases include empty text, a separator at the end, a two-character separator and an empty
  // separator.
  const Case cases[] = {{"", ","}, {"a", ","}, {"a,b,,c", ","}, {",", ","}, {"Title\rSecond", "\r"},
                        {"one\r", "\r"}, {"a--b--", "--"}, {"abc", ""}};
  for (const auto& c : cases) {
    auto fields = SplitFields(c.text, c.separator);
    ASSERT_EQ(static_cast<Integer>(fields.size()), CountFields(c.text, c.separator)) << c.text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      EXPECT_EQ(String(fields[i]), NthField(c.text, c.separator, static_cast<Integer>(i) + 1)) << c.text;
    }
  }
}

TEST(SeriesSet, ReadsEverySeriesByItsIndex) {
  OneBasedStringArray series;
  series.Append("1,2,3");
  series.Append("");
  series.Append("-4.5");
  SeriesSet set(series);
  EXPECT_EQ(set.Ubound(), 3);
  EXPECT_EQ(set(0).Count(), 0);
  const std::span<const Double> first = set(1).Values();
  EXPECT_EQ(std::vector<Double>(first.begin(), first.end()), (std::vector<Double>{1, 2, 3}));
  EXPECT_EQ(set(2).Count(), 0);
  EXPECT_EQ(set(3)(1), -4.5);
  EXPECT_THROW(set(4), OutOfBoundsException);
  EXPECT_THROW(set(-1), OutOfBoundsException);
  // An array with no entries gives a set whose Ubound is 0.
  EXPECT_EQ(SeriesSet(OneBasedStringArray()).Ubound(), 0);
}

TEST(SeriesSet, ReadsEachSeriesAsItsOwnList) {
  // Empty series first, last and between others, and series that end or begin with an empty field.
  std::vector<String> lists(std::begin(kLists), std::end(kLists));
  for (String& list : RandomLists(500, 41)) lists.push_back(std::move(list));
  // Empty series at the end and around a one-field series, after the hand-picked and random lists.
  lists.insert(lists.end(), {"", "", "7", ""});
  OneBasedStringArray series;
  for (const String& list : lists) series.Append(list);
  const SeriesSet set(series);
  ASSERT_EQ(set.Ubound(), series.Ubound());
  EXPECT_EQ(set(0).Count(), 0);
  // Each series read through the set must match that list read alone, so values cannot spill
  // between neighbouring series.
  for (Integer j = 1; j <= set.Ubound(); ++j) ExpectReadAsVal(series(j), set(j));
}

namespace {

// The totals as the chart defines them, one value at a time.
SeriesTotals PlainTotals(std::span<const Double> values) {
  SeriesTotals t;
  for (Double v : values) {
    t.sum += v;
    // -0.0 and NaN both fail v < 0, so they go to positiveSum and to Max with largest.
    if (v < 0) {
      t.negativeSum += v;
      t.smallest = Min(t.smallest, v);
    } else {
      t.positiveSum += v;
      t.largest = Max(t.largest, v);
    }
  }
  return t;
}

}  // namespace

TEST(SeriesTotals, SumsAndExtremesAreThoseOfOneValueAtATime) {
  const Double inf = std::numeric_limits<Double>::infinity(), nan = std::numeric_limits<Double>::quiet_NaN();
  // The cases cover signed zeros and overflow. 1e308 + 1e308 is already inf, so adding -1e308
  // leaves inf. inf + -inf gives NaN. The NaN cases, denormals and 1e16 + 1 (which rounds back to
  // 1e16) make only left-to-right order give the expected bits.
  std::vector<std::vector<Double>> lists = {
      {},
      {-0.0},
      {0.0, -0.0},
      {-0.0, 5, -0.0},
      {-3, -0.0, -4},
      {1e308, 1e308, -1e308},
      {inf, -inf, 2},
      {-inf, -1},
      {nan, -2, 3},
      {4, nan, -1, 0.5},
      {-5e-324, -0.0, 5e-324},
      {0.1, 0.2, -0.3, 1e16, 1, -1e16},
  };
  std::mt19937 random(7);
  std::uniform_int_distribution<int> whole(-100, 100);
  std::uniform_real_distribution<Double> fraction(-1e3, 1e3);
  for (int n : {1, 10, 1000}) {
    std::vector<Double> values;
    // Every third value is a fraction and the rest are whole numbers, over runs of 1, 10 and 1000
    // values.
    for (int i = 0; i < n; ++i) values.push_back(i % 3 == 0 ? fraction(random) : whole(random));
    lists.push_back(values);
  }
  for (const auto& values : lists) {
    SCOPED_TRACE(::testing::PrintToString(values));
    // Summarize must match all five fields of the plain loop, and Sum its three sums.
    const SeriesTotals expected = PlainTotals(values), t = Summarize(values);
    const SeriesSums sums = Sum(values);
    EXPECT_TRUE(Same(t.sum, expected.sum)) << t.sum;
    EXPECT_TRUE(Same(t.positiveSum, expected.positiveSum)) << t.positiveSum;
    EXPECT_TRUE(Same(t.negativeSum, expected.negativeSum)) << t.negativeSum;
    EXPECT_TRUE(Same(t.largest, expected.largest)) << t.largest;
    EXPECT_TRUE(Same(t.smallest, expected.smallest)) << t.smallest;
    EXPECT_TRUE(Same(sums.sum, expected.sum)) << sums.sum;
    EXPECT_TRUE(Same(sums.positiveSum, expected.positiveSum)) << sums.positiveSum;
    EXPECT_TRUE(Same(sums.negativeSum, expected.negativeSum)) << sums.negativeSum;
  }
}
