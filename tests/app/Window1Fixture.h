#pragma once
// The real main window, built in-process, with every handler of its setting controls replaced
// by a recorder, so a test sees which handler an event reached and with which control. The
// window's own opening steps are left out: these tests look at the window as its layout and
// control creation leave it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <vector>

#include "app/Window1.h"
#include "platform/Runtime.h"
#include "platform/detail/Peer.h"
#include "platform/detail/WindowNative.h"
#include "support/Capture.h"

namespace zp::test {

class RecordingWindow1 : public zp::Window1 {
 public:
  struct Call {
    String handler;
    Control* sender;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  std::size_t callsWhenCreated = SIZE_MAX;  // calls made by the end of control creation
  bool chartWasOpen = false;                // the chart's Open had run when the window's began
  int opens = 0;

  void _CreateControls1() override {
    Window1::_CreateControls1();
    callsWhenCreated = calls.size();
  }
  void Event_Open() override {
    ++opens;
    chartWasOpen = ZT()->PaletteList != nullptr;
  }

#define ZP_RECORD(Class, handler) \
  void handler(Class& sender) override { calls.push_back({#handler, &sender}); }
  ZP_RECORD(Slider, sldSeriesCount_ValueChanged)
  ZP_RECORD(PopupMenu, cboPalette_Change)
  ZP_RECORD(Slider, sldNodeSize_ValueChanged)
  ZP_RECORD(CheckBox, chkRules_Action)
  ZP_RECORD(Slider, sldShadow_ValueChanged)
  ZP_RECORD(ScrollBar, scrSeriesValueLocation_ValueChanged)
  ZP_RECORD(CheckBox, chkSeriesValues_Action)
  ZP_RECORD(CheckBox, chkLabelSeries_Action)
  ZP_RECORD(CheckBox, chkLabelShadow_Action)
  ZP_RECORD(CheckBox, chkLabelValues_Action)
  ZP_RECORD(CheckBox, chkShowLegend_Action)
  ZP_RECORD(UpDownArrows, spnLabelFontSize_Down)
  ZP_RECORD(UpDownArrows, spnLabelFontSize_Up)
  ZP_RECORD(UpDownArrows, spnTitleFontSize_Down)
  ZP_RECORD(UpDownArrows, spnTitleFontSize_Up)
  ZP_RECORD(UpDownArrows, spnMarginTop_Down)
  ZP_RECORD(UpDownArrows, spnMarginTop_Up)
  ZP_RECORD(UpDownArrows, spnMarginLeft_Down)
  ZP_RECORD(UpDownArrows, spnMarginLeft_Up)
  ZP_RECORD(UpDownArrows, spnMarginBottom_Down)
  ZP_RECORD(UpDownArrows, spnMarginBottom_Up)
  ZP_RECORD(UpDownArrows, spnMarginRight_Down)
  ZP_RECORD(UpDownArrows, spnMarginRight_Up)
  ZP_RECORD(CheckBox, chkShowMargins_Action)
  ZP_RECORD(ScrollBar, ScrSeriesLabelLocation_ValueChanged)
  ZP_RECORD(Slider, sldValueCount_ValueChanged)
  ZP_RECORD(UpDownArrows, spnLegendNodeSize_Down)
  ZP_RECORD(UpDownArrows, spnLegendNodeSize_Up)
  ZP_RECORD(UpDownArrows, spnLegendPadding_Down)
  ZP_RECORD(UpDownArrows, spnLegendPadding_Up)
  ZP_RECORD(UpDownArrows, spnLegendLineSpacing_Down)
  ZP_RECORD(UpDownArrows, spnLegendLineSpacing_Up)
  ZP_RECORD(UpDownArrows, spnLegendTextSize_Down)
  ZP_RECORD(UpDownArrows, spnLegendTextSize_Up)
  ZP_RECORD(UpDownArrows, spnLegendLocation_Down)
  ZP_RECORD(UpDownArrows, spnLegendLocation_Up)
  ZP_RECORD(CheckBox, chkLegendBorder_Action)
  ZP_RECORD(Slider, sldLabelValueLocation_ValueChanged)
#undef ZP_RECORD
};

// Builds the recording window before each test and closes every open window after it.
class Window1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    window = RuntimeNewObject<RecordingWindow1>();
    window->Constructor();
  }
  void TearDown() override {
    for (const Ref<Window>& w : RuntimeOpenWindows()) w->Close();
    QApplication::processEvents();
  }

  template <class W = QWidget>
  static W* WidgetOf(const RectControl& c) {
    return qobject_cast<W*>(detail::WidgetOf(c));
  }

  LogCapture log;  // the chart's start-up line goes here rather than to standard error
  Ref<RecordingWindow1> window;
};

}  // namespace zp::test
