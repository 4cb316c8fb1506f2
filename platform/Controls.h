#pragma once
// The standard controls. Each declares its properties (name and declared type) for designs and
// raises its events to the delegates bound to it, with itself as the sender.
//
// Change events (a slider's or scroll bar's ValueChanged, a pop-up menu's or tab panel's Change)
// report every change of the value, made by the user or by code; code that sets a value sees
// the handlers run before the setter returns, and what they raise passes to that code. Action
// events (check box, push button) and the arrows' Up and Down report a user's action only.
// Nothing is queued: a handler bound after a value was set never hears of it.
#include <vector>

#include "platform/Control.h"

namespace zp {

// A control that shows text in a font of its own.
class TextControl : public RectControl {
 public:
  // "System" is the platform's own font; TextSize 0 its default size, otherwise pixels.
  ZP_SHOWN_PROPERTY(String, TextFont, "System")
  ZP_SHOWN_PROPERTY(float, TextSize, 0.0f)
  ZP_SHOWN_PROPERTY(bool, Bold, false)
  ZP_SHOWN_PROPERTY(bool, Italic, false)
  ZP_SHOWN_PROPERTY(bool, Underline, false)
  FontUnitValue TextUnit;  // stored: sizes are pixels whatever the unit

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  void UpdatePeer(detail::Peer& peer) override;
};

class Label : public TextControl {
 public:
  // The text shown; Caption is the same text under the name code uses.
  ZP_SHOWN_PROPERTY(String, Text, "")
  const String& Caption() const { return Text(); }
  void SetCaption(String v) { SetText(std::move(v)); }
  // 0 default (left), 1 left, 2 centre, 3 right.
  ZP_SHOWN_PROPERTY(Integer, TextAlign, 0)
  ZP_SHOWN_PROPERTY(Color, TextColor, 0x000000)
  ZP_SHOWN_PROPERTY(bool, MultiLine, false)
  ZP_SHOWN_PROPERTY(bool, Selectable, false)
  bool Transparent = false;  // stored: a label never paints a background of its own
  String DataSource;
  String DataField;

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  std::unique_ptr<detail::Peer> MakePeer() override;
  void UpdatePeer(detail::Peer& peer) override;
  bool AcceptsFocus() const override { return Selectable_; }
};

// What sliders and scroll bars share: a whole-number value within a range.
class RangeControl : public RectControl {
 public:
  Integer Minimum() const { return minimum_; }
  Integer Maximum() const { return maximum_; }
  Integer Value() const { return value_; }
  // The value stays within the range: a new range moves it in, a value outside is brought in.
  void SetMinimum(Integer v);
  void SetMaximum(Integer v);
  void SetValue(Integer v);
  ZP_SHOWN_PROPERTY(Integer, LineStep, 1)
  ZP_SHOWN_PROPERTY(Integer, PageStep, 20)
  // Whether dragging reports each step; otherwise the value changes when the thumb is let go.
  ZP_SHOWN_PROPERTY(bool, LiveScroll, false)

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  virtual void RaiseValueChanged() = 0;
  void UpdatePeer(detail::Peer& peer) override;
  // The user moved the widget to this value.
  void ValueFromUser(Integer v);

 private:
  void Set(Integer minimum, Integer maximum, Integer value);
  Integer minimum_ = 0, maximum_ = 100, value_ = 0;
};

class Slider : public RangeControl {
 public:
  // 0 none, 1 below (right of a vertical slider), 2 above (left), 3 both.
  ZP_SHOWN_PROPERTY(Integer, TickStyle, 0)

  Event<void(Slider&)> ValueChanged;
  virtual void Event_ValueChanged() { ValueChanged.Raise(*this); }

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  void RaiseValueChanged() override { Event_ValueChanged(); }
  std::unique_ptr<detail::Peer> MakePeer() override;
  void UpdatePeer(detail::Peer& peer) override;
};

// Left and Right move a horizontal scroll bar the way they point; the wheel and the other keys
// move it as the platform's scroll bars move.
class ScrollBar : public RangeControl {
 public:
  bool AcceptFocus = true;

  Event<void(ScrollBar&)> ValueChanged;
  virtual void Event_ValueChanged() { ValueChanged.Raise(*this); }

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  void RaiseValueChanged() override { Event_ValueChanged(); }
  std::unique_ptr<detail::Peer> MakePeer() override;
  bool AcceptsFocus() const override { return AcceptFocus; }
};

class CheckBox : public TextControl {
 public:
  enum CheckedStates : Integer { Unchecked = 0, Checked = 1, Indeterminate = 2 };

