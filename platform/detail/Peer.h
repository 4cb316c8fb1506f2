#pragma once
// Private to the platform: the Qt side of a control.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/Control.h"

namespace zp::detail {

// Runs code on behalf of a user's action on a widget: whatever escapes goes to the runtime's
// unhandled-exception report, never into Qt.
void Dispatch(const std::function<void()>& action);

// Ties a control to its widget for as long as the control keeps it. When the tie ends the
// widget hides, hears nothing more from the control's side and goes once Qt is done with it:
// it may be in the middle of its own signal (a button whose handler closed the window).
class Peer {
 public:
  explicit Peer(QWidget* widget) : widget_(widget), guard_(std::make_unique<QObject>()) {}
  ~Peer() {
    guard_.reset();  // ends every connection made through On
    if (QWidget* w = widget_.data()) {
      w->hide();
      w->deleteLater();
    }
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  QWidget* Widget() const { return widget_.data(); }
  template <class W>
  W* As() const {
    return static_cast<W*>(widget_.data());
  }
  // Alive exactly while the tie lasts; a widget that calls back into its control checks it.
  QObject* Guard() const { return guard_.get(); }
  // For such a widget: it is made with the guard in hand.
  template <class Make>
  static std::unique_ptr<Peer> With(Make make) {
    auto peer = std::make_unique<Peer>(nullptr);
    peer->widget_ = make(peer->Guard());
    return peer;
  }

  // Runs the action, inside the runtime's dispatch, each time the sender emits the signal, until
  // the tie ends. The action takes the signal's arguments or none.
  template <class Sender, class Signal, class Action>
  void On(Sender* sender, Signal signal, Action action) {
    QObject::connect(sender, signal, guard_.get(), [action](auto... args) {
      Dispatch([&] { Call(action, args...); });
    });
  }

 private:
  // A function template of its own, so the branch not taken is never compiled (clang checks a
  // lambda's non-dependent call even in a discarded branch).
  template <class Action, class... Args>
  static void Call(const Action& action, Args... args) {
    if constexpr (std::is_invocable_v<const Action&, Args...>) {
      action(args...);
    } else {
      action();
    }
  }

  QPointer<QWidget> widget_;
  std::unique_ptr<QObject> guard_;
};

// The control's widget, or nullptr while it has none (tests drive widgets through this).
QWidget* WidgetOf(const RectControl& control);

inline QString ToQ(const String& s) { return QString::fromStdString(s); }
inline String FromQ(const QString& s) { return s.toStdString(); }

// Qt widgets take int; a design may hold any Integer.
int ToInt(Integer v);

}  // namespace zp::detail
