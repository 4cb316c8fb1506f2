/*
 * Finds properties by name and tests class ancestry, both by walking a ClassInfo's chain of base
 * pointers up to a class with no base; Object's own info is that root, with no properties.
 */
#include "platform/Properties.h"

namespace zp {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds only ASCII A–Z, so "Left" equals "LEFT" but any other byte must match exactly.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

ClassInfo::ClassInfo(String name, const ClassInfo* base, std::vector<PropertyInfo> properties)
    : name_(std::move(name)), base_(base), properties_(std::move(properties)) {}

const PropertyInfo* ClassInfo::Find(std::string_view name) const {
  // A class's own list is searched before its base's, so a name redeclared in a derived class
  // hides the base one.
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    for (const auto& p : c->properties_) {
      if (EqualsIgnoringCase(p.name, name)) return &p;
    }
  }
  return nullptr;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    if (c == &other) return true;
  }
  return false;
}

const ClassInfo& Object::StaticClassInfo() {
  static const ClassInfo info("Object", nullptr, {});
  return info;
}

const ClassInfo& Object::GetClassInfo() const { return StaticClassInfo(); }

}  // namespace zp
