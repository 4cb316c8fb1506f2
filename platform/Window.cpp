/*
 * Builds the Qt side of windows and container controls: a top-level window gets a frame widget
 * holding a menu bar above a content area, while a container placed in another window uses a bare
 * content widget as its control widget. Constructor opens the window, builds the frame, runs
 * Layout, CreateControls, each control's Open and the window's own Open, and only then lets Sync
 * show it. UpdatePeer pushes title, flags, size limits, place and visibility into the frame.
 * FrameResized and FrameMoved carry the user's changes back into the stored size and place.
 * Controls live in byName_ and order_, and focus order is linked across nested containers from
 * order_.
 */
#include "platform/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <algorithm>

#include "platform/Menu.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/detail/MenuNative.h"
#include "platform/detail/Peer.h"
#include "platform/detail/WindowNative.h"

namespace zp {

struct Window::Native {
  QPointer<QWidget> content;
  QPointer<QMenuBar> menuBar;
  QSize requested;  // the frame size last asked for

  // A native menu bar is drawn by the platform outside the frame, so it takes no height from it.
  int MenuBarHeight() const {
    if (menuBar.isNull() || menuBar->isHidden() || menuBar->isNativeMenuBar()) return 0;
    return menuBar->sizeHint().height();
  }
};

namespace detail {

// Lets the file-local frame widget and the detail functions reach Window's private members through
// its friend declaration.
struct WindowAccess {
  static void FrameResized(Window& w) { w.FrameResized(); }
  // The user moved the window: its place reads back where it now is.
  static void FrameMoved(Window& w, QPoint at) { w.FrameMoved(at.x(), at.y()); }
  static QWidget* Content(const Window& w) { return w.native_ ? w.native_->content.data() : nullptr; }
  static bool TopLevel(const Window& w) { return w.TopLevel(); }
  static void RebuildMenuBar(Window& w) { w.RebuildMenuBar(); }
  static QMenuBar* MenuBar(const Window& w) { return w.native_ ? w.native_->menuBar.data() : nullptr; }
};

}  // namespace detail

namespace {

// The window on the screen: the menu bar above, the content area below it.
class FrameWidget : public QWidget {
 public:
  // guard_ is a QPointer: once the window lets its frame go it reads null, and the handlers below
  // stop calling into window_.
  FrameWidget(Window& window, QObject* guard) : window_(window), guard_(guard) {}

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (!guard_.isNull()) detail::Dispatch([this] { detail::WindowAccess::FrameResized(window_); });
  }
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    // The move is stored at once and does not Sync, so the frame is not moved back; placed_ stays
    // as it was.
    if (!guard_.isNull()) detail::WindowAccess::FrameMoved(window_, e->pos());
  }
  void closeEvent(QCloseEvent* e) override {
    // The user closed the window: it closes as if code had called Close.
    e->accept();
    if (!guard_.isNull()) detail::Dispatch([this] { window_.Close(); });
  }

 private:
  Window& window_;
  QPointer<QObject> guard_;  // gone once the window has let its frame go
};

// Only the RGB bytes are used, so the colour is always opaque; 0x336699 paints QColor(0x33, 0x66,
// 0x99). Without a back colour the palette is left alone and no background is filled.
void Paint(QWidget* content, bool hasBackColor, Color back) {
  content->setAutoFillBackground(hasBackColor);
  if (hasBackColor) {
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(RedOf(back), GreenOf(back), BlueOf(back)));
    content->setPalette(palette);
  }
}

}  // namespace

