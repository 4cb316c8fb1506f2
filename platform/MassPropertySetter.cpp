/*
 * Decodes a design stream into typed entries and then hands them to property setters. A Reader
 * walks the bytes once: each entry is a name ended by a space byte, looked up on the class,
 * followed by a little-endian value whose width and form follow the property's declared type.
 * DecodeStream collects every entry before RuntimeMassPropertySetter calls any setter, so a stream
 * that fails to decode raises before the target is touched.
 */
#include "platform/MassPropertySetter.h"

#include <bit>
#include <cstring>

namespace zp {

namespace {

// Keeps one cursor, pos_, and an entry count; each failure reports both, and entries count from 1
// because Next increments before reading.
class Reader {
 public:
  Reader(const ClassInfo& info, PropertyStream stream) : info_(info), s_(stream) {}

  bool AtEnd() const { return pos_ == s_.size(); }

  DecodedEntry Next() {
    ++entry_;
    DecodedEntry e;
    e.offset = pos_;
    std::size_t space = pos_;
    while (space < s_.size() && s_[space] != 0x20) ++space;
    // A name that runs to the stream's end has no value after it, so it fails here instead of
    // reading past the end.
    if (space == s_.size()) Fail("its name has no space after it before the stream ends", e.offset);
    if (space == pos_) Fail("its name is empty", e.offset);
    e.name.assign(reinterpret_cast<const char*>(s_.data() + pos_), space - pos_);
    pos_ = space + 1;
    e.property = info_.Find(e.name);
    if (e.property == nullptr) Fail("\"" + e.name + "\" is not a property of " + info_.Name(), e.offset);
    e.value = ReadValue(e);
    return e;
  }

 private:
  [[noreturn]] void Fail(const String& what, std::size_t offset) const {
    throw RuntimeException("Design stream for " + info_.Name() + ": entry " + std::to_string(entry_) + " at offset " +
                           std::to_string(offset) + ": " + what);
  }

  const std::uint8_t* Take(const DecodedEntry& e, std::size_t n) {
    // Compares the bytes left instead of pos_ + n, so a huge length (a 4-byte string length near 4
    // GiB) cannot overflow the sum; with 3 bytes left and n = 8 it fails naming both numbers.
    if (s_.size() - pos_ < n) {
      Fail("the value of \"" + e.name + "\" needs " + std::to_string(n) + " bytes at offset " + std::to_string(pos_) +
               " but the stream has " + std::to_string(s_.size() - pos_) + " left",
           e.offset);
    }
    const std::uint8_t* p = s_.data() + pos_;
    pos_ += n;
    return p;
  }

  std::uint64_t Unsigned(const DecodedEntry& e, std::size_t n) {
    const std::uint8_t* p = Take(e, n);
    std::uint64_t v = 0;
    // Little-endian: the bytes 01 02 give 0x0201, that is 513.
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
  }

  PropertyValue ReadValue(const DecodedEntry& e) {
    switch (e.property->type) {
      case PropertyType::Boolean: {
        std::uint64_t b = Unsigned(e, 1);
        // Any byte other than 0 or 1 is refused rather than read as true.
        if (b > 1) Fail("the Boolean \"" + e.name + "\" holds " + std::to_string(b) + ", not 0 or 1", e.offset);
        return b == 1;
      }
      case PropertyType::Integer:
      case PropertyType::Enumeration:
        return static_cast<Integer>(Unsigned(e, 8));
      case PropertyType::String: {
        std::size_t n = static_cast<std::size_t>(Unsigned(e, 4));
        const std::uint8_t* p = Take(e, n);
        return String(reinterpret_cast<const char*>(p), n);
      }
      case PropertyType::Single:
        // The bits are reinterpreted, not converted: the 4 bytes are the float's own encoding.
        return std::bit_cast<float>(static_cast<std::uint32_t>(Unsigned(e, 4)));
      case PropertyType::Double:
        return std::bit_cast<double>(Unsigned(e, 8));
      case PropertyType::Color:
        return static_cast<Color>(Unsigned(e, 4));
      case PropertyType::FontUnit:
        return FontUnitValue{static_cast<std::uint8_t>(Unsigned(e, 1))};
      case PropertyType::Object:
        break;
    }
    // Reached only by Object, which breaks out of the switch; every other type has already
    // returned.
    Fail("\"" + e.name + "\" holds an object, which a design cannot set", e.offset);
  }

  const ClassInfo& info_;
  PropertyStream s_;
  std::size_t pos_ = 0;
  std::size_t entry_ = 0;
};

}  // namespace

std::vector<DecodedEntry> DecodeStream(const ClassInfo& info, PropertyStream stream) {
  Reader reader(info, stream);
  std::vector<DecodedEntry> entries;
  while (!reader.AtEnd()) entries.push_back(reader.Next());
  return entries;
}

void RuntimeMassPropertySetter(Object& target, PropertyStream stream) {
  for (const DecodedEntry& e : DecodeStream(target.GetClassInfo(), stream)) {
    if (!e.property->set) {
      throw RuntimeException("Design stream for " + target.GetClassInfo().Name() + ": \"" + e.name + "\" at offset " +
                             std::to_string(e.offset) + " cannot be set");
    }
    e.property->set(target, e.value);
  }
}

void _SetProperties(Object& target, PropertyStream stream) { RuntimeMassPropertySetter(target, stream); }

}  // namespace zp
