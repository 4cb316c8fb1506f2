/*
 * Tests Random::InRange for closed bounds given in either order, the whole Integer range, fresh
 * generators that differ, and a replaceable source. It also tests Date's fields and SQL text under
 * a replaced clock and under the real one.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <set>

#include "platform/Date.h"
#include "platform/Random.h"
#include "support/LocalTime.h"

namespace zp {
namespace {

TEST(Random, DrawsStayInTheClosedRangeAndReachBothEnds) {
  struct Case {
    Integer a, b;
  };
  // {3, 1} gives its bounds high first and must still cover 1..3, and {7, 7} can only ever give 7.
  for (Case c : {Case{1, 3}, Case{-2, 2}, Case{3, 1}, Case{7, 7}}) {
    Random r;
    std::set<Integer> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(r.InRange(c.a, c.b));
    Integer low = std::min(c.a, c.b), high = std::max(c.a, c.b);
    EXPECT_EQ(*seen.begin(), low) << c.a << ".." << c.b;
    EXPECT_EQ(*seen.rbegin(), high) << c.a << ".." << c.b;
    // The set holds at most high - low + 1 values, so this count shows that every value in the
    // range was drawn.
    EXPECT_EQ(static_cast<Integer>(seen.size()), high - low + 1) << c.a << ".." << c.b;
  }
}

TEST(Random, HandlesTheWholeIntegerRange) {
  Random r;
  Integer low = std::numeric_limits<Integer>::min(), high = std::numeric_limits<Integer>::max();
  Integer v = r.InRange(low, high);
  EXPECT_GE(v, low);
  EXPECT_LE(v, high);
}

TEST(Random, FreshGeneratorsGiveDifferentSequences) {
  auto draw = [] {
    Random r;
    std::vector<Integer> v;
    for (int i = 0; i < 8; ++i) v.push_back(r.InRange(1, 1000000));
    return v;
  };
  EXPECT_NE(draw(), draw());
}

TEST(Random, ReplacedSourceGetsOrderedBoundsAndIsRestored) {
  std::vector<std::pair<Integer, Integer>> asked;
  auto old = Random::SetSource([&](Integer low, Integer high) {
    asked.emplace_back(low, high);
    return high;
  });
  Random r;
  // The source always receives low before high, so (5, -5) asks for (-5, 5) and its return value
  // of high gives 5.
  EXPECT_EQ(r.InRange(5, -5), 5);
  EXPECT_EQ(r.InRange(1, 25), 25);
  // SetSource returns the previous source, and handing it back restores the default, after which
  // the recording lambda is never called again.
  Random::SetSource(old);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], std::make_pair(Integer{-5}, Integer{5}));
  EXPECT_EQ(asked[1], std::make_pair(Integer{1}, Integer{25}));
  Random after;
  for (int i = 0; i < 50; ++i) EXPECT_LE(after.InRange(0, 3), 3);
  EXPECT_EQ(asked.size(), 2u);
}

TEST(Date, SqlDateIsTheLocalDayWithPaddedFields) {
  struct Case {
    int y, m, d;
    const char* text;
  };
  for (Case c : {Case{2024, 2, 29, "2024-02-29"}, Case{2031, 12, 1, "2031-12-01"}, Case{1999, 1, 9, "1999-01-09"}}) {
    std::time_t when = test::LocalNoon(c.y, c.m, c.d);
    auto old = Date::SetClock([when] { return when; });
    // The clock is restored right after the Date is made, so the Date must keep its day from the
    // moment it was constructed.
    Date d;
    Date::SetClock(old);
    EXPECT_EQ(d.SQLDate(), c.text);
    EXPECT_EQ(d.Year(), c.y);
    EXPECT_EQ(d.Month(), c.m);
    EXPECT_EQ(d.Day(), c.d);
  }
}

TEST(Date, WithoutAReplacedClockItIsToday) {
  // Reading the date before and after the Date is made lets the test pass even if midnight falls
  // between the two reads.
  QDate before = QDate::currentDate();
  Date d;
  QDate after = QDate::currentDate();
  String text = d.SQLDate();
  EXPECT_TRUE(text == before.toString(Qt::ISODate).toStdString() || text == after.toString(Qt::ISODate).toStdString())
      << text;
}

}  // namespace
}  // namespace zp
