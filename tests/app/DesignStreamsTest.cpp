// The 63 design streams: their shape as a whole and the exact bytes of the entries whose
// encoding is easiest to get wrong.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/designs/ChartExamples2Design.h"
#include "app/designs/Window1Design.h"
#include "chart/Zentaplot.h"
#include "platform/MassPropertySetter.h"

using namespace zp;
namespace w = zp::window1_design;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Entry(std::string_view name, std::initializer_list<int> value) {
  Bytes out(name.begin(), name.end());
  out.push_back(0x20);
  for (int b : value) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

// The raw bytes of the named entry, from its name to where the next entry begins.
Bytes RawEntry(const ClassInfo& info, PropertyStream stream, std::string_view name) {
  auto entries = DecodeStream(info, stream);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].name != name) continue;
    std::size_t end = i + 1 < entries.size() ? entries[i + 1].offset : stream.size();
    return Bytes(stream.begin() + static_cast<std::ptrdiff_t>(entries[i].offset),
                 stream.begin() + static_cast<std::ptrdiff_t>(end));
  }
  ADD_FAILURE() << "no entry " << name;
  return {};
}

TEST(ChartDesign, EntriesAreSortedByNameIgnoringCase) {
  auto entries = DecodeStream(Zentaplot::StaticClassInfo(), w::ZT);
  ASSERT_EQ(entries.size(), 76u);
  EXPECT_EQ(entries.front().name, "AcceptFocus");
  EXPECT_EQ(entries.back().name, "yzero");
  for (std::size_t i = 1; i < entries.size(); ++i) {
    String a = entries[i - 1].name, b = entries[i].name;
    for (auto* s : {&a, &b})
      for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_LT(a, b) << "entry " << i;
  }
}

struct RawCase {
  const char* label;
  PropertyStream stream;
  const char* name;
  Bytes expected;
};

TEST(ChartDesign, ValuesAreEncodedByDeclaredType) {
  const RawCase cases[] = {
      {"Index marks no control array", w::ZT, "Index", Entry("Index", {0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF})},
      {"Integer", w::ZT, "Width", Entry("Width", {0xD8, 0x02, 0, 0, 0, 0, 0, 0})},
      {"Double", w::ZT, "max", Entry("max", {0x00, 0x00, 0x00, 0x00, 0xF0, 0x69, 0xF8, 0x40})},
      {"Color", w::ZT, "labelColor", Entry("labelColor", {0x33, 0x33, 0x33, 0x00})},
      {"empty String", w::ZT, "cLegendValues", Entry("cLegendValues", {0, 0, 0, 0})},
      {"String", w::ZT, "titleFont", Entry("titleFont", {6, 0, 0, 0, 'S', 'y', 's', 't', 'e', 'm'})},
      {"Boolean", w::ZT, "legendShow", Entry("legendShow", {0x00})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RawEntry(Zentaplot::StaticClassInfo(), c.stream, c.name), c.expected) << c.label;
  }
}

TEST(ChartDesign, AppliesTheChartsDesignValues) {
  Zentaplot chart;
  _SetProperties(chart, w::ZT);
  EXPECT_EQ(chart.Name, "ZT");
  EXPECT_EQ(chart.Left(), 20);
  EXPECT_EQ(chart.Top(), 21);
  EXPECT_EQ(chart.Width(), 728);
  EXPECT_EQ(chart.Height(), 315);
  EXPECT_TRUE(chart.LockLeft && chart.LockTop && chart.LockRight && chart.LockBottom);
  EXPECT_TRUE(chart.Transparent);
  // The eight values where the design departs from a new chart.
  EXPECT_EQ(chart.legendPadding, 2);
  EXPECT_FALSE(chart.legendShow);
  EXPECT_EQ(chart.marginTop, 10);
  EXPECT_EQ(chart.marginBottom, 0);
  EXPECT_EQ(chart.marginLeft, 0);
  EXPECT_EQ(chart.marginRight, 0);
  EXPECT_EQ(chart.shadowColor, 0x000000u);
  EXPECT_EQ(chart.titleFont, "System");
  EXPECT_EQ(chart.title, "Zentaplot Title");
  EXPECT_EQ(chart.max, 99999.0);
  EXPECT_EQ(chart.min, 100.0);
}

}  // namespace