  ZP_SHOWN_PROPERTY(String, Caption, "")
  // Value is True exactly when the state is Checked; writing it sets Checked or Unchecked.
  Integer State() const { return state_; }
  void SetState(Integer v);
  bool Value() const { return state_ == Checked; }
  void SetValue(bool v) { SetState(v ? Checked : Unchecked); }
  String DataSource;
  String DataField;

  Event<void(CheckBox&)> Action;
  virtual void Event_Action() { Action.Raise(*this); }

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  std::unique_ptr<detail::Peer> MakePeer() override;
  void UpdatePeer(detail::Peer& peer) override;

 private:
  Integer state_ = Unchecked;
};

class PushButton : public TextControl {
 public:
  ZP_SHOWN_PROPERTY(String, Caption, "")
  // Return presses the default button, Escape the cancel button, of the window.
  ZP_SHOWN_PROPERTY(bool, Default, false)
  ZP_SHOWN_PROPERTY(bool, Cancel, false)
  Integer ButtonStyle = 0;  // stored: every style draws as the platform's push button

  Event<void(PushButton&)> Action;
  virtual void Event_Action() { Action.Raise(*this); }

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  std::unique_ptr<detail::Peer> MakePeer() override;
  void UpdatePeer(detail::Peer& peer) override;
};

class PopupMenu : public TextControl {
 public:
  void AddRow(const String& text);
  void InsertRow(Integer row, const String& text);
  void RemoveRow(Integer row);
  void DeleteAllRows();
  Integer ListCount() const { return static_cast<Integer>(rows_.size()); }
  // The text of a row counted from 0; raises OutOfBoundsException outside the rows.
  String List(Integer row) const;
  // The selected row counted from 0, or -1 for none. A row that does not exist selects none.
  Integer ListIndex() const { return listIndex_; }
  void SetListIndex(Integer v);
  // The selected row's text, or "".
  String Text() const;
  // The rows as one text, one row per line; writing it replaces the rows.
  const String& InitialValue() const { return initialValue_; }
  void SetInitialValue(String v);
  String DataSource;
  String DataField;

  Event<void(PopupMenu&)> Change;
  virtual void Event_Change() { Change.Raise(*this); }

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  std::unique_ptr<detail::Peer> MakePeer() override;
  void UpdatePeer(detail::Peer& peer) override;

 private:
  void Select(Integer row);
  std::vector<String> rows_;
  Integer listIndex_ = -1;
  String initialValue_;
};

// Tabs over one panel. A control sits on tab k when its InitialParent names the panel and its
// TabPanelIndex is k (counted from 1); it shows while that tab is the current one.
class TabPanel : public TextControl {
 public:
  // The captions, one per tab, separated by line feeds.
  const String& TabDefinition() const { return tabDefinition_; }
  void SetTabDefinition(String v);
  Integer TabCount() const { return static_cast<Integer>(captions_.size()); }
  // The caption of a tab counted from 0, as stored ("&" included); "" outside the tabs.
  String Caption(Integer tab) const;
  // The current tab, counted from 0.
  Integer Value() const { return value_; }
  void SetValue(Integer v);
  ZP_SHOWN_PROPERTY(bool, SmallTabs, false)

  Event<void(TabPanel&)> Change;
  virtual void Event_Change() { Change.Raise(*this); }

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  std::unique_ptr<detail::Peer> MakePeer() override;
  void UpdatePeer(detail::Peer& peer) override;
  bool ShowsTab(Integer tab) const override { return value_ == tab - 1; }

 private:
  String tabDefinition_;
  std::vector<String> captions_;
  Integer value_ = 0;
  bool tabsChanged_ = true;
};

// A small pair of arrows, up above down. Each press of an arrow reports once; holding it
// repeats the report, as spin arrows do.
class UpDownArrows : public RectControl {
 public:
  bool AcceptFocus = false;

  Event<void(UpDownArrows&)> Up;
  Event<void(UpDownArrows&)> Down;
  virtual void Event_Up() { Up.Raise(*this); }
  virtual void Event_Down() { Down.Raise(*this); }

  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  static const ClassInfo& StaticClassInfo();

 protected:
  std::unique_ptr<detail::Peer> MakePeer() override;
  bool AcceptsFocus() const override { return AcceptFocus; }
};

}  // namespace zp
