/*
 * Keeps a control's geometry and state in fields and mirrors them onto a Qt widget peer. Each
 * setter stores its value and ends in StateChanged, which calls Sync: Sync pushes the fields to
 * the widget and then syncs every control whose InitialParent names this one. Geometry setters
 * also retake the anchor and then call GeometryChanged, which makes each child run FollowParent.
 * FollowParent moves and resizes the child according to its locks and how far the parent's edges
 * moved since the anchor. Parents are resolved by name through the host window, and a looping
 * chain counts as no parent.
 */
#include <algorithm>

#include "platform/Control.h"
#include "platform/Text.h"
#include "platform/Window.h"
#include "platform/detail/Peer.h"
#include "platform/detail/WindowNative.h"

namespace zp {

RectControl::RectControl() = default;
RectControl::~RectControl() = default;

// Reanchor runs before GeometryChanged, so this control's own new place becomes its base before
// its children move with it.
void RectControl::SetLeft(Integer v) { left_ = v, Placed(), Reanchor(), GeometryChanged(); }
void RectControl::SetTop(Integer v) { top_ = v, Placed(), Reanchor(), GeometryChanged(); }

// A window on the screen stays where the system puts it until code gives it a place.
void RectControl::Placed() {
  if (auto* w = dynamic_cast<Window*>(this)) w->placed_ = true;
}
// Unlike Left and Top, a size change does not mark a window as placed.
void RectControl::SetWidth(Integer v) { width_ = v, Reanchor(), GeometryChanged(); }
void RectControl::SetHeight(Integer v) { height_ = v, Reanchor(), GeometryChanged(); }
void RectControl::SetVisible(bool v) { visible_ = v, StateChanged(); }
void RectControl::SetEnabled(bool v) { enabled_ = v, StateChanged(); }

// A lock counts from the moment it is set: the control keeps the distances it has now.
void RectControl::SetLockLeft(bool v) { lockLeft_ = v, Reanchor(); }
void RectControl::SetLockTop(bool v) { lockTop_ = v, Reanchor(); }
void RectControl::SetLockRight(bool v) { lockRight_ = v, Reanchor(); }
void RectControl::SetLockBottom(bool v) { lockBottom_ = v, Reanchor(); }

// Only the focus order changes here; the widget itself needs no Sync.
void RectControl::SetTabIndex(Integer v) {
  tabIndex_ = v;
  if (host_ != nullptr) host_->UpdateFocusOrder();
}

void RectControl::SetTabStop(bool v) { tabStop_ = v, StateChanged(); }

// The anchor is retaken against the new parent's rectangle, so the locks measure from where the
// control sits in it now.
void RectControl::SetInitialParent(String v) {
  initialParent_ = std::move(v);
  Reanchor();
  // A control stays above the one it sits in.
  if (QWidget* w = detail::WidgetOf(*this)) w->raise();
  StateChanged();
  if (host_ != nullptr) host_->UpdateFocusOrder();
}

void RectControl::SetTabPanelIndex(Integer v) { tabPanelIndex_ = v, StateChanged(); }
void RectControl::SetHelpTag(String v) { helpTag_ = std::move(v), StateChanged(); }

void RectControl::StateChanged() { Sync(); }

namespace {
// No host, an empty name, or a named control that is not a RectControl all give nil.
RectControl* Named(const Window* host, const String& name) {
  if (host == nullptr || name.empty()) return nullptr;
  return dynamic_cast<RectControl*>(host->_ControlByName(name).get());
}
}  // namespace

RectControl* RectControl::ParentControl() const {
  RectControl* parent = Named(host_, initialParent_);
  // A chain of parents that loops would never end; a control in one sits on its host.
  std::size_t steps = 0;
  for (RectControl* p = parent; p != nullptr; p = Named(p->host_, p->initialParent_)) {
    if (p == this || ++steps > host_->Controls().size()) return nullptr;
  }
  return parent;
}

bool RectControl::IsShown() const {
  if (!visible_) return false;
  RectControl* parent = ParentControl();
  if (parent == nullptr) return true;
  // A TabPanelIndex of 0 or less shows the control on every panel of its parent; otherwise the
  // parent must show that panel.
  return parent->IsShown() && (tabPanelIndex_ <= 0 || parent->ShowsTab(tabPanelIndex_));
}

bool RectControl::IsEnabledNow() const {
  RectControl* parent = ParentControl();
  // A control counts as enabled only while it and every control above it are enabled.
  return enabled_ && (parent == nullptr || parent->IsEnabledNow());
}

bool RectControl::HasWidget() const { return detail::WidgetOf(*this) != nullptr; }

void RectControl::Invalidate() {
  if (QWidget* w = detail::WidgetOf(*this)) w->update();
}

void RectControl::Sync() {
  // Without a widget the control still passes the sync on to its children.
  if (peer_ && peer_->Widget() != nullptr) UpdatePeer(*peer_);
  if (host_ == nullptr) return;
  for (const Ref<Control>& c : host_->Controls()) {
    auto* child = dynamic_cast<RectControl*>(c.get());
    if (child != nullptr && child != this && child->ParentControl() == this) child->Sync();
  }
}

std::unique_ptr<detail::Peer> RectControl::MakePeer() { return std::make_unique<detail::Peer>(new QWidget); }

void RectControl::UpdatePeer(detail::Peer& peer) {
  QWidget* w = peer.Widget();
  // Qt keeps a widget's far corner as int position + size - 1: both stay within Qt's widget
  // size limit, so any Integer a design or the locks give still fits.
  auto place = [](Integer v) { return detail::ToInt(std::clamp<Integer>(v, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)); };
  auto side = [](Integer v) { return detail::ToInt(std::clamp<Integer>(v, 0, QWIDGETSIZE_MAX)); };
  w->setGeometry(place(left_), place(top_), side(width_), side(height_));
  w->setEnabled(IsEnabledNow());
  w->setToolTip(detail::ToQ(helpTag_));
  // A tab stop takes focus by Tab and by click, and a control without one takes focus only by
  // click.
  const Qt::FocusPolicy focus = !AcceptsFocus() ? Qt::NoFocus : tabStop_ ? Qt::StrongFocus : Qt::ClickFocus;
  // This is read before setFocusPolicy replaces it.
  const bool wasLinked = w->focusPolicy() != Qt::NoFocus;
  w->setFocusPolicy(focus);
  w->setVisible(IsShown());
  // The focus chain links only controls that take focus: one that starts or stops taking it
  // joins or leaves the chain.
  if (host_ != nullptr && (focus != Qt::NoFocus) != wasLinked) host_->UpdateFocusOrder();
}

RectControl::Rect RectControl::ParentRect() const {
  // A parent control's rectangle is given in the same coordinates as its children's. The host
  // gives an origin of 0, 0 with its own size, and a control without a host gets an empty
  // rectangle.
  if (RectControl* parent = ParentControl()) return {parent->left_, parent->top_, parent->width_, parent->height_};
  if (host_ != nullptr) return {0, 0, host_->width_, host_->height_};
  return {};
}

void RectControl::Reanchor() {
  anchorParent_ = ParentRect();
  anchorSelf_ = {left_, top_, width_, height_};
}

namespace {
// One axis of the locks: where the control starts and how long it is, given how far the
// parent's near and far edges moved since the anchor was taken.
// Designs may place a control anywhere in the Integer range, so the sums saturate.
std::pair<Integer, Integer> Follow(Integer start, Integer length, Integer nearMoved, Integer farMoved,
                                   bool lockNear, bool lockFar) {
  if (lockNear && lockFar) {
    // With both locks the control stretches. For example, a 50-wide child whose parent's far edge
    // moves 100 while its near edge stays put becomes 150 wide. If the parent shrinks by more than
    // the length, the width stops at 0.
    return {SaturatingAdd(start, nearMoved), std::max<Integer>(0, SaturatingSub(SaturatingAdd(length, farMoved), nearMoved))};
  }
  if (lockFar) return {SaturatingAdd(start, farMoved), length};
  // With no lock, or only the near one, the control rides along with the parent's near edge.
  return {SaturatingAdd(start, nearMoved), length};
}
Integer Moved(Integer now, Integer then) { return SaturatingSub(now, then); }
Integer FarEdge(Integer start, Integer length) { return SaturatingAdd(start, length); }
}  // namespace

// The result is always computed from the anchor, never from the last position. A child that was
// squeezed to width 0 therefore regains its full width when the parent grows back.
void RectControl::FollowParent() {
  const Rect p = ParentRect();
  const Rect& a = anchorParent_;
  const Rect& s = anchorSelf_;
  auto [left, width] = Follow(s.left, s.width, Moved(p.left, a.left),
                              Moved(FarEdge(p.left, p.width), FarEdge(a.left, a.width)), lockLeft_, lockRight_);
  auto [top, height] = Follow(s.top, s.height, Moved(p.top, a.top),
                              Moved(FarEdge(p.top, p.height), FarEdge(a.top, a.height)), lockTop_, lockBottom_);
  // An unchanged result stops here, which also ends the cascade down to the children.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // The anchor is deliberately left as it was, so later parent moves are still measured from it.
  left_ = left, top_ = top, width_ = width, height_ = height;
  GeometryChanged();
}

void RectControl::GeometryChanged() {
  StateChanged();
  if (auto* self = dynamic_cast<Window*>(this)) self->ChildrenFollow();
  if (host_ == nullptr) return;
  // The loop walks a copy, so changes to the host's list while children follow do not disturb the
  // iteration.
  for (const Ref<Control>& c : std::vector<Ref<Control>>(host_->Controls())) {
    auto* child = dynamic_cast<RectControl*>(c.get());
    if (child != nullptr && child != this && child->ParentControl() == this) child->FollowParent();
  }
}

void RectControl::Realize(Window& host) {
  // Realizing twice creates no second widget, and a host without a content widget leaves the
  // control unrealized.
  if (peer_ && peer_->Widget() != nullptr) return;
  QWidget* content = detail::ContentOf(host);
  if (content == nullptr) return;
  peer_ = MakePeer();
  peer_->Widget()->setParent(content);
  // A window realizes its own controls before its first Sync, so that Sync can reach their
  // widgets.
  if (auto* self = dynamic_cast<Window*>(this)) self->RealizeControls();
  Sync();
}

// After this HasWidget is false, and a later Realize builds a new peer.
void RectControl::Unrealize() { peer_.reset(); }

const ClassInfo& RectControl::StaticClassInfo() {
  using R = RectControl;
  using T = PropertyType;
  // The table is built once, on first use. Each property maps to its getter and setter, so setting
  // one through the table runs the same side effects as a direct call.
  static const ClassInfo info(
      "RectControl", &Control::StaticClassInfo(),
      {
          AccessorProperty("Left", T::Integer, &R::Left, &R::SetLeft),
          AccessorProperty("Top", T::Integer, &R::Top, &R::SetTop),
          AccessorProperty("Width", T::Integer, &R::Width, &R::SetWidth),
          AccessorProperty("Height", T::Integer, &R::Height, &R::SetHeight),
          AccessorProperty("Visible", T::Boolean, &R::Visible, &R::SetVisible),
          AccessorProperty("Enabled", T::Boolean, &R::Enabled, &R::SetEnabled),
          AccessorProperty("LockLeft", T::Boolean, &R::LockLeft, &R::SetLockLeft),
          AccessorProperty("LockTop", T::Boolean, &R::LockTop, &R::SetLockTop),
          AccessorProperty("LockRight", T::Boolean, &R::LockRight, &R::SetLockRight),
          AccessorProperty("LockBottom", T::Boolean, &R::LockBottom, &R::SetLockBottom),
          AccessorProperty("TabIndex", T::Integer, &R::TabIndex, &R::SetTabIndex),
          AccessorProperty("TabPanelIndex", T::Integer, &R::TabPanelIndex, &R::SetTabPanelIndex),
          AccessorProperty("InitialParent", T::String, &R::InitialParent, &R::SetInitialParent),
          AccessorProperty("HelpTag", T::String, &R::HelpTag, &R::SetHelpTag),
          FieldProperty("AutoDeactivate", T::Boolean, &R::AutoDeactivate),
          AccessorProperty("TabStop", T::Boolean, &R::TabStop, &R::SetTabStop),
      });
  return info;
}

}  // namespace zp
