#include <gtest/gtest.h>

#include "chart/SeriesValues.h"
#include "platform/Text.h"

using namespace zp;

TEST(SeriesValues, ReadsWhatValOfEachFieldReads) {
  const char* lists[] = {"",        "0",          "3,7,12",   "-5,5",     "0.1,-0.2", "1,,2", ",",
                         "abc,4",   " 7, 8x,9 ",  "1e3,2.5e-1", "nan,inf", "5,",       ",5",  "1,2,3,4,5,6,7,8,9,10"};
  for (const char* list : lists) {
    SeriesValues s(list);
    ASSERT_EQ(s.Count(), CountFields(list, ",")) << '"' << list << '"';
    for (Integer k = 1; k <= s.Count(); ++k) {
      EXPECT_EQ(s(k), Val(NthField(list, ",", k))) << '"' << list << "\" field " << k;
    }
    EXPECT_EQ(s.Values().size(), static_cast<std::size_t>(s.Count()));
  }
}

TEST(SeriesValues, AnswersZeroOutsideItsFields) {
  SeriesValues s("4,5");
  EXPECT_EQ(s(0), 0.0);
  EXPECT_EQ(s(3), 0.0);
  EXPECT_EQ(s(-1), 0.0);
  EXPECT_EQ(SeriesValues()(1), 0.0);
}

TEST(SplitFields, AgreesWithCountFieldsAndNthField) {
  struct Case {
    const char* text;
    const char* separator;
  };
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
  EXPECT_EQ(set(1).Values(), (std::vector<Double>{1, 2, 3}));
  EXPECT_EQ(set(2).Count(), 0);
  EXPECT_EQ(set(3)(1), -4.5);
  EXPECT_THROW(set(4), OutOfBoundsException);
  EXPECT_THROW(set(-1), OutOfBoundsException);
  EXPECT_EQ(SeriesSet(OneBasedStringArray()).Ubound(), 0);
}
