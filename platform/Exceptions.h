/*
 * Defines the runtime's exception hierarchy: one base class holding a message, a macro that stamps
 * out subclasses inheriting its constructors and reporting their own class name, and Deref helpers
 * that turn a null pointer into NilObjectException.
 */
#pragma once
// The runtime's exception tree. Handlers catch by class, as the program does.
#include <memory>
#include <stdexcept>

#include "platform/Types.h"

namespace zp {

class RuntimeException : public std::exception {
 public:
  RuntimeException() = default;
  explicit RuntimeException(String message) : Message(std::move(message)) {}
  // The pointer points into Message, so it stays valid only while the exception lives and Message
  // is left unchanged.
  const char* what() const noexcept override { return Message.c_str(); }
  virtual String ClassName() const { return "RuntimeException"; }

  String Message;
};

// #Name stringizes the macro argument, so ClassName answers exactly the declared class name, e.g.
// "IOException".
#define ZP_DECLARE_EXCEPTION(Name, Base)                        \
  class Name : public Base {                                    \
   public:                                                      \
    using Base::Base;                                           \
    String ClassName() const override { return #Name; }         \
  };

ZP_DECLARE_EXCEPTION(NilObjectException, RuntimeException)
ZP_DECLARE_EXCEPTION(IOException, RuntimeException)
ZP_DECLARE_EXCEPTION(IllegalCastException, RuntimeException)
ZP_DECLARE_EXCEPTION(OutOfBoundsException, RuntimeException)
ZP_DECLARE_EXCEPTION(TypeMismatchException, RuntimeException)
ZP_DECLARE_EXCEPTION(KeyNotFoundException, RuntimeException)
ZP_DECLARE_EXCEPTION(UnsupportedOperationException, RuntimeException)
ZP_DECLARE_EXCEPTION(OutOfMemoryException, RuntimeException)
ZP_DECLARE_EXCEPTION(EndException, RuntimeException)

#undef ZP_DECLARE_EXCEPTION

// Using a member of a missing object raises NilObjectException instead of crashing.
template <class T>
T& Deref(const std::shared_ptr<T>& p) {
  // Both overloads return a reference to the pointee, not a copy.
  if (!p) throw NilObjectException("Nil object");
  return *p;
}
template <class T>
T& Deref(T* p) {
  if (p == nullptr) throw NilObjectException("Nil object");
  return *p;
}

}  // namespace zp
