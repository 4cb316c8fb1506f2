#pragma once
// How a window or container of the program makes its controls from their designs, binds their
// events to its own methods, and finds them again by name. One table row per control keeps the
// creation order, the class, the design and the bindings side by side.
#include <array>
#include <string_view>
#include <type_traits>

#include "platform/MassPropertySetter.h"
#include "platform/Menu.h"
#include "platform/Runtime.h"
#include "platform/Window.h"

namespace zp::app {

// The control registered in a window under a name, typed as its class. Every use looks it up
// again, so the answer is whatever the registry holds at that moment. A missing control raises
// NilObjectException here rather than handing the caller a nil to trip over.
template <class C>
Ref<C> ControlNamed(const Window& host, std::string_view name) {
  Ref<C> control = RuntimeCheckCast<C>(host._ControlByName(name));
  if (!control) throw NilObjectException("No control named " + String(name));
  return control;
}

// A menu item anywhere under the window's menu bar, typed as its class.
template <class C>
Ref<C> MenuItemNamed(const Window& window, std::string_view name) {
  Ref<C> item = RuntimeCheckCast<C>(Deref(window.MenuBar())._Lookup(name));
  if (!item) throw NilObjectException("No menu item named " + String(name));
  return item;
}

// Attaches one of a host's handler methods to one event of the control registered under a name.
// The handler is named after the control and the event and takes the sending control.
using Binder = void (*)(Window& host, std::string_view name);

namespace detail {
template <class Host, class C>
C SenderOf(void (Host::*)(C&));
template <class Host, class C>
Host HostOf(void (Host::*)(C&));
}  // namespace detail

template <auto event, auto handler>
void Bind(Window& host, std::string_view name) {
  using Host = decltype(detail::HostOf(handler));
  using Sender = decltype(detail::SenderOf(handler));
  Ref<Sender> control = ControlNamed<Sender>(host, name);
  RuntimeAddEventHandler(Deref(control).*event, RuntimeCreateDelegate(&dynamic_cast<Host&>(host), handler));
}

// Makes a control of class C for a host, registers it under its name and applies its design.
// Nothing is bound yet, so no handler can run while the design values arrive.
template <class C>
void Create(Window& host, std::string_view name, PropertyStream design) {
  Ref<C> made = RuntimeNewObject<C>();
  // A container lays itself out and makes its own controls before it joins the host, so the
  // design of the instance has the last word on its place and size.
  if constexpr (std::is_base_of_v<Window, C>) made->Constructor();
  host._AddControl(String(name), std::move(made));
  _SetProperties(ControlNamed<C>(host, name), design);
}

struct ControlRow {
  std::string_view name;
  void (*create)(Window& host, std::string_view name, PropertyStream design);
  PropertyStream design;
  std::array<Binder, 2> bindings{};  // in binding order; unused slots stay empty
};

template <class C>
constexpr ControlRow Row(std::string_view name, PropertyStream design, Binder first = nullptr,
                         Binder second = nullptr) {
  return ControlRow{name, &Create<C>, design, {first, second}};
}

// Creates each row's control in order, binding its events right after its design is applied.
// The first exception stops the run; the controls made before it stay.
template <std::size_t N>
void CreateControls(Window& host, const std::array<ControlRow, N>& rows) {
  for (const ControlRow& row : rows) {
    row.create(host, row.name, row.design);
    for (Binder bind : row.bindings) {
      if (bind != nullptr) bind(host, row.name);
    }
  }
}

}  // namespace zp::app
