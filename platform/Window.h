#pragma once
// Top-level windows and container controls. A window owns its controls through a registry by
// name; its code reaches each control by looking it up there on every use.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Control.h"

namespace zp {

class MenuBar;
namespace detail {
struct WindowAccess;
}

class Window : public RectControl {
 public:
  Window();
  ~Window() override;

  // Builds the window: its widget, then its Layout and CreateControls events, then the Open of
  // each of its controls in creation order, then its own Open; it shows when Visible. The window
  // is open from the first step, so RuntimeGetImplicitWindow finds it while it builds.
  // An exception from Layout or CreateControls ends the building and passes on.
  virtual void Constructor();

  // Registers a control under a name (a control registered earlier under that name leaves the
  // window). When the window has its widget, the control gets its own at once.
  void _AddControl(const String& name, Ref<Control> control);
  // The control registered under exactly this name, or nil.
  Ref<Control> _ControlByName(std::string_view name) const;
  // The registered controls, in the order they were added.
  const std::vector<Ref<Control>>& Controls() const { return order_; }

  // Width and Height are the content area's; Left and Top the window's place on the screen.
  ZP_SHOWN_PROPERTY(Integer, MinWidth, 64)
  ZP_SHOWN_PROPERTY(Integer, MinHeight, 64)
  ZP_SHOWN_PROPERTY(Integer, MaxWidth, 32000)
  ZP_SHOWN_PROPERTY(Integer, MaxHeight, 32000)
  ZP_SHOWN_PROPERTY(String, Title, "Untitled")
  ZP_SHOWN_PROPERTY(bool, CloseButton, true)
  ZP_SHOWN_PROPERTY(bool, Resizeable, true)
  ZP_SHOWN_PROPERTY(bool, MaximizeButton, true)
  ZP_SHOWN_PROPERTY(bool, MinimizeButton, true)
  ZP_SHOWN_PROPERTY(bool, FullScreen, false)
  ZP_SHOWN_PROPERTY(bool, HasBackColor, false)
  ZP_SHOWN_PROPERTY(Color, BackColor, 0xFFFFFF)
  ZP_SHOWN_PROPERTY(bool, MenuBarVisible, true)

  // Codes that only the design carries; stored.
  Integer Frame = 0;
  Integer Placement = 0;
  Integer MacProcId = 0;
  bool Composite = false;
  bool FullScreenButton = false;
  bool LiveResize = true;

  // The menu bar the window shows; nil shows none.
  Ref<zp::MenuBar> MenuBar() const { return menuBar_; }
  void SetMenuBar(Ref<zp::MenuBar> bar);

  void Show();
  void Hide();
  // Closes the window: its Close event, then it leaves the open windows and its widgets go.
  void Close();
  bool IsOpen() const { return open_; }

  Event<void()> Open;

  // The platform calls these; a window class that handles an event overrides them.
  virtual void Event_Layout() {}
  virtual void Event_CreateControls() {}
  virtual void Event_Open() { Open.Raise(); }
  virtual void Event_Close() {}

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

  struct Native;  // the Qt side: frame, menu bar, content area

 protected:
  // A container lives inside another window; a window stands on the screen by itself.
  virtual bool TopLevel() const { return true; }
  std::unique_ptr<detail::Peer> MakePeer() override;
  void UpdatePeer(detail::Peer& peer) override;
  bool AcceptsFocus() const override { return false; }
  // Runs each control's Open, in creation order.
  void OpenControls();
  // Keyboard focus order: each parent's controls by TabIndex, depth first.
  void UpdateFocusOrder();

 private:
  friend class RectControl;
  friend struct Native;
  friend struct detail::WindowAccess;
  void BuildFrame();
  void FrameResized();
  void FrameMoved(Integer left, Integer top);
  void RebuildMenuBar();
  void Forget();
  void RealizeControls();
  // The user resized the window; the content area now has this size.
  void ContentResized(Integer width, Integer height);
  void ChildrenFollow();
  void CollectFocusOrder(RectControl* parent, std::vector<RectControl*>& out) const;
  Window* TopWindow();

  std::unordered_map<String, Ref<Control>> byName_;
  std::vector<Ref<Control>> order_;
  Ref<zp::MenuBar> menuBar_;
  std::unique_ptr<Native> native_;
  bool open_ = false;
  bool opened_ = false;  // Open has run: the window may show
  bool placed_ = false;  // Left or Top was set
};

// A window-like panel with its own design and controls, placed in another window as one control.
class ContainerControl : public Window {
 public:
  ContainerControl();
  ~ContainerControl() override;

  // Runs Layout and CreateControls. The container opens with the window it is placed in.
  void Constructor() override;

  bool AcceptFocus = false;
  bool AcceptTabs = false;
  bool EraseBackground = true;
  bool Transparent = false;
  bool UseFocusRing = true;

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  bool TopLevel() const override { return false; }
  bool AcceptsFocus() const override { return AcceptFocus; }
  void OpenControl() override;
};

}  // namespace zp
