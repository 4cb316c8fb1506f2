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

  bool LockLeft = false;
  bool LockTop = false;
  bool LockRight = false;
  bool LockBottom = false;
  Integer TabIndex = 0;
  Integer TabPanelIndex = 0;
  String InitialParent;
  String HelpTag;
  bool AutoDeactivate = true;
  bool TabStop = true;

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  // Called after any of the geometry or state setters changed a value.
  virtual void StateChanged() {}

 private:
  Integer left_ = 0, top_ = 0, width_ = 100, height_ = 100;
  bool visible_ = true, enabled_ = true;
};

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
