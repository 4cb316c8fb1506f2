#pragma once
// The bases of every control. A control is a plain object with properties until the platform
// gives it a widget; so chart code can be exercised without any window.
#include <memory>

#include "platform/Events.h"
#include "platform/Graphics.h"
#include "platform/Properties.h"

namespace zp {

namespace detail {
struct CanvasAccess;
}

class Control : public Object {
 public:
  Control();
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  String Name;
  Integer Index = -2147483648LL;  // not a member of a control array

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();
};

namespace detail {
class Peer;  // the Qt side of a control: its widget
}
class Window;

// A control with a place and a size. Left and Top are measured in the content area of the
// window (or container) whose registry holds the control, also when the control sits on a tab
// of a tab panel; the widget's Qt parent is always that content area, and a control "inside"
// another one (InitialParent) only follows it: it shows with it, and its locks keep its
// distances to that parent's edges when the parent moves or resizes.
class RectControl : public Control {
 public:
  RectControl();
  ~RectControl() override;

  Integer Left() const { return left_; }
  Integer Top() const { return top_; }
  Integer Width() const { return width_; }
  Integer Height() const { return height_; }
  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  void SetLeft(Integer v);
  void SetTop(Integer v);
  void SetWidth(Integer v);
  void SetHeight(Integer v);
  void SetVisible(bool v);
  void SetEnabled(bool v);

  bool LockLeft() const { return lockLeft_; }
  bool LockTop() const { return lockTop_; }
  bool LockRight() const { return lockRight_; }
  bool LockBottom() const { return lockBottom_; }
  void SetLockLeft(bool v);
  void SetLockTop(bool v);
  void SetLockRight(bool v);
  void SetLockBottom(bool v);

  // Keyboard focus visits the controls of one parent in this order.
  Integer TabIndex() const { return tabIndex_; }
  void SetTabIndex(Integer v);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  // The control this one sits in when the window is built ("" for the window itself) and, when
  // that is a tab panel, the tab it sits on, counted from 1 (0: on no tab).
  const String& InitialParent() const { return initialParent_; }
  void SetInitialParent(String v);
  Integer TabPanelIndex() const { return tabPanelIndex_; }
  void SetTabPanelIndex(Integer v);
  // Shown as the control's tooltip; "" shows none.
  const String& HelpTag() const { return helpTag_; }
  void SetHelpTag(String v);

  bool AutoDeactivate = true;  // stored only

  // The window or container whose registry holds this control; nullptr before it is added.
  Window* Host() const { return host_; }
  // The control named by InitialParent in the same registry, or nullptr (the host itself).
  RectControl* ParentControl() const;
  // Whether the control shows now: its own Visible, its parent's, and on a tab, that tab's
  // being the current one.
  bool IsShown() const;
  // Its own Enabled and its parent's.
  bool IsEnabledNow() const;
  // Whether the control has its widget (it has joined a window that shows).
  bool HasWidget() const;
  // Asks the widget to repaint soon; does nothing without a widget.
  void Invalidate();
  // The Qt side of the control; nullptr while it is a plain object.
  detail::Peer* PeerOrNull() const { return peer_.get(); }
  // Gives every property with a visible effect to the widget again, and to the controls that
  // sit in this one (their visibility may follow ours). Setters do this themselves.
  void Sync();

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  // Called after any of the geometry or state setters changed a value.
  virtual void StateChanged();

  // Makes this class's widget. Called once, when the control joins a window that has one.
  virtual std::unique_ptr<detail::Peer> MakePeer();
  // Gives the widget every value with a visible effect. Signals of the widget are blocked
  // meanwhile, so only a user's action ever reaches the control from its widget.
  virtual void UpdatePeer(detail::Peer& peer);
  // Whether the control takes keyboard focus at all (TabStop then chooses whether Tab does).
  virtual bool AcceptsFocus() const { return true; }
  // The window runs this for each of its controls, in creation order, before its own Open.
  virtual void OpenControl() {}
  // Whether a control sitting in this one on the given tab (TabPanelIndex) shows now.
  virtual bool ShowsTab(Integer /*tab*/) const { return true; }

 private:
  friend class Window;
  struct Rect {
    Integer left = 0, top = 0, width = 0, height = 0;
  };
  Rect ParentRect() const;
  void Reanchor();
  void Placed();
  void FollowParent();
  void GeometryChanged();
  void Realize(Window& host);
  void Unrealize();

  Integer left_ = 0, top_ = 0, width_ = 100, height_ = 100;
  bool visible_ = true, enabled_ = true;
  bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
  Integer tabIndex_ = 0;
  bool tabStop_ = true;
  String initialParent_;
  Integer tabPanelIndex_ = 0;
  String helpTag_;

  Window* host_ = nullptr;
  // The parent's rectangle and ours when our place was last set; the locks work from these,
  // so shrinking a parent and growing it again brings every control back exactly.
  Rect anchorParent_, anchorSelf_;
  std::unique_ptr<detail::Peer> peer_;
};

// A property backed by a plain field of a control whose widget shows it: after the field is
// written, the widget is brought up to date.
template <class C, class T>
PropertyInfo SyncedFieldProperty(String name, PropertyType type, T C::*member) {
  PropertyInfo info = FieldProperty(std::move(name), type, member);
  info.set = [member](Object& o, const PropertyValue& v) {
    const T* value = std::get_if<T>(&v);
    if (value == nullptr) throw TypeMismatchException("Type mismatch");
    static_cast<C&>(o).*member = *value;
    static_cast<C&>(o).Sync();
  };
  return info;
}

// A property whose change shows: getter, setter (which brings the widget up to date) and the
// storage, which the class's property table names as Name_.
#define ZP_SHOWN_PROPERTY(Type, Name, initial)                    \
 public:                                                          \
  const Type& Name() const { return Name##_; }                    \
  void Set##Name(Type v) {                                        \
    Name##_ = std::move(v);                                       \
    Sync();                                                       \
  }                                                               \
                                                                  \
 protected:                                                       \
  Type Name##_ = initial;                                         \
                                                                  \
 public:

class Canvas : public RectControl {
 public:
  Canvas();
  ~Canvas() override;

  bool AcceptFocus = false;
  bool AcceptTabs = false;
  bool DoubleBuffer = false;
  bool EraseBackground = true;
  bool Transparent = false;
  bool UseFocusRing = true;

 protected:
  std::unique_ptr<detail::Peer> MakePeer() override;
  bool AcceptsFocus() const override { return AcceptFocus; }
  void OpenControl() override;

 public:
  // The control's own persistent surface: what is drawn on it stays until drawn over.
  Ref<zp::Graphics> Graphics();
  // Replaces the control's own surface (tests draw on a recording surface).
  void SetGraphics(Ref<zp::Graphics> surface);

  // Events as delegates, for a window that binds them.
  Event<void()> Open;
  Event<bool(Integer, Integer)> MouseDown;
  Event<void(zp::Graphics&)> Paint;

  // The platform calls these; a subclass that handles an event overrides them.
  virtual void Event_Open() { Open.Raise(); }
  virtual bool Event_MouseDown(Integer x, Integer y) { return MouseDown.Raise(x, y); }
  virtual void Event_Paint(zp::Graphics& g) { Paint.Raise(g); }

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 private:
  friend struct detail::CanvasAccess;
  class Backing;  // the raster surface over the backing image, made on first use
  Ref<zp::Graphics> surface_;
  std::shared_ptr<Backing> backing_;
};

}  // namespace zp
