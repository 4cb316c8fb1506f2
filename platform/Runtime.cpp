#include "platform/Runtime.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/System.h"
#include "platform/Window.h"
#include "platform/detail/NoScreen.h"
#include "platform/detail/Peer.h"
#include "platform/detail/WindowNative.h"

namespace zp {

namespace {
// Never destroyed: the application object may go after the other statics of the program (a
// static one), and it closes the windows still listed as it goes (CloseWindowsLeftOpen).
std::vector<Ref<Window>>& OpenList() {
  static auto* windows = new std::vector<Ref<Window>>;
  return *windows;
}

bool& ReleaseScheduled() {
  static bool scheduled = false;
  return scheduled;
}

// The windows hold widgets, which must go while the toolkit still stands. Left to the list's
// own destruction at exit, a window still open would be freed after the application object and
// crash; so the application object closes the windows left open as it goes. Without an
// application object a window has no widgets, and one still open at exit is simply left.
void CloseWindowsLeftOpen() {
  ReleaseScheduled() = false;
  while (!OpenList().empty()) {
    const Ref<Window> w = OpenList().back();
    w->Close();
    // A window that did not leave the list by closing is released all the same.
    detail::RemoveOpenWindow(w.get());
  }
}
}  // namespace

void RuntimeUnhandledException(const std::exception& e) {
  const auto* runtime = dynamic_cast<const RuntimeException*>(&e);
  String className = runtime != nullptr ? runtime->ClassName() : "std::exception";
  String message = runtime != nullptr ? runtime->Message : String(e.what());
  String text = "An exception of class " + className + " was not handled.";
  if (!message.empty()) text += " " + message;
  // The report itself must not throw into the caller, which is often the GUI toolkit.
  try {
    System::DebugLog(text);
    detail::MsgBoxAfterLoggedLine(text);
  } catch (...) {
  }
}

Ref<Window> RuntimeGetImplicitWindow(std::string_view className) {
  for (const Ref<Window>& w : OpenList()) {
    if (w->GetClassInfo().Name() == className) return w;
  }
  return nullptr;
}

std::vector<Ref<Window>> RuntimeOpenWindows() { return OpenList(); }

void RuntimeQuit() {
  for (const Ref<Window>& w : RuntimeOpenWindows()) w->Close();
  QCoreApplication::quit();
}

void _WindowSupport::_ReferenceContainerControl() {}

namespace detail {

void AddOpenWindow(const Ref<Window>& window) {
  auto& list = OpenList();
  if (std::find(list.begin(), list.end(), window) == list.end()) list.push_back(window);
  if (!ReleaseScheduled() && QCoreApplication::instance() != nullptr) {
    ReleaseScheduled() = true;
    qAddPostRoutine(CloseWindowsLeftOpen);
  }
}

void RemoveOpenWindow(const Window* window) {
  auto& list = OpenList();
  auto it = std::find_if(list.begin(), list.end(), [window](const Ref<Window>& w) { return w.get() == window; });
  if (it == list.end()) return;
  // The list may hold the last reference; the window goes only after it has left the list.
  Ref<Window> keep = *it;
  list.erase(it);
}

void Dispatch(const std::function<void()>& action) { RuntimeDispatch(action); }

int ToInt(Integer v) {
  return static_cast<int>(std::clamp<Integer>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QWidget* WidgetOf(const RectControl& control) {
  Peer* peer = control.PeerOrNull();
  return peer != nullptr ? peer->Widget() : nullptr;
}

}  // namespace detail

}  // namespace zp
