#pragma once
// The runtime's services for windows and their controls: the unhandled-exception report,
// casts, delegates, event binding and the lookup of open windows.
#include <exception>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Events.h"
#include "platform/Exceptions.h"
#include "platform/Properties.h"

namespace zp {

class Window;

// The runtime's default report of an exception nobody handled: one line on the debug log
// (standard error) and a message box. The program goes on.
void RuntimeUnhandledException(const std::exception& e);

// Runs an event on behalf of the platform. What escapes the handlers goes to the report above
// and never further, so no exception crosses into the GUI toolkit.
template <class F>
void RuntimeDispatch(F&& event) noexcept {
  try {
    std::forward<F>(event)();
  } catch (const std::exception& e) {
    RuntimeUnhandledException(e);
  } catch (...) {
    RuntimeUnhandledException(RuntimeException("An exception of unknown class"));
  }
}

// A new object of a class, not yet constructed in the platform's sense: a window still needs
// its Constructor.
template <class T>
Ref<T> RuntimeNewObject() {
  return std::make_shared<T>();
}

// The object typed as T. Nil stays nil; an object of another class raises
// IllegalCastException.
template <class T, class U>
Ref<T> RuntimeCheckCast(const Ref<U>& object) {
  if (!object) return nullptr;
  Ref<T> cast = std::dynamic_pointer_cast<T>(object);
  if (!cast) {
    throw IllegalCastException("Illegal cast: an object of class " + object->GetClassInfo().Name() + " is not a " +
                               T::StaticClassInfo().Name());
  }
  return cast;
}

// A delegate that calls a handler method on a target with the sending object. It holds the
// target weakly: once the target is gone, calling it raises NilObjectException.
template <class W, class Sender>
std::function<void(Sender&)> RuntimeCreateDelegate(const Ref<W>& target, void (W::*method)(Sender&)) {
  std::weak_ptr<W> weak = target;
  return [weak, method](Sender& sender) {
    Ref<W> t = weak.lock();
    if (!t) throw NilObjectException("The delegate's target is nil");
    (t.get()->*method)(sender);
  };
}

// The same for a target that is one of the runtime's objects (a window binding its controls
// from inside its own methods). The target must be held by a Ref.
template <class W, class Sender>
std::function<void(Sender&)> RuntimeCreateDelegate(W* target, void (W::*method)(Sender&)) {
  if (target == nullptr) throw NilObjectException("The delegate's target is nil");
  Ref<W> shared = std::dynamic_pointer_cast<W>(target->weak_from_this().lock());
  if (!shared) throw NilObjectException("The delegate's target is not held by a reference");
  return RuntimeCreateDelegate(shared, method);
}

// From now on, each time the control raises the event, the delegate runs.
template <class Signature>
void RuntimeAddEventHandler(Event<Signature>& event, typename Event<Signature>::Delegate delegate) {
  if (!delegate) throw NilObjectException("The delegate is nil");
  event.Add(std::move(delegate));
}

// The open window whose class has this registered name, or nil.
Ref<Window> RuntimeGetImplicitWindow(std::string_view className);
// Every open window, in the order they opened.
std::vector<Ref<Window>> RuntimeOpenWindows();

// The runtime's quit action: closes the open windows and ends the event loop.
void RuntimeQuit();

// The runtime's support for container controls, which a container class's link routine
// references. Containers here need nothing linked in beyond the class itself, so it does nothing.
namespace _WindowSupport {
void _ReferenceContainerControl();
}  // namespace _WindowSupport

}  // namespace zp
