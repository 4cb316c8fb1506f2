#pragma once
// The current local date. Tests replace the clock to stand on a day of their choosing.
#include <ctime>
#include <functional>

#include "platform/Types.h"

namespace zp {

class Date {
 public:
  Date();  // today, in the local time zone

  Integer Year() const { return year_; }
  Integer Month() const { return month_; }
  Integer Day() const { return day_; }
  // "YYYY-MM-DD".
  String SQLDate() const;

  using Clock = std::function<std::time_t()>;
  // Replaces where "now" comes from; an empty clock restores the system clock.
  static Clock SetClock(Clock clock);

 private:
  Integer year_ = 0, month_ = 0, day_ = 0;
};

}  // namespace zp
