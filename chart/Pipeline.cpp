#include "chart/Zentaplot.h"
#include "platform/System.h"
#include "platform/Text.h"

namespace zp {

Zentaplot::SeriesReading::SeriesReading(Zentaplot& chart) : chart_(chart), owner_(!chart.drawingSeries_) {
  if (owner_) chart_.drawingSeries_ = std::make_shared<const SeriesSet>(chart_.series);
  set_ = chart_.drawingSeries_;
}

// The data may change between two drawings; only the outermost operation's reading is shared.
Zentaplot::SeriesReading::~SeriesReading() {
  if (owner_) chart_.drawingSeries_.reset();
}

void Zentaplot::drawToGraphics(zp::Graphics& g) {
  // A drawing's log lines are out when it ends, also when it stops early or by an exception.
  DebugLogFlush flushLog;
  if (!Palette || Palette->Count() < 1) LoadPalette();

  SeriesReading values(*this);
  if (values->Ubound() < 1) {
    Log(" :: No series found. Not drawing chart.");
    return;
  }
  if ((*values)(1).Count() < 1) {
    Log(" :: No values found in the first series. Not drawing chart.");
    return;
  }

  // A drawing shows only the labels it collects itself, also after an earlier drawing stopped
  // before it could draw its own.
  if (valueLabels) valueLabels->clear();

  // The background and the outline go on the surface being drawn: a picture, a printout or a
  // drag must not wipe what the control shows.
  clearChart(g);
  calcLegendScale();
  g.TextSize = static_cast<Double>(labelTextSize);

  switch (chartType) {
    case ChartType::bar: barChart(g); break;
    case ChartType::pie: pieChart(g); break;
    case ChartType::line: lineChart(g); break;
    case ChartType::stackedBar: stackedBarChart(g); break;
    default: break;  // no plot; the rest of the chart still stands
  }

  drawMargins(g);
  drawTitle(g);
  if (legendShow) drawLegend(g);

  g.PenWidth = 1;
  g.PenHeight = 1;
  g.ForeColor = RGB(0, 0, 0);
  g.DrawRect(0, 0, g.Width(), g.Height());
}

void Zentaplot::redraw() {
  if (!Visible()) return;
  drawToGraphics(Deref(Graphics()));
}

void Zentaplot::clearChart() {
  // The control's own surface, the control's size: what the main window clears before a
  // legend-only drawing.
  fillBackground(Graphics().get(), Width(), Height());
}

void Zentaplot::clearChart(zp::Graphics& g) { fillBackground(&g, g.Width(), g.Height()); }

void Zentaplot::fillBackground(zp::Graphics* g, Integer width, Integer height) {
  try {
    if (g == nullptr) return;
    g->ForeColor = bgcolor;
    g->FillRect(0, 0, width, height);
  } catch (const NilObjectException& e) {
    (logLine() << " :: Problem in clearChart method. " << e.Message).Write();
  } catch (const std::exception&) {
    // A failed fill leaves an old background at worst; the drawing itself goes on.
  }
}

void Zentaplot::drawMargins() { outlineMargins(Deref(Graphics()), Width(), Height()); }

void Zentaplot::drawMargins(zp::Graphics& g) { outlineMargins(g, g.Width(), g.Height()); }

void Zentaplot::outlineMargins(zp::Graphics& g, Integer width, Integer height) {
  if (!showMargins) {
    Log(" :: ShowMargins is set to FALSE so not drawing margins.");
    return;
  }
  // The outline gives up the legend's width only where the plot does: for a legend at a side.
  bool legendAtSide = legendShow && legendLocation != LegendLocation::bottom && legendLocation != LegendLocation::top;
  g.ForeColor = titleColor;
  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;
  // Margins and the legend's width may hold any Integer: the sums saturate.
  g.DrawRect(SaturatingAdd(leftLegendOffset(), marginLeft), marginTop,
             SaturatingSub(SaturatingSub(SaturatingSub(width, marginLeft), marginRight), legendAtSide ? legendWidth : 0),
             SaturatingSub(SaturatingSub(height, marginTop), marginBottom));
}

void Zentaplot::TestPattern() {
  auto& g = Deref(Graphics());
  g.ForeColor = titleColor;
  g.PenWidth = chartLineWidth;
  g.PenHeight = chartLineWidth;
  // Lines below the surface would show nothing; stopping there also bounds the loop for any
  // Height a caller gives the control.
  for (Integer y = 10; y <= Height() && y <= g.Height(); y += 40) g.DrawLine(y, y, SaturatingSub(Width(), y), y);
}

// What the control shows is what the chart last drew on its own persistent surface.
void Zentaplot::Event_Paint(zp::Graphics&) {}

}  // namespace zp
