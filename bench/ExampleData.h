#pragma once
// The fixed data of the demo's "Bar Chart 2" and the demo chart's size, shared by the
// component's drawing and the plain QPainter drawing it is measured against.
#include <array>

namespace bench {

inline constexpr int kChartWidth = 728;
inline constexpr int kChartHeight = 315;

struct MonthSeries {
  const char* caption;
  const char* values;
  std::array<int, 3> numbers;
};

// Eleven months: the demo has no July.
inline constexpr std::array<MonthSeries, 11> kSalesByMonth = {{
    {"January", "1,2,3", {1, 2, 3}},
    {"February", "4,5,6", {4, 5, 6}},
    {"March", "7,8,9", {7, 8, 9}},
    {"April", "0,9,8", {0, 9, 8}},
    {"May", "7,6,5", {7, 6, 5}},
    {"June", "4,3,2", {4, 3, 2}},
    {"August", "1,0,1", {1, 0, 1}},
    {"September", "2,3,4", {2, 3, 4}},
    {"October", "5,6,7", {5, 6, 7}},
    {"November", "8,9,0", {8, 9, 0}},
    {"December", "9,8,7", {9, 8, 7}},
}};

}  // namespace bench
