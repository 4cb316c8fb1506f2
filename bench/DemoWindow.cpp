#include "DemoWindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <string>

#include "Measure.h"
#include "app/demo/ExampleData.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/detail/Peer.h"

namespace bench {

SeededRandom::SeededRandom(std::uint64_t seed)
    : engine_(seed),
      previous_(zp::Random::SetSource([this](zp::Integer low, zp::Integer high) { return InRange(low, high); })) {}

SeededRandom::~SeededRandom() { zp::Random::SetSource(std::move(previous_)); }

zp::Integer SeededRandom::InRange(zp::Integer low, zp::Integer high) {
  return std::uniform_int_distribution<zp::Integer>(low, high)(engine_);
}

DemoWindow::DemoWindow() : window_(zp::Window1()) { QApplication::processEvents(); }

DemoWindow::~DemoWindow() {
  Chart().SetGraphics(nullptr);
  window_->Close();
  window_.reset();
  QApplication::processEvents();
  DeleteClosedWidgets();
  // What the benchmark freed goes back to the system, so the next one starts from a process of
  // the same size and the process's peak is that of its largest benchmark, not their sum.
  ReturnFreeMemory();
}

QWidget& DemoWindow::Canvas() { return *zp::detail::WidgetOf(Chart()); }

void DemoWindow::Show() {
  Canvas().repaint();
  // A drawing asks for its widget's update, which the program's event loop delivers before the
  // next drawing. Left undelivered, such requests pile up and every later request searches the
  // whole pile, so each drawing would cost more than the one before.
  QCoreApplication::sendPostedEvents();
}

void DeleteClosedWidgets() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

namespace {

std::string LegendText(int values) {
  std::string legend;
  for (int j = 1; j <= values; ++j) {
    legend += zp::NthField(zp::demo::NumberWords, ",", j);
    if (j < values) legend += ",";
  }
  return legend;
}

}  // namespace

void FillRandom(zp::Zentaplot& chart, SeededRandom& random, int series, int values, zp::Integer low, zp::Integer high) {
  chart.resetChart();
  chart.clearValues();
  for (int i = 1; i <= series; ++i) {
    std::string list;
    for (int j = 1; j <= values; ++j) {
      list += std::to_string(random.InRange(low, high));
      if (j < values) list += ",";
    }
    chart.addSeries(zp::NthField(zp::demo::NameList, ",", i), list);
  }
  chart.title = std::string(zp::demo::RandomTitle);
  chart.addLegend(LegendText(values));
}

void FillRandomSingle(zp::Zentaplot& chart, SeededRandom& random, int values) {
  chart.resetChart();
  chart.clearValues();
  std::string list;
  for (int j = 1; j <= values; ++j) {
    list += std::to_string(random.InRange(1, 1000000));
    if (j < values) list += ",";
  }
  std::string name = zp::NthField(zp::demo::NameList, ",", random.InRange(1, zp::CountFields(zp::demo::NameList, ",")));
  chart.addSeries(name, list);
  chart.addLegend(LegendText(values));
  chart.title = name;
}

}  // namespace bench
