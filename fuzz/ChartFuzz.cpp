// The chart on arbitrary property values, series texts, chart kinds and surface sizes, drawn on
// pictures and on the control's own surface: every drawing must end, in bounded time, without
// a crash or undefined behaviour. A RuntimeException is the runtime's defined answer to a bad
// call (it goes to the unhandled-exception report), so it ends the input; anything else that
// escapes is a finding.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

#include "chart/Zentaplot.h"
#include "platform/Picture.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "support/Values.h"

using namespace zp;

namespace {

// Opens the private pipeline, which is what every output of the chart runs on its picture.
class Chart : public Zentaplot {
 public:
  using Zentaplot::drawToGraphics;
};

// Keeps a drawing small enough that the run measures robustness, not the raster engine.
constexpr Integer kMaxArea = 1'200'000;
constexpr Integer kMaxSide = 4000;
constexpr std::size_t kMaxValues = 6000;
// The line chart reads every series as far as the first one goes, so its work is the number of
// series times the longest series, not the number of values.
constexpr std::size_t kMaxCells = 3000;
constexpr int kMaxDrawings = 2;

void PickSize(FuzzedDataProvider& in, Integer& w, Integer& h) {
  static constexpr Integer kSides[] = {0, 1, 2, 10, 20, 50, 100, 315, 728, 1000, -1, -100};
  auto side = [&] {
    return in.ConsumeBool() ? in.PickValueInArray(kSides) : in.ConsumeIntegralInRange<Integer>(-5, kMaxSide);
  };
  w = side();
  h = side();
  if (w > 0 && h > 0 && w * h > kMaxArea) h = std::max<Integer>(1, kMaxArea / w);
}

String NumberField(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0: return "";
    case 1: return in.ConsumeRandomLengthString(12);
    case 2: return Str(static_cast<Double>(in.ConsumeIntegralInRange<Integer>(-100, 100)));
    case 3: {
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.17g", zp::fuzz::PickDouble(in));
      return buf;
    }
    default: return Str(zp::fuzz::PickDouble(in));
  }
}

String SeriesText(FuzzedDataProvider& in, std::size_t& budget) {
  if (in.ConsumeBool()) {
    String raw = in.ConsumeRandomLengthString(512);
    budget -= std::min<std::size_t>(budget, static_cast<std::size_t>(CountFields(raw, ",")));
    return raw;
  }
  std::size_t fields = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::size_t>(0, 12)
                                        : in.ConsumeIntegralInRange<std::size_t>(0, 3000);
  fields = std::min(fields, budget);
  budget -= fields;
  String text;
  String repeated = NumberField(in);
  bool same = in.ConsumeBool();  // thousands of fields from a short input
  for (std::size_t i = 0; i < fields; ++i) {
    if (i > 0) text += ',';
    text += same ? repeated : NumberField(in);
  }
  return text;
}

void SetProperty(FuzzedDataProvider& in, Zentaplot& chart) {
  const auto& props = Zentaplot::StaticClassInfo().Properties();
  const PropertyInfo& p = props[in.ConsumeIntegralInRange<std::size_t>(0, props.size() - 1)];
  PropertyValue v;
  if (!p.set || !zp::fuzz::PickValue(in, p.type, v)) return;
  if (p.type == PropertyType::String && in.ConsumeBool()) {
    // Titles and legend entries with many lines and fields.
    String s;
    for (int i = in.ConsumeIntegralInRange(0, 40); i > 0; --i) s += in.ConsumeBool() ? "\r" : ",";
    v = std::get<String>(v) + s;
  }
  p.set(chart, v);
}

void Draw(FuzzedDataProvider& in, Chart& chart) {
  Integer w = 0, h = 0;
  PickSize(in, w, h);
  std::unique_ptr<Picture> picture = in.ConsumeBool() ? std::make_unique<Picture>(w, h)
                                                      : std::make_unique<Picture>(w, h, in.ConsumeBool() ? 32 : 24);
  chart.drawToGraphics(Deref(picture->Graphics()));
}

void Run(FuzzedDataProvider& in, Chart& chart) {
  Integer cw = 0, ch = 0;
  PickSize(in, cw, ch);
  chart.SetWidth(cw);
  chart.SetHeight(ch);
  if (in.ConsumeProbability<float>() < 0.9f) chart.Event_Open();
  chart.chartType = in.ConsumeIntegralInRange<Integer>(0, 5);

  std::size_t budget = kMaxValues;
  std::size_t longest = 0;  // fields of the longest series since the values were cleared
  int drawings = 0;
  while (in.remaining_bytes() > 0 && drawings < kMaxDrawings) {
    switch (in.ConsumeIntegralInRange(0, 17)) {
      case 0: case 1: case 2: case 3: SetProperty(in, chart); break;
      case 4: case 5: {
        String caption = in.ConsumeRandomLengthString(32);
        String values = SeriesText(in, budget);
        const auto fields = static_cast<std::size_t>(CountFields(values, ","));
        const auto rows = static_cast<std::size_t>(chart.series.Ubound()) + 1;
        if (std::max(longest, fields) * rows > kMaxCells) break;
        longest = std::max(longest, fields);
        chart.addSeries(caption, values);
        break;
      }
      case 6: chart.addLegend(SeriesText(in, budget)); break;
      case 7: chart.max = chart.min; break;
      case 8: chart.chartType = in.ConsumeIntegralInRange<Integer>(-1, 5); break;
      case 9: chart.autoScale = !chart.autoScale; break;
      case 10: chart.clearValues(), longest = 0; break;
      case 11: chart.resetChart(); break;
      case 12: chart.LoadPalette(); break;
      case 13: ++drawings, chart.redraw(); break;
      case 14: ++drawings, chart.calcLegendScale(), chart.drawLegend(); break;
      case 15: ++drawings, chart.TestPattern(), chart.drawMargins(); break;
      case 16: chart.clearChart(); break;
      default: ++drawings, Draw(in, chart); break;
    }
  }
  // Every input ends with at least one drawing on a picture.
  if (drawings == 0) Draw(in, chart);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    System::SetDebugLogSink([](const String&) {});
    SetMsgBoxHandler([](const String&) {});
    return true;
  }();
  (void)quiet;
  FuzzedDataProvider in(data, size);
  Chart chart;
  chart.Name = "Zentaplot1";
  try {
    Run(in, chart);
  } catch (const RuntimeException&) {
  }
  return 0;
}
