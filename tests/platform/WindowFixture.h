#pragma once
// A window whose Layout and CreateControls are given by each test, and a fixture that closes
// every window a test opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>

#include "platform/Controls.h"
#include "platform/MassPropertySetter.h"
#include "platform/Runtime.h"
#include "platform/Window.h"
#include "platform/detail/Peer.h"
#include "platform/detail/WindowNative.h"
#include "support/Capture.h"

namespace zp::test {

class TestWindow : public Window {
 public:
  std::function<void(TestWindow&)> layout;
  std::function<void(TestWindow&)> createControls;
  std::vector<String> events;  // what the platform ran, in order

  void Event_Layout() override {
    events.push_back("Layout");
    if (layout) layout(*this);
  }
  void Event_CreateControls() override {
    events.push_back("CreateControls");
    if (createControls) createControls(*this);
  }
  void Event_Open() override {
    events.push_back("Open");
    Window::Event_Open();
  }

  // Creates a control, registers it, applies its design: the order of the window's own code.
  template <class C>
  Ref<C> Add(const String& name, PropertyStream design = {}) {
    _AddControl(name, RuntimeNewObject<C>());
    Ref<C> control = RuntimeCheckCast<C>(_ControlByName(name));
    _SetProperties(control, design);
    return control;
  }

  static const ClassInfo& StaticClassInfo() {
    static const ClassInfo info("TestWindow.TestWindow", &Window::StaticClassInfo(), {});
    return info;
  }
  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
};

class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const Ref<Window>& w : RuntimeOpenWindows()) w->Close();
    QApplication::processEvents();
  }

  // A window of the given content size, built with the given controls and shown.
  Ref<TestWindow> Open(const std::function<void(TestWindow&)>& create, Integer width = 400, Integer height = 300) {
    auto w = RuntimeNewObject<TestWindow>();
    w->layout = [width, height](TestWindow& self) {
      self.SetWidth(width);
      self.SetHeight(height);
    };
    w->createControls = create;
    w->Constructor();
    return w;
  }

  static QWidget* WidgetOf(const RectControl& c) { return detail::WidgetOf(c); }
  template <class W>
  static W* WidgetOf(const RectControl& c) {
    return qobject_cast<W*>(detail::WidgetOf(c));
  }
};

}  // namespace zp::test
