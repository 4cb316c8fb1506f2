#include <QKeyEvent>
#include <QScrollBar>
#include <QSlider>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/detail/Peer.h"

namespace zp {

namespace {

// Reports the user's moves of a slider or scroll bar. Values that code gives the widget arrive
// with the widget's signals blocked, so everything heard here is the user's.
template <class Widget, class Control>
std::unique_ptr<detail::Peer> Connected(Control* control, void (Control::*fromUser)(Integer)) {
  auto* widget = new Widget(Qt::Horizontal);
  auto peer = std::make_unique<detail::Peer>(widget);
  peer->On(widget, &QAbstractSlider::valueChanged,
           [control, fromUser](int v) { (control->*fromUser)(static_cast<Integer>(v)); });
  return peer;
}

// Qt's scroll bar inverts its controls so that it moves the way the page it scrolls does: the
// wheel turned forward and Up and Page Up go towards the top of a vertical bar, which is its
// minimum. The inversion also swaps Left and Right, and on a horizontal bar they would then
// move the thumb against the arrow pressed. Here they move it the way the arrow points; the
// wheel, the other keys and everything on a vertical bar stay as Qt has them.
class ScrollBarWidget : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool right = e->key() == Qt::Key_Right;
    if (orientation() != Qt::Horizontal || (!right && e->key() != Qt::Key_Left)) {
      QScrollBar::keyPressEvent(e);
      return;
    }
    // The maximum is at the right end unless the bar is laid out mirrored.
    const bool maximumAtRight = isRightToLeft() == invertedAppearance();
    triggerAction(right == maximumAtRight ? SliderSingleStepAdd : SliderSingleStepSub);
    e->accept();
  }
};

}  // namespace

// ---- RangeControl ----

// A new end of the range moves the other end along when they would cross.
void RangeControl::SetMinimum(Integer v) { Set(v, std::max(maximum_, v), value_); }
void RangeControl::SetMaximum(Integer v) { Set(std::min(minimum_, v), v, value_); }
void RangeControl::SetValue(Integer v) { Set(minimum_, maximum_, v); }

void RangeControl::Set(Integer minimum, Integer maximum, Integer value) {
  const Integer old = value_;
  minimum_ = minimum;
  maximum_ = maximum;
  value_ = std::clamp(value, minimum_, maximum_);
  Sync();
  if (value_ != old) RaiseValueChanged();
}

void RangeControl::ValueFromUser(Integer v) {
  if (v == value_) return;
  value_ = v;
  RaiseValueChanged();
}

void RangeControl::UpdatePeer(detail::Peer& peer) {
  RectControl::UpdatePeer(peer);
  auto* slider = peer.As<QAbstractSlider>();
  const QSignalBlocker block(slider);
  slider->setOrientation(Width() >= Height() ? Qt::Horizontal : Qt::Vertical);
  slider->setRange(detail::ToInt(minimum_), detail::ToInt(maximum_));
  slider->setValue(detail::ToInt(value_));
  slider->setSingleStep(detail::ToInt(LineStep_));
  slider->setPageStep(detail::ToInt(PageStep_));
  slider->setTracking(LiveScroll_);
}

const ClassInfo& RangeControl::StaticClassInfo() {
  using C = RangeControl;
  using T = PropertyType;
  static const ClassInfo info("RangeControl", &RectControl::StaticClassInfo(),
                              {
                                  AccessorProperty("Minimum", T::Integer, &C::Minimum, &C::SetMinimum),
                                  AccessorProperty("Value", T::Integer, &C::Value, &C::SetValue),
                                  AccessorProperty("Maximum", T::Integer, &C::Maximum, &C::SetMaximum),
                                  AccessorProperty("LineStep", T::Integer, &C::LineStep, &C::SetLineStep),
                                  AccessorProperty("PageStep", T::Integer, &C::PageStep, &C::SetPageStep),
                                  AccessorProperty("LiveScroll", T::Boolean, &C::LiveScroll, &C::SetLiveScroll),
                              });
  return info;
}

// ---- Slider ----

std::unique_ptr<detail::Peer> Slider::MakePeer() {
  return Connected<QSlider, RangeControl>(this, &Slider::ValueFromUser);
}

void Slider::UpdatePeer(detail::Peer& peer) {
  RangeControl::UpdatePeer(peer);
  static const QSlider::TickPosition kTicks[] = {QSlider::NoTicks, QSlider::TicksBelow, QSlider::TicksAbove,
                                                 QSlider::TicksBothSides};
  peer.As<QSlider>()->setTickPosition(TickStyle_ >= 0 && TickStyle_ <= 3 ? kTicks[TickStyle_] : QSlider::NoTicks);
}

const ClassInfo& Slider::StaticClassInfo() {
  using C = Slider;
  static const ClassInfo info(
      "Slider", &RangeControl::StaticClassInfo(),
      {AccessorProperty("TickStyle", PropertyType::Enumeration, &C::TickStyle, &C::SetTickStyle)});
  return info;
}

// ---- ScrollBar ----

std::unique_ptr<detail::Peer> ScrollBar::MakePeer() {
  return Connected<ScrollBarWidget, RangeControl>(this, &ScrollBar::ValueFromUser);
}

const ClassInfo& ScrollBar::StaticClassInfo() {
  using C = ScrollBar;
  static const ClassInfo info("ScrollBar", &RangeControl::StaticClassInfo(),
                              {SyncedFieldProperty("AcceptFocus", PropertyType::Boolean, &C::AcceptFocus)});
  return info;
}

}  // namespace zp
