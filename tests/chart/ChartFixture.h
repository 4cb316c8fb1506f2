#pragma once
// A chart after its Open step, drawing on a recording surface with fixed metrics (characters
// 6 pixels wide, lines 15 high), and measuring its legend with those metrics too.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart/Zentaplot.h"
#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"
#include "support/Capture.h"

namespace zp::test {

using Op = RecordingGraphics::Op;
using Call = RecordingGraphics::Call;

// Reaches the members that only the chart's own operations use.
class OpenChart : public Zentaplot {
 public:
  using Zentaplot::addValueLabel;
  using Zentaplot::barChartBar;
  using Zentaplot::clearChart;
  using Zentaplot::drawCenteredString;
  using Zentaplot::drawLegend;
  using Zentaplot::drawMargins;
  using Zentaplot::drawToGraphics;
  using Zentaplot::drawValueLabels;
  using Zentaplot::legendTextHeight;
  using Zentaplot::Palette;
};

// Pictures made while this lives get recording surfaces; the sizes asked for are kept.
class RecordingPictures {
 public:
  RecordingPictures() {
    old_ = Picture::SetSurfaceFactory([this](Integer w, Integer h, Integer depth) -> Ref<Graphics> {
      made.push_back({w, h, depth});
      return std::make_shared<RecordingGraphics>(w, h);
    });
  }
  ~RecordingPictures() { Picture::SetSurfaceFactory(std::move(old_)); }
  RecordingPictures(const RecordingPictures&) = delete;
  RecordingPictures& operator=(const RecordingPictures&) = delete;

  struct Made {
    Integer width, height, depth;
  };
  std::vector<Made> made;

 private:
  Picture::SurfaceFactory old_;
};

class ChartTest : public ::testing::Test {
 protected:
  // The plot is 500 x 200 with the default margins (2 left, right and bottom, 25 top).
  static constexpr Integer kWidth = 504, kHeight = 227;

  ChartTest() {
    chart.Name = "ZT";
    chart.SetWidth(kWidth);
    chart.SetHeight(kHeight);
    chart.Event_Open();
    chart.SetGraphics(screen);
    log.lines.clear();
  }

  // Draws the chart as the main window does and answers what reached the screen.
  const std::vector<Call>& Redraw() {
    screen->calls.clear();
    log.lines.clear();
    chart.redraw();
    return screen->calls;
  }

  // The calls of one kind made in one colour, in order.
  static std::vector<Call> Select(const std::vector<Call>& calls, Op op, Color color) {
    std::vector<Call> out;
    for (const auto& c : calls)
      if (c.op == op && c.color == color) out.push_back(c);
    return out;
  }

  LogCapture log;
  MsgBoxCapture boxes;
  RecordingPictures pictures;
  OpenChart chart;
  std::shared_ptr<RecordingGraphics> screen = std::make_shared<RecordingGraphics>(kWidth, kHeight);
};

// Compact expectations for recorded boxes and texts.
struct Box {
  Integer x, y, w, h;
  Color color;
  bool operator==(const Box&) const = default;
};
inline Box BoxOf(const Call& c) { return {c.x, c.y, c.w, c.h, c.color}; }
inline std::vector<Box> BoxesOf(const std::vector<Call>& calls) {
  std::vector<Box> out;
  for (const auto& c : calls) out.push_back(BoxOf(c));
  return out;
}
inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "{" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ", #" << std::hex << b.color << std::dec
            << "}";
}

struct Text {
  String text;
  Integer x, y;
  Color color;
  bool operator==(const Text&) const = default;
};
inline Text TextOf(const Call& c) { return {c.text, c.x, c.y, c.color}; }
inline std::vector<Text> TextsOf(const std::vector<Call>& calls) {
  std::vector<Text> out;
  for (const auto& c : calls)
    if (c.op == Op::String) out.push_back(TextOf(c));
  return out;
}
inline std::ostream& operator<<(std::ostream& os, const Text& t) {
  return os << "{\"" << t.text << "\", " << t.x << ", " << t.y << ", #" << std::hex << t.color << std::dec << "}";
}

// The distinct columns that recorded boxes or calls start on, and whether they never step left.
template <class T>
std::size_t Columns(const std::vector<T>& drawn) {
  std::vector<Integer> xs;
  for (const T& d : drawn) xs.push_back(d.x);
  std::sort(xs.begin(), xs.end());
  return static_cast<std::size_t>(std::unique(xs.begin(), xs.end()) - xs.begin());
}
template <class T>
bool NeverLeft(const std::vector<T>& drawn) {
  return std::is_sorted(drawn.begin(), drawn.end(), [](const T& a, const T& b) { return a.x < b.x; });
}

}  // namespace zp::test
