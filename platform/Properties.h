#pragma once
// Declared properties of the runtime's classes: each class lists its properties by name and
// declared type and chains to its base, so design values can be applied by name.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

namespace zp {

enum class PropertyType {
  Boolean,
  Integer,
  Enumeration,  // stored as Integer
  String,
  Single,
  Double,
  Color,
  FontUnit,  // one unsigned byte
  Object,    // arrays, maps, lists: never set by name
};

struct FontUnitValue {
  std::uint8_t code = 0;
  bool operator==(const FontUnitValue&) const = default;
};

// Color is std::uint32_t, so it is told apart from the other alternatives by type.
using PropertyValue = std::variant<bool, Integer, String, float, double, Color, FontUnitValue>;

class Object;

struct PropertyInfo {
  String name;
  PropertyType type;
  bool isPublic = true;
  std::function<void(Object&, const PropertyValue&)> set;  // empty for Object-typed properties
  std::function<PropertyValue(const Object&)> get;
};

class ClassInfo {
 public:
  ClassInfo(String name, const ClassInfo* base, std::vector<PropertyInfo> properties);

  const String& Name() const { return name_; }
  const ClassInfo* Base() const { return base_; }
  const std::vector<PropertyInfo>& Properties() const { return properties_; }

  // The nearest declaration of a name, ignoring letter case; nullptr when none.
  const PropertyInfo* Find(std::string_view name) const;
  bool IsA(const ClassInfo& other) const;

 private:
  String name_;
  const ClassInfo* base_;
  std::vector<PropertyInfo> properties_;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Objects are shared; a delegate or a window list can hold one weakly or strongly.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  virtual const ClassInfo& GetClassInfo() const;
  static const ClassInfo& StaticClassInfo();
};

// A property backed by a plain field of class C.
template <class C, class T>
PropertyInfo FieldProperty(String name, PropertyType type, T C::*member, bool isPublic = true) {
  PropertyInfo info{std::move(name), type, isPublic, {}, {}};
  info.set = [member](Object& o, const PropertyValue& v) {
    const T* value = std::get_if<T>(&v);
    if (value == nullptr) throw TypeMismatchException("Type mismatch");
    static_cast<C&>(o).*member = *value;
  };
  info.get = [member](const Object& o) -> PropertyValue { return static_cast<const C&>(o).*member; };
  return info;
}

// A property that the setter declares by name and type but never assigns by name.
inline PropertyInfo ObjectProperty(String name, bool isPublic = true) {
  return PropertyInfo{std::move(name), PropertyType::Object, isPublic, {}, {}};
}

namespace detail {
template <class C, class T, class Getter>
PropertyInfo AccessorPropertyOf(String name, PropertyType type, Getter getter, void (C::*setter)(T), bool isPublic) {
  PropertyInfo info{std::move(name), type, isPublic, {}, {}};
  info.set = [setter](Object& o, const PropertyValue& v) {
    const std::decay_t<T>* value = std::get_if<std::decay_t<T>>(&v);
    if (value == nullptr) throw TypeMismatchException("Type mismatch");
    (static_cast<C&>(o).*setter)(*value);
  };
  info.get = [getter](const Object& o) -> PropertyValue { return (static_cast<const C&>(o).*getter)(); };
  return info;
}
}  // namespace detail

// A property reached through a getter and a setter of class C (for values with side effects,
// such as a control's position).
template <class C, class T>
PropertyInfo AccessorProperty(String name, PropertyType type, T (C::*getter)() const, void (C::*setter)(T),
                              bool isPublic = true) {
  return detail::AccessorPropertyOf(std::move(name), type, getter, setter, isPublic);
}

// The same for a getter that answers a reference to its storage.
template <class C, class T>
PropertyInfo AccessorProperty(String name, PropertyType type, const T& (C::*getter)() const, void (C::*setter)(T),
                              bool isPublic = true) {
  return detail::AccessorPropertyOf(std::move(name), type, getter, setter, isPublic);
}

}  // namespace zp
