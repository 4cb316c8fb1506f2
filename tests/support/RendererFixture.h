#pragma once
// A chart opened as the main window opens it, drawn onto a recording surface with fixed text
// metrics (6 pixels a character, 15 a line), with the legend and the rules out of the way so
// the plot spans the surface between the margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "chart/Zentaplot.h"
#include "platform/RecordingGraphics.h"
#include "support/Capture.h"

namespace zp::test {

class RendererTest : public ::testing::Test {
 protected:
  using Op = RecordingGraphics::Op;
  using Call = RecordingGraphics::Call;

  void SetUp() override {
    chart.Name = "ZT";
    chart.Event_Open();
    chart.LoadPalette();
    chart.legendShow = false;
    chart.rules = RuleStyle::none;
  }

  // The control and the surface share a size unless a test says otherwise.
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

  static std::vector<Call> In(const std::vector<Call>& calls, Color color) {
    std::vector<Call> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [&](const Call& c) { return c.color == color; });
    return out;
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
  LogCapture log;
  MsgBoxCapture boxes;
  Zentaplot chart;
};

}  // namespace zp::test
