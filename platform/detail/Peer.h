#pragma once
// Private to the platform: the Qt side of a control.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/Control.h"

namespace zp::detail {

// Owns a control's widget for as long as the control lives; Qt may delete the widget first
// (when its window's widgets go), which the guard notices.
class Peer {
 public:
  explicit Peer(QWidget* widget) : widget_(widget) {}
  ~Peer() { delete widget_.data(); }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  QWidget* Widget() const { return widget_.data(); }
  // Gives up the widget without deleting it.
  QWidget* Release() {
    QWidget* w = widget_.data();
    widget_.clear();
    return w;
  }
  template <class W>
  W* As() const {
    return static_cast<W*>(widget_.data());
  }

 private:
  QPointer<QWidget> widget_;
};

// The control's widget, or nullptr while it has none (tests drive widgets through this).
QWidget* WidgetOf(const RectControl& control);

// Runs code on behalf of a user's action on a widget: whatever escapes goes to the runtime's
// unhandled-exception report, never into Qt.
void Dispatch(const std::function<void()>& action);

inline QString ToQ(const String& s) { return QString::fromStdString(s); }
inline String FromQ(const QString& s) { return s.toStdString(); }

// Qt widgets take int; a design may hold any Integer.
int ToInt(Integer v);

}  // namespace zp::detail
