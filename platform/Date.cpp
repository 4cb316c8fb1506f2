/*
 * Builds a date from the local time of a replaceable clock; SetClock swaps the shared
 * function-local clock, and each Date constructed afterwards reads it once.
 */
#include "platform/Date.h"

#include <cstdio>
#include <utility>

namespace zp {

namespace {
Date::Clock& ReplacedClock() {
  static Date::Clock clock;
  return clock;
}
}  // namespace

Date::Date() {
  // An empty clock tests false, so the system time is used instead.
  std::time_t now = ReplacedClock() ? ReplacedClock()() : std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  year_ = local.tm_year + 1900;
  month_ = local.tm_mon + 1;
  day_ = local.tm_mday;
}

String Date::SQLDate() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(year_),
                static_cast<long long>(month_), static_cast<long long>(day_));
  return text;
}

Date::Clock Date::SetClock(Clock clock) { return std::exchange(ReplacedClock(), std::move(clock)); }

}  // namespace zp
