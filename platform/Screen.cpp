/*
 * Lists the displays through Qt and copies one display's position, size and depth into a
 * ScreenInfo. Without a QGuiApplication instance there are no screens, so the count is 0 and every
 * lookup gives nullptr.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace zp {

namespace {
QList<QScreen*> Screens() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return {};
  // Qt keeps the primary screen first.
  return QGuiApplication::screens();
}
}  // namespace

Integer ScreenCount() { return Screens().size(); }

Ref<ScreenInfo> Screen(Integer index) {
  const QList<QScreen*> screens = Screens();
  if (index < 0 || index >= screens.size()) return nullptr;
  const QScreen* s = screens[static_cast<qsizetype>(index)];
  const QRect r = s->geometry();
  return std::make_shared<ScreenInfo>(ScreenInfo{r.left(), r.top(), r.width(), r.height(), s->depth()});
}

}  // namespace zp
