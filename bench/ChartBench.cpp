// The demo's eight examples as the user sees them: the chart drawn on its own surface at the
// open window's size and its widget repainted, in the same rounds as the same chart drawn on a
// plain-QPainter surface and shown by a plain widget. "Bar Chart 2" is also timed against the
// hand-written plain-QPainter drawing of its picture, and against clearing the chart.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <string>

#include "BarChart2Reference.h"
#include "DemoWindow.h"
#include "Measure.h"
#include "PictureCheck.h"
#include "Surfaces.h"
#include "Targets.h"
#include "platform/detail/CanvasBacking.h"

namespace bench {
namespace {

using Example = void (MainWindow::*)();

// A widget of the chart's size inside a window of its own that shows an image, as the chart's
// widget inside the main window shows the chart's surface. It is shown and exposed before it is
// timed: a widget not yet on the screen skips its repaints, which would leave the reference
// without the work of showing its picture.
class ShownImage {
 public:
  explicit ShownImage(std::function<const QImage&()> image) : view_(new View(&window_, std::move(image))) {
    window_.resize(static_cast<int>(kChartWidth) + 20, static_cast<int>(kChartHeight) + 200);
    view_->setGeometry(10, 10, static_cast<int>(kChartWidth), static_cast<int>(kChartHeight));
    window_.show();
    for (int i = 0; i < 100 && view_->paints == 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  void Show() { view_->repaint(); }
  // How many times the widget painted itself: every Show must.
  long Paints() const { return view_->paints; }

 private:
  struct View : QWidget {
    View(QWidget* parent, std::function<const QImage&()> image) : QWidget(parent), image(std::move(image)) {}
    void paintEvent(QPaintEvent*) override {
      ++paints;
      QPainter painter(this);
      painter.drawImage(QPointF(0, 0), image());
    }
    std::function<const QImage&()> image;
    long paints = 0;
  };
  QWidget window_;
  View* view_;  // the window's child
};

// The chart's widget shows what the chart drew, and the chart drew what the same calls draw on
// plain QPainter.
Check CheckShown(DemoWindow& demo, PlainPainterSurface& plain) {
  Check check;
  const QImage* drawn = zp::detail::CanvasBackingImage(demo.Chart());
  check.Require(drawn != nullptr, "the chart drew nothing on its surface");
  if (drawn == nullptr) return check;
  const QSize size = drawn->deviceIndependentSize().toSize();
  check.Require(size == QSize(static_cast<int>(kChartWidth), static_cast<int>(kChartHeight)),
                "the chart is " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                    ", not the window's 728 x 325");
  const QImage shown = demo.Canvas().grab().toImage().convertToFormat(drawn->format());
  const double unshown = DifferingBlocks(shown, *drawn);
  check.Note("shown " + Percent(1 - unshown));
  check.Require(unshown == 0, "the chart's widget does not show what the chart drew");
  const double differing = DifferingBlocks(*drawn, plain.Image());
  check.Note("differs " + Percent(differing));
  check.Require(differing <= 0.05, Percent(differing) + " of the picture differs from plain QPainter's drawing");
  return check;
}

void DrawExample(benchmark::State& state, std::string name, Example example, bool redraw) {
  DemoWindow demo;
  zp::Zentaplot& chart = demo.Chart();
  (demo.Window().*example)();
  auto plain = std::make_shared<PlainPainterSurface>(static_cast<int>(chart.Width()), static_cast<int>(chart.Height()));
  ShownImage plainWidget([&]() -> const QImage& { return plain->Image(); });
  auto none = std::make_shared<NullSurface>(chart.Width(), chart.Height());

  // An example that draws a chart is redrawn as it stands, as the demo redraws while a setting
  // is dragged; the legend-only example draws no chart, so its drawing is the example itself.
  auto draw = [&] {
    if (redraw) {
      chart.redraw();
    } else {
      (demo.Window().*example)();
    }
  };
  std::vector<Work> works = {
      {name, [&] { draw(), demo.Show(); }},
      {name + " (plain QPainter)",
       [&] {
         chart.SetGraphics(plain);
         draw();
         chart.SetGraphics(nullptr);
         plainWidget.Show();
       }},
      {name + " (chart alone)",
       [&] {
         chart.SetGraphics(none);
         draw();
         chart.SetGraphics(nullptr);
       }},
  };
  const bool barChart2 = name == kBarChart2;
  BarChart2Reference reference(static_cast<int>(chart.Width()), static_cast<int>(chart.Height()));
  ShownImage referenceWidget([&]() -> const QImage& { return reference.Image(); });
  if (barChart2) {
    works.push_back({kReferenceBarChart2, [&] { reference.Draw(), referenceWidget.Show(); }});
    works.push_back({kClear, [&] {
                       zp::Graphics& g = *chart.Graphics();
                       g.ForeColor = zp::RGB(255, 255, 255);
                       g.FillRect(0, 0, g.Width(), g.Height());
                     }});
  }

  // Bar Chart 2's ratios are targets, and its drawing takes a tenth of a millisecond: many more
  // rounds, so that each of its works has some in a quiet spell of the machine.
  const int rounds = Rounds(barChart2 ? 41 : 9);
  std::vector<Timing> timings;
  for (auto _ : state) {
    timings = Interleave(works, rounds);
    state.SetIterationTime(timings[0].cpu);
  }
  // The last work left the chart's surface cleared: draw it again before looking at it.
  if (barChart2) works[0].run();

  Row row = RowOf(name, timings[0]);
  SetReference(row, "same chart on plain QPainter", timings[1]);
  row.chartAlone = timings[2].cpu;
  Check check = CheckShown(demo, *plain);
  if (barChart2) {
    const double differing = DifferingBlocks(*zp::detail::CanvasBackingImage(chart), reference.Image());
    check.Note("differs from hand-drawn " + Percent(differing));
    check.Require(differing <= 0.05, Percent(differing) + " of the picture differs from the hand-drawn reference");
  }
  row.check = check.failure;
  row.evidence = check.evidence;
  // Each timed showing painted its widget.
  auto painted = [](const ShownImage& w, const Timing& t) {
    return w.Paints() > static_cast<long>(t.cpuRounds.size()) * t.batch;
  };
  if (row.check.empty() && !painted(plainWidget, timings[1])) row.check = "the reference's widget skipped repaints";
  if (row.check.empty() && barChart2 && !painted(referenceWidget, timings[3])) {
    row.check = "the reference's widget skipped repaints";
  }
  const std::string failure = row.check;
  Record(std::move(row));
  for (std::size_t i = 3; i < works.size(); ++i) {
    Record(RowOf(works[i].name, timings[i]));
  }
  if (!failure.empty()) state.SkipWithError(failure.c_str());
}

const bool registered = [] {
  const std::pair<const char*, Example> examples[] = {
      {"Example/Bar Chart 1", &MainWindow::ExampleBar1},       {"Example/Bar Chart 2", &MainWindow::ExampleBar2},
      {"Example/Bar Chart 3", &MainWindow::ExampleBar3},       {"Example/Bar Chart 4", &MainWindow::ExampleBar4},
      {"Example/Line Chart 1", &MainWindow::ExampleLine1},     {"Example/Pie Chart", &MainWindow::ExamplePie1},
      {"Example/Stacked Bar", &MainWindow::ExampleStackedBar},
  };
  for (const auto& [name, example] : examples) {
    Rounded(benchmark::RegisterBenchmark(name, DrawExample, std::string(name), example, true), benchmark::kMicrosecond);
  }
  Rounded(benchmark::RegisterBenchmark("Example/Legend Only", DrawExample, std::string("Example/Legend Only"),
                                       &MainWindow::ExampleLegendOnly, false),
          benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace bench
