#pragma once
// A moment on a given local calendar day, for tests that stand on a day of their choosing.
#include <ctime>

namespace zp::test {

inline std::time_t LocalNoon(int year, int month, int day) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

}  // namespace zp::test
