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
Widget* Connected(Control* control, void (Control::*fromUser)(Integer)) {
  auto* widget = new Widget(Qt::Horizontal);
  QObject::connect(widget, &QAbstractSlider::valueChanged,
                   [control, fromUser](int v) { (control->*fromUser)(static_cast<Integer>(v)); });
  return widget;
}

}  // namespace

// ---- RangeControl ----

void RangeControl::SetMinimum(Integer v) {
  const Integer old = value_;
  minimum_ = v;
  maximum_ = std::max(maximum_, v);
  value_ = std::clamp(value_, minimum_, maximum_);
  Changed(old);
}

void RangeControl::SetMaximum(Integer v) {
  const Integer old = value_;
  maximum_ = v;
  minimum_ = std::min(minimum_, v);
  value_ = std::clamp(value_, minimum_, maximum_);
  Changed(old);
}

void RangeControl::SetValue(Integer v) {
  const Integer old = value_;
  value_ = std::clamp(v, minimum_, maximum_);
  Changed(old);
}

void RangeControl::Changed(Integer oldValue) {
  Sync();
  if (value_ != oldValue) RaiseValueChanged();
}

void RangeControl::ValueFromUser(Integer v) {
  if (v == value_) return;
  value_ = v;
  detail::Dispatch([this] { RaiseValueChanged(); });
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
  return std::make_unique<detail::Peer>(Connected<QSlider, RangeControl>(this, &Slider::ValueFromUser));
}

void Slider::UpdatePeer(detail::Peer& peer) {
  RangeControl::UpdatePeer(peer);
  static const QSlider::TickPosition kTicks[] = {QSlider::NoTicks, QSlider::TicksBelow, QSlider::TicksAbove,
                                                 QSlider::TicksBothSides};
  peer.As<QSlider>()->setTickPosition(TickStyle_ >= 0 && TickStyle_ <= 3 ? kTicks[TickStyle_] : QSlider::NoTicks);
}

const ClassInfo& Slider::StaticClassInfo() {
  using C = Slider;
  static const ClassInfo info("Slider", &RangeControl::StaticClassInfo(),
                              {AccessorProperty("TickStyle", PropertyType::Enumeration, &C::TickStyle, &C::SetTickStyle)});
  return info;
}

// ---- ScrollBar ----

std::unique_ptr<detail::Peer> ScrollBar::MakePeer() {
  return std::make_unique<detail::Peer>(Connected<QScrollBar, RangeControl>(this, &ScrollBar::ValueFromUser));
}

const ClassInfo& ScrollBar::StaticClassInfo() {
  using C = ScrollBar;
  static const ClassInfo info("ScrollBar", &RangeControl::StaticClassInfo(),
                              {SyncedFieldProperty("AcceptFocus", PropertyType::Boolean, &C::AcceptFocus)});
  return info;
}

}  // namespace zp
