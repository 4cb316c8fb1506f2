// Designs and locks may give a control any Integer position and size; what reaches Qt must
// stay inside Qt's widget limits, and the locks' arithmetic must not overflow.
#include <gtest/gtest.h>

#include <QWidget>
#include <limits>

#include "platform/Controls.h"
#include "platform/Window.h"
#include "platform/detail/Peer.h"

using namespace zp;

namespace {

constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

// An open window, closed again when the test is done with it (an open window stays in the
// runtime's list of open windows).
struct OpenWindow {
  OpenWindow() {
    window->SetWidth(300);
    window->SetHeight(200);
    window->Constructor();
  }
  ~OpenWindow() { window->Close(); }
  Window* operator->() const { return window.get(); }
  Ref<Window> window = std::make_shared<Window>();
};

struct GeometryCase {
  Integer left, top, width, height;
  int widgetX, widgetY, widgetW, widgetH;
};

TEST(GeometryLimits, ExtremeDesignGeometryReachesTheWidgetClamped) {
  constexpr int q = QWIDGETSIZE_MAX;
  const GeometryCase cases[] = {
      {10, 20, 100, 30, 10, 20, 100, 30},
      {2147483647, 0, 100, 20, q, 0, 100, 20},
      {kMax, kMax, kMax, kMax, q, q, q, q},
      {kMin, kMin, kMin, kMin, -q, -q, 0, 0},
      {-5, -7, 2147483648LL, 1LL << 40, -5, -7, q, q},
  };
  OpenWindow window;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << ", " << c.top << ", " << c.width << ", " << c.height);
    auto label = std::make_shared<Label>();
    window->_AddControl("label", label);
    label->SetLeft(c.left);
    label->SetTop(c.top);
    label->SetWidth(c.width);
    label->SetHeight(c.height);
    QWidget* widget = detail::WidgetOf(*label);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(c.widgetX, c.widgetY, c.widgetW, c.widgetH));
    // The control keeps the design's values; only the widget is limited.
    EXPECT_EQ(label->Left(), c.left);
    EXPECT_EQ(label->Width(), c.width);
  }
}

struct LockCase {
  Integer left, width;
  bool lockLeft, lockRight;
  Integer grow;  // how much wider the window gets
  Integer expectedLeft, expectedWidth;
};

TEST(GeometryLimits, LocksSaturateInsteadOfOverflowing) {
  const LockCase cases[] = {
      {10, 100, true, true, 50, 10, 150},
      {10, 100, false, true, 50, 60, 100},
      {kMax - 5, 100, false, true, 50, kMax, 100},
      {kMax - 5, kMax, true, true, 50, kMax - 5, kMax},
      {kMin + 5, 100, false, true, -50, kMin, 100},
      {0, kMax - 10, true, true, 50, 0, kMax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " + " << c.width << " grow " << c.grow);
    OpenWindow window;
    auto label = std::make_shared<Label>();
    label->SetLeft(c.left);
    label->SetWidth(c.width);
    label->SetLockLeft(c.lockLeft);
    label->SetLockRight(c.lockRight);
    window->_AddControl("label", label);
    window->SetWidth(window->Width() + c.grow);
    EXPECT_EQ(label->Left(), c.expectedLeft);
    EXPECT_EQ(label->Width(), c.expectedWidth);
  }
}

TEST(GeometryLimits, WindowLimitsAndPlaceBeyondTheScreen) {
  OpenWindow window;
  window->SetMinHeight(kMax);
  window->SetMaxHeight(kMax);
  window->SetHeight(kMax);
  window->SetLeft(kMax);
  window->SetTop(kMin);
  EXPECT_EQ(window->Height(), kMax);
  window->SetMinHeight(64);
  window->SetMaxHeight(32000);
  window->SetHeight(200);
  EXPECT_EQ(window->Height(), 200);
}

}  // namespace
