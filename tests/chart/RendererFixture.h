#pragma once
// One renderer drawing straight onto a recording surface of a chosen size, the control taking
// the same size unless a test says otherwise; the legend and the rules stay out of the way so
// the plot spans the surface between the margins.
#include <algorithm>
#include <initializer_list>

#include "ChartFixture.h"

namespace zp::test {

class RendererTest : public ChartTest {
 protected:
  void SetUp() override {
    chart.LoadPalette();  // what the pipeline does before any renderer runs
    chart.legendShow = false;
    chart.rules = RuleStyle::none;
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

  void (Zentaplot::*renderer)(zp::Graphics&) = nullptr;
};

}  // namespace zp::test
