#pragma once
// The demo's built-in data: word lists for random charts and the fixed example series.
#include <array>
#include <string_view>

#include "platform/Types.h"

namespace zp::demo {

// Series names, one per initial letter (none for r). The separator is "," alone, so every
// name after the first keeps its leading blank, and so do the captions made from it.
inline constexpr std::string_view NameList =
    "aeolist, bombilate, causeuse, dompteuse, estrapade, farctate, gargalesis, hadeharia, "
    "inaniloquent, jentacular, knismesis, liripip, mytacism, nelipot, onychophagy, petrichor, "
    "qualtagh, sabrage, thelemic, ulotrichous, ventripotent, witzelsucht, xerophagy, yclept, "
    "zenzizenzizenzic";

// Legend entries of value indexes 1 to 26.
inline constexpr std::string_view NumberWords =
    "one,two,three,four,five,six,seven,eight,nine,ten,eleven,twelve,thirteen,fourteen,fifteen,"
    "sixteen,seventeen,eighteen,nineteen,twenty,twentyone,twentytwo,twentythree,twentyfour,"
    "twentyfive,twentysix";

struct SeriesRow {
  std::string_view caption;
  std::string_view values;
};

// Eleven months: the example has never had a July.
inline constexpr std::array<SeriesRow, 11> MonthSeries{{
    {"January", "1,2,3"},
    {"February", "4,5,6"},
    {"March", "7,8,9"},
    {"April", "0,9,8"},
    {"May", "7,6,5"},
    {"June", "4,3,2"},
    {"August", "1,0,1"},
    {"September", "2,3,4"},
    {"October", "5,6,7"},
    {"November", "8,9,0"},
    {"December", "9,8,7"},
}};
inline constexpr std::string_view MonthTitle = "Sales by Month";

inline constexpr std::array<SeriesRow, 5> GuitaristSeries{{
    {"Marrowby", "0.1,-0.2,0.7"},
    {"Tessop", "0.4,-0.5,0.6"},
    {"Grindle", "0.3,0.8,-0.2"},
    {"Pailcrown", "0.7,0.3,0.8"},
    {"Forlaine", "-0.7,0.2,0.5"},
}};
inline constexpr std::string_view GuitaristLegend = "Made,Up,Data";
inline constexpr std::string_view GuitaristTitle = "Best Hard Rock Guitarists";

inline constexpr std::string_view LegendOnlyText = "Apples,Bananas,Carrots,Donuts";

// The fixed examples print their titles in green.
inline constexpr Color ExampleTitleColor = RGB(0, 128, 0);

inline constexpr std::string_view RandomTitle = "Sales";

}  // namespace zp::demo
