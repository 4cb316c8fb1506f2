#pragma once
// The real main window, opened in-process for each test, with helpers that act on its controls
// the way a user does (through their widgets) and a recording surface that tells drawings apart.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <functional>

#include "app/Window1.h"
#include "platform/Random.h"
#include "platform/RecordingGraphics.h"
#include "platform/Runtime.h"
#include "platform/detail/Peer.h"
#include "support/Capture.h"

namespace zp::test {

// A recording surface that knows where each whole drawing of the chart ends: at the one-pixel
// black frame around the surface, the pipeline's last step.
class ProbeSurface : public RecordingGraphics {
 public:
  using RecordingGraphics::RecordingGraphics;

  // Runs when a drawing has just been finished.
  std::function<void()> onDrawing;

  void DrawRect(Integer x, Integer y, Integer w, Integer h) override {
    RecordingGraphics::DrawRect(x, y, w, h);
    if (x == 0 && y == 0 && w == Width() && h == Height() && PenWidth == 1 && ForeColor == 0) {
      ends_.push_back(calls.size());
      if (onDrawing) onDrawing();
    }
  }

  int Drawings() const { return static_cast<int>(ends_.size()); }

  // The calls of drawing k (from 0).
  std::vector<Call> Drawing(int k) const {
    std::size_t from = k == 0 ? 0 : ends_.at(static_cast<std::size_t>(k - 1));
    return {calls.begin() + static_cast<std::ptrdiff_t>(from), calls.begin() + static_cast<std::ptrdiff_t>(ends_.at(k))};
  }

  static std::vector<String> TextsOf(const std::vector<Call>& drawn) {
    std::vector<String> out;
    for (const Call& c : drawn)
      if (c.op == Op::String) out.push_back(c.text);
    return out;
  }

 private:
  std::vector<std::size_t> ends_;
};

// Answers random draws from a script (then from a fallback) and remembers each range asked for.
class ScriptedRandom {
 public:
  // By default every draw answers the middle of its range, rounded down.
  ScriptedRandom()
      : seam_(Random::SetSource([this](Integer low, Integer high) {
          asked.emplace_back(low, high);
          if (!script.empty()) {
            Integer v = script.front();
            script.pop_front();
            return v;
          }
          return fallback ? fallback(low, high) : low + (high - low) / 2;
        })) {}
  ~ScriptedRandom() { Random::SetSource(std::move(seam_)); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  std::deque<Integer> script;
  std::function<Integer(Integer, Integer)> fallback;
  std::vector<std::pair<Integer, Integer>> asked;

 private:
  Random::Source seam_;
};

class DemoWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = Window1();
    ASSERT_TRUE(window);
  }

  void TearDown() override {
    for (const Ref<Window>& w : RuntimeOpenWindows()) w->Close();
    QApplication::processEvents();
  }

  Zentaplot& Chart() { return Deref(window->ZT()); }

  // Puts a recording surface of the chart's size in place of the chart's own.
  ProbeSurface& Probe() {
    if (!probe_) {
      probe_ = std::make_shared<ProbeSurface>(Chart().Width(), Chart().Height());
      Chart().SetGraphics(probe_);
    }
    return *probe_;
  }

  template <class W>
  static W* WidgetOf(const RectControl& c) {
    W* w = qobject_cast<W*>(detail::WidgetOf(c));
    EXPECT_NE(w, nullptr) << c.Name;
    return w;
  }

  // The user brings a tab of the panel to the front (tabs counted from 1, as the design does).
  void ShowTab(int tab) { WidgetOf<QTabWidget>(*window->TabPanel1())->setCurrentIndex(tab - 1); }

  static void Move(RangeControl& control, Integer value) {
    WidgetOf<QAbstractSlider>(control)->setValue(static_cast<int>(value));
  }
  static void Click(CheckBox& box) { WidgetOf<QCheckBox>(box)->click(); }
  static void Click(PushButton& button) { WidgetOf<QPushButton>(button)->click(); }
  static void Choose(PopupMenu& popup, int row) {
    auto* combo = WidgetOf<QComboBox>(popup);
    combo->setCurrentIndex(row);
    emit combo->activated(row);
  }
  static void Press(UpDownArrows& arrows, bool up) {
    auto* pair = detail::WidgetOf(arrows);
    ASSERT_NE(pair, nullptr);
    auto* arrow = pair->findChild<QToolButton*>(up ? "up" : "down");
    ASSERT_NE(arrow, nullptr);
    arrow->click();
  }

  // An example button of the container on the first tab.
  PushButton& Button(const String& name) {
    return Deref(RuntimeCheckCast<PushButton>(Deref(window->ChartExamples21())._ControlByName(name)));
  }
  void PressButton(const String& name) {
    ShowTab(1);
    Click(Button(name));
  }

  LogCapture log;
  MsgBoxCapture boxes;
  Ref<class Window1> window;

 private:
  Ref<ProbeSurface> probe_;
};

}  // namespace zp::test