namespace detail {

QWidget* ContentOf(const Window& window) { return WindowAccess::Content(window); }

// A container's widget is its content area, not a frame, so only top-level windows report one.
QWidget* FrameOf(const Window& window) { return WindowAccess::TopLevel(window) ? WidgetOf(window) : nullptr; }

void RebuildMenuBar(Window& window) { WindowAccess::RebuildMenuBar(window); }

QMenuBar* MenuBarOf(const Window& window) { return WindowAccess::MenuBar(window); }

// Widgets need a QApplication; under a plain QCoreApplication this is false and windows run their
// events without widgets.
bool GuiAvailable() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace detail

// These are the content area's size; the frame adds the menu bar's height.
Window::Window() : native_(std::make_unique<Native>()) {
  width_ = 600;
  height_ = 400;
}

Window::~Window() {
  // Each control is unrealized and detached so none keeps a host pointer to this window once it is
  // gone.
  for (const Ref<Control>& c : order_) {
    if (auto* rc = dynamic_cast<RectControl*>(c.get())) {
      rc->Unrealize();
      rc->host_ = nullptr;
    }
  }
}

void Window::Constructor() {
  // Null when the window is not owned by a shared_ptr; it is then not added to the open windows.
  Ref<Window> self = std::dynamic_pointer_cast<Window>(weak_from_this().lock());
  open_ = true;
  if (self) detail::AddOpenWindow(self);
  try {
    // The frame exists before CreateControls, so each control added there is realized as
    // _AddControl registers it.
    if (TopLevel() && detail::GuiAvailable()) BuildFrame();
    Event_Layout();
    Event_CreateControls();
  } catch (...) {
    // A window that failed to build is not left open for the next lookup to find.
    Forget();
    throw;
  }
  OpenControls();
  RuntimeDispatch([this] { Event_Open(); });
  // opened_ is set only after Open, and UpdatePeer shows the frame only when it is set, so the
  // window never appears before its Open has run.
  if (!open_) return;  // its Open closed it
  opened_ = true;
  UpdateFocusOrder();
  Sync();
}

// Clearing both flags makes the next Sync hide the frame.
void Window::Forget() {
  open_ = false;
  opened_ = false;
  detail::RemoveOpenWindow(this);
}

void Window::BuildFrame() {
  // Building is done once; a window that already has its widget keeps it.
  if (PeerOrNull() != nullptr) return;
  peer_ = detail::Peer::With([this](QObject* guard) { return new FrameWidget(*this, guard); });
  // peer_ must exist first: RebuildMenuBar finds the frame through it, and controls are realized
  // only after the content area and menu bar exist.
  native_->content = new QWidget(peer_->Widget());
  RebuildMenuBar();
  RealizeControls();
  Sync();
}

void Window::RealizeControls() {
  // A copy of order_, so the loop is unaffected if the list changes while it runs.
  for (const Ref<Control>& c : std::vector<Ref<Control>>(order_)) {
    if (auto* rc = dynamic_cast<RectControl*>(c.get())) rc->Realize(*this);
  }
}

std::unique_ptr<detail::Peer> Window::MakePeer() {
  // Placed in another window: the content area is the control's widget.
  auto* content = new QWidget;
  native_->content = content;
  return std::make_unique<detail::Peer>(content);
}

void Window::UpdatePeer(detail::Peer& peer) {
  // A container only places its widget as any control does and paints its background; frame, flags
  // and menu bar belong to top-level windows.
  if (!TopLevel()) {
    RectControl::UpdatePeer(peer);
    Paint(peer.Widget(), HasBackColor_, BackColor_);
    return;
  }
  auto* frame = peer.Widget();
  frame->setWindowTitle(detail::ToQ(Title_));
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (CloseButton_) flags |= Qt::WindowCloseButtonHint;
  if (MinimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
  // A window that cannot be resized offers no maximize button.
  if (MaximizeButton_ && Resizeable_) flags |= Qt::WindowMaximizeButtonHint;
  // Changing flags hides a window; only do it when they change.
  if (frame->windowFlags() != flags) frame->setWindowFlags(flags);
  if (native_->menuBar) native_->menuBar->setVisible(menuBar_ != nullptr && MenuBarVisible_);
  if (native_->content) Paint(native_->content, HasBackColor_, BackColor_);

  // Height is the content area's, so every frame height adds the bar: Height 400 with a 24-pixel
  // bar asks for 424, MinHeight 64 becomes 88. Saturating adds and the clamp keep huge MaxHeight
  // values inside Qt's widget limit.
  const int bar = native_->MenuBarHeight();
  auto side = [](Integer v) { return detail::ToInt(std::clamp<Integer>(v, 0, QWIDGETSIZE_MAX)); };
  if (Resizeable_) {
    frame->setMinimumSize(side(MinWidth_), side(SaturatingAdd(MinHeight_, bar)));
    frame->setMaximumSize(side(MaxWidth_), side(SaturatingAdd(MaxHeight_, bar)));
  } else {
    frame->setFixedSize(side(Width()), side(SaturatingAdd(Height(), bar)));
  }
  // Remembered so FrameResized can tell this request from a resize by the user.
  native_->requested = QSize(side(Width()), side(SaturatingAdd(Height(), bar)));
  if (frame->size() != native_->requested) frame->resize(native_->requested);
  if (native_->content) native_->content->setGeometry(0, bar, side(Width()), side(Height()));
  if (native_->menuBar) native_->menuBar->setGeometry(0, 0, frame->width(), bar);
  // Within Qt's widget size limit, so the frame's far corner still fits in an int.
  auto place = [](Integer v) { return detail::ToInt(std::clamp<Integer>(v, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)); };
  // Until Left or Top is set, the platform chooses where the frame appears.
  if (placed_) frame->move(place(Left()), place(Top()));
  frame->setEnabled(Enabled());

  // Shown only once Open has run, while still open, and when Visible.
  const bool show = opened_ && open_ && Visible();
  // Full screen changes come first; otherwise visibility is changed only when it differs, e.g. a
  // hidden normal frame that should show gets setVisible(true).
  if (show && FullScreen_ && !frame->isFullScreen()) {
    frame->showFullScreen();
  } else if (show && !FullScreen_ && frame->isFullScreen()) {
    frame->showNormal();
  } else if (show != frame->isVisible()) {
    frame->setVisible(show);
  }
}

// Lays out the bar and content again and works out the content size as the frame's height less the
// bar, never below zero.
void Window::FrameResized() {
  QWidget* frame = detail::FrameOf(*this);
  if (frame == nullptr || native_->content.isNull()) return;
  const int bar = native_->MenuBarHeight();
  if (native_->menuBar) native_->menuBar->setGeometry(0, 0, frame->width(), bar);
  const QSize content(frame->width(), frame->height() - bar);
  native_->content->setGeometry(0, bar, content.width(), std::max(0, content.height()));
  // Nothing changed for the window: the content area already has the stored size.
  if (content.width() == Width() && content.height() == Height()) return;
  // E.g. Height 400 asked for a 400-pixel frame while the bar measured 0; with a 24-pixel bar the
  // content is 376, so Sync asks for 424.
  if (frame->size() == native_->requested) {
    // Our own request, made while the menu bar's height was not yet known: ask again.
    Sync();
    return;
  }
  // Any other size came from the user, and the window adopts it.
  ContentResized(content.width(), std::max(0, content.height()));
}

void Window::FrameMoved(Integer left, Integer top) {
  left_ = left;
  top_ = top;
}

void Window::ContentResized(Integer width, Integer height) {
  width_ = width;
  height_ = height;
  GeometryChanged();
}

void Window::ChildrenFollow() {
  for (const Ref<Control>& c : std::vector<Ref<Control>>(order_)) {
    auto* rc = dynamic_cast<RectControl*>(c.get());
    // Only controls sitting directly on the window follow it; those with a parent control are left
    // out here.
    if (rc != nullptr && rc->ParentControl() == nullptr) rc->FollowParent();
  }
}

void Window::_AddControl(const String& name, Ref<Control> control) {
  // A nil control is rejected before anything changes.
  if (!control) throw NilObjectException("Nil object");
  // Replacing a name unrealizes and detaches the old control and drops it from order_; the new one
  // goes to the end of creation order.
  if (auto old = byName_.find(name); old != byName_.end()) {
    if (auto* rc = dynamic_cast<RectControl*>(old->second.get())) {
      rc->Unrealize();
      rc->host_ = nullptr;
    }
    order_.erase(std::find(order_.begin(), order_.end(), old->second));
  }
  byName_[name] = control;
  order_.push_back(control);
  control->Name = name;
  if (auto* rc = dynamic_cast<RectControl*>(control.get())) {
    rc->host_ = this;
    rc->Reanchor();
    rc->Realize(*this);
    // Controls registered earlier that name this one as their parent now sit in it.
    for (const Ref<Control>& c : order_) {
      auto* other = dynamic_cast<RectControl*>(c.get());
      if (other != nullptr && other != rc && other->InitialParent() == name) {
        other->Reanchor();
        other->Sync();
      }
    }
  }
  UpdateFocusOrder();
}

Ref<Control> Window::_ControlByName(std::string_view name) const {
  // Exact, case-sensitive match on the registered name.
  auto it = byName_.find(String(name));
  return it == byName_.end() ? nullptr : it->second;
}

void Window::SetMenuBar(Ref<zp::MenuBar> bar) {
  menuBar_ = std::move(bar);
  RebuildMenuBar();
}

void Window::RebuildMenuBar() {
  QWidget* frame = detail::FrameOf(*this);
  // Without a frame nothing is built; BuildFrame calls this again, so a bar set earlier still
  // appears.
  if (frame == nullptr) return;
  // A fresh bar each time; the old one may be in the middle of its own action, so it goes later.
  if (QMenuBar* old = native_->menuBar.data()) {
    old->hide();
    old->deleteLater();
  }
  // A QMenuBar is made even when no menu bar is set; UpdatePeer then hides it.
  native_->menuBar = new QMenuBar(frame);
  if (menuBar_) detail::FillMenuBar(*native_->menuBar, *menuBar_);
  // The bar's height changes the frame's size, so geometry is worked out again.
  Sync();
}

void Window::Show() {
  SetVisible(true);
  // Raised and activated only if SetVisible actually showed the frame, which it cannot before Open
  // has run.
  if (QWidget* frame = detail::FrameOf(*this); frame != nullptr && frame->isVisible()) {
    frame->raise();
    frame->activateWindow();
  }
}

void Window::Hide() { SetVisible(false); }

void Window::Close() {
  // A window already closed ignores further calls, so a user close after a code close does
  // nothing.
  if (!open_) return;
  // Holds a reference for the rest of Close, so the window outlives its Close handler and Forget
  // even if they drop the other references.
  Ref<Window> keep = std::dynamic_pointer_cast<Window>(weak_from_this().lock());
  RuntimeDispatch([this] { Event_Close(); });
  Forget();
  for (const Ref<Control>& c : order_) {
    if (auto* rc = dynamic_cast<RectControl*>(c.get())) rc->Unrealize();
  }
  // Letting the frame go nulls its guard; a container keeps its widget, which lives in its host's
  // window.
  if (TopLevel()) peer_.reset();
}

void Window::OpenControls() {
  for (const Ref<Control>& c : std::vector<Ref<Control>>(order_)) {
    if (auto* rc = dynamic_cast<RectControl*>(c.get())) rc->OpenControl();
  }
}

Window* Window::TopWindow() {
  Window* w = this;
  while (w->host_ != nullptr) w = w->host_;
  return w;
}

void Window::UpdateFocusOrder() {
  // Ordering runs from the outermost window, so a container's controls join one chain with its
  // host's.
  Window* top = TopWindow();
  if (!top->opened_) return;  // the window orders focus once, when it opens
  std::vector<RectControl*> chain;
  top->CollectFocusOrder(nullptr, chain);
  // Only widgets that take focus are linked: Qt drops a link to or from one that cannot, which
  // would leave the controls after a label or an arrow pair in their creation order.
  QWidget* previous = nullptr;
  for (RectControl* rc : chain) {
    QWidget* w = detail::WidgetOf(*rc);
    if (w == nullptr || !rc->AcceptsFocus()) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void Window::CollectFocusOrder(RectControl* parent, std::vector<RectControl*>& out) const {
  std::vector<RectControl*> level;
  for (const Ref<Control>& c : order_) {
    auto* rc = dynamic_cast<RectControl*>(c.get());
    if (rc != nullptr && rc->ParentControl() == parent) level.push_back(rc);
  }
  // A stable sort, so equal TabIndex keeps creation order: TabIndex 2, 0, 2 for A, B, C gives B,
  // A, C.
  std::stable_sort(level.begin(), level.end(),
                   [](const RectControl* a, const RectControl* b) { return a->TabIndex() < b->TabIndex(); });
  for (RectControl* rc : level) {
    out.push_back(rc);
    CollectFocusOrder(rc, out);
    // After a control's children come a container's own controls, depth first.
    if (auto* inner = dynamic_cast<Window*>(rc)) inner->CollectFocusOrder(nullptr, out);
  }
}

const ClassInfo& Window::StaticClassInfo() {
  using W = Window;
  using T = PropertyType;
  // Field properties are only stored; accessor properties go through the Set methods.
  static const ClassInfo info(
      "Window", &RectControl::StaticClassInfo(),
      {
          AccessorProperty("MinWidth", T::Integer, &W::MinWidth, &W::SetMinWidth),
          AccessorProperty("MinHeight", T::Integer, &W::MinHeight, &W::SetMinHeight),
          AccessorProperty("MaxWidth", T::Integer, &W::MaxWidth, &W::SetMaxWidth),
          AccessorProperty("MaxHeight", T::Integer, &W::MaxHeight, &W::SetMaxHeight),
          FieldProperty("Frame", T::Integer, &W::Frame),
          AccessorProperty("Title", T::String, &W::Title, &W::SetTitle),
          AccessorProperty("CloseButton", T::Boolean, &W::CloseButton, &W::SetCloseButton),
          AccessorProperty("Resizeable", T::Boolean, &W::Resizeable, &W::SetResizeable),
          AccessorProperty("MaximizeButton", T::Boolean, &W::MaximizeButton, &W::SetMaximizeButton),
          AccessorProperty("MinimizeButton", T::Boolean, &W::MinimizeButton, &W::SetMinimizeButton),
          FieldProperty("FullScreenButton", T::Boolean, &W::FullScreenButton),
          FieldProperty("Composite", T::Boolean, &W::Composite),
          FieldProperty("MacProcId", T::Integer, &W::MacProcId),
          FieldProperty("Placement", T::Integer, &W::Placement),
          FieldProperty("LiveResize", T::Boolean, &W::LiveResize),
          AccessorProperty("FullScreen", T::Boolean, &W::FullScreen, &W::SetFullScreen),
          AccessorProperty("HasBackColor", T::Boolean, &W::HasBackColor, &W::SetHasBackColor),
          AccessorProperty("BackColor", T::Color, &W::BackColor, &W::SetBackColor),
          AccessorProperty("MenuBarVisible", T::Boolean, &W::MenuBarVisible, &W::SetMenuBarVisible),
          ObjectProperty("MenuBar"),
      });
  return info;
}

ContainerControl::ContainerControl() = default;
ContainerControl::~ContainerControl() = default;

// Builds the design only: no frame, no open-window registration and no Open; those wait for the
// host.
void ContainerControl::Constructor() {
  Event_Layout();
  Event_CreateControls();
}

// As in Window::Constructor, the controls' Open runs before the container's own.
void ContainerControl::OpenControl() {
  OpenControls();
  RuntimeDispatch([this] { Event_Open(); });
}

const ClassInfo& ContainerControl::StaticClassInfo() {
  using C = ContainerControl;
  using T = PropertyType;
  // Inherits Window's properties and adds the focus and drawing fields, of which only AcceptFocus
  // is synced.
  static const ClassInfo info("ContainerControl", &Window::StaticClassInfo(),
                              {
                                  SyncedFieldProperty("AcceptFocus", T::Boolean, &C::AcceptFocus),
                                  FieldProperty("AcceptTabs", T::Boolean, &C::AcceptTabs),
                                  FieldProperty("EraseBackground", T::Boolean, &C::EraseBackground),
                                  FieldProperty("Transparent", T::Boolean, &C::Transparent),
                                  FieldProperty("UseFocusRing", T::Boolean, &C::UseFocusRing),
                              });
  return info;
}

}  // namespace zp
