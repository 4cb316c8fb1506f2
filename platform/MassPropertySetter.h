#pragma once
// Applying a design stream to an object: each entry names a property declared on the object's
// class or a base and carries its value, encoded by that property's declared type.
#include <cstddef>
#include <vector>

#include "platform/DesignStream.h"
#include "platform/Properties.h"

namespace zp {

struct DecodedEntry {
  std::size_t offset = 0;                  // where the entry's name begins
  const PropertyInfo* property = nullptr;  // the nearest declaration of the name
  String name;                             // as the stream spells it
  PropertyValue value;
};

// Reads every entry of a stream against a class's declared properties, without applying
// anything. A name the class does not declare (or declares as an object), a name without its
// space, or a value cut off by the end of the stream raises RuntimeException naming the entry
// and its offset. Nothing is read outside the stream.
std::vector<DecodedEntry> DecodeStream(const ClassInfo& info, PropertyStream stream);

// Gives each entry's value to the named property of the target, in stream order, through the
// same setter that code uses. The whole stream is read before the first value is given, so a
// malformed stream leaves the target as it was.
void RuntimeMassPropertySetter(Object& target, PropertyStream stream);

// The wrapper that layouts and control creation call; whatever the setter raises passes on.
void _SetProperties(Object& target, PropertyStream stream);

template <class T>
void _SetProperties(const std::shared_ptr<T>& target, PropertyStream stream) {
  _SetProperties(static_cast<Object&>(Deref(target)), stream);
}

}  // namespace zp
