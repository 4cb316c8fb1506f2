#pragma once
// One renderer drawing straight onto a recording surface of a chosen size, the control taking
// the same size unless a test says otherwise; the legend and the rules stay out of the way so
// the plot spans the surface between the margins.
#include <algorithm>
#include <initializer_list>

#include "ChartFixture.h"

namespace zp::test {

// The colours of a chart after its reset, with the "Berry" palette current.
constexpr Color kShadow = 0x323232;
constexpr Color kFirst = 0x8A2BE2, kSecond = 0xBA55D3, kThird = 0x4169E1;

class RendererTest : public ChartTest {
 protected:
  void SetUp() override {
    chart.LoadPalette();  // what the pipeline does before any renderer runs
    chart.legendShow = false;
    chart.rules = RuleStyle::none;
  }

  // The renderer under test, the chart kind it draws and the size of control and surface.
  void Use(void (Zentaplot::*r)(zp::Graphics&), Integer chartType, Integer width, Integer height) {
    renderer = r;
    chart.chartType = chartType;
    g = Surface(width, height);
  }

  RecordingGraphics Surface(Integer width, Integer height) {
    chart.SetWidth(width);
    chart.SetHeight(height);
    return RecordingGraphics(width, height);
  }

  // One drawing by the fixture's renderer on a fresh recording. The value-label list starts
  // empty, as it does for every drawing.
  void Draw(RecordingGraphics& surface) {
    surface.calls.clear();
    if (chart.valueLabels) chart.valueLabels->clear();
    (chart.*renderer)(surface);
  }

  // The log lines that contain any of the given texts, in order.
  std::vector<String> LogWith(std::initializer_list<String> parts) const {
    std::vector<String> out;
    for (const String& line : log.lines) {
      if (std::any_of(parts.begin(), parts.end(), [&](const String& p) { return line.find(p) != String::npos; })) {
        out.push_back(line);
      }
    }
    return out;
  }

  // Texts drawn in one colour, with their left end and baseline.
  std::vector<Text> Texts(Color color) const { return TextsOf(Select(g.calls, Op::String, color)); }
  std::vector<Text> Labels() const { return Texts(chart.labelColor); }

  void (Zentaplot::*renderer)(zp::Graphics&) = nullptr;
  RecordingGraphics g{0, 0};  // each fixture gives it its size
};

}  // namespace zp::test
