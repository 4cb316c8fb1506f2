#pragma once
// Designs written in source as a list of named values and encoded at compile time into the
// byte stream that the mass property setter reads:
//
//   constexpr auto kSlider = zp::design::Stream(
//       zp::design::Text("Name", "sldShadow"),
//       zp::design::Int("Index", -2147483648LL),
//       zp::design::Bool("LiveScroll", false));
//
// The result is a std::array<std::uint8_t, N> that converts to zp::PropertyStream. The stream
// carries no type codes: the reader takes a value's width from the target's declared type, so
// the maker chosen for an entry must match the declared type of the property it names.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Types.h"

namespace zp {

// A design stream as the setter takes it: a view of constant bytes it never owns.
using PropertyStream = std::span<const std::uint8_t>;

}  // namespace zp

namespace zp::design {

// One encoded entry: name, one space, value.
template <std::size_t N>
struct Entry {
  std::array<std::uint8_t, N> bytes{};
  static constexpr std::size_t size = N;
};

namespace detail {

// A name ends at the first space, so a name with a space (or none at all) could never be read
// back. Throwing here stops the compilation of a constexpr design.
template <std::size_t NameSize>
constexpr void CheckName(const char (&name)[NameSize]) {
  if (NameSize < 2) throw "a design entry needs a name";
  for (std::size_t i = 0; i + 1 < NameSize; ++i) {
    if (name[i] == ' ' || name[i] == '\0') throw "a design entry's name holds a space or a NUL";
  }
}

template <std::size_t ValueSize, std::size_t NameSize>
constexpr Entry<NameSize + ValueSize> Head(const char (&name)[NameSize], std::size_t& at) {
  CheckName(name);
  Entry<NameSize + ValueSize> e;  // NameSize counts the terminator, which becomes the space
  for (std::size_t i = 0; i + 1 < NameSize; ++i) e.bytes[at++] = static_cast<std::uint8_t>(name[i]);
  e.bytes[at++] = 0x20;
  return e;
}

template <std::size_t N>
constexpr void PutLE(std::array<std::uint8_t, N>& bytes, std::size_t& at, std::uint64_t v, int width) {
  for (int i = 0; i < width; ++i) bytes[at++] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

template <std::size_t Width, std::size_t NameSize>
constexpr Entry<NameSize + Width> Number(const char (&name)[NameSize], std::uint64_t v) {
  std::size_t at = 0;
  auto e = Head<Width>(name, at);
  PutLE(e.bytes, at, v, static_cast<int>(Width));
  return e;
}

}  // namespace detail

// Boolean: one byte, 0 or 1.
template <std::size_t NameSize>
constexpr auto Bool(const char (&name)[NameSize], bool value) {
  return detail::Number<1>(name, value ? 1u : 0u);
}

// Integer and the enumerations stored as Integer: eight bytes, two's complement.
template <std::size_t NameSize>
constexpr auto Int(const char (&name)[NameSize], Integer value) {
  return detail::Number<8>(name, static_cast<std::uint64_t>(value));
}

// String: a four-byte byte count, then the UTF-8 bytes. The literal's own length is used, so a
// text may hold NUL bytes ("a\0b" is three bytes).
template <std::size_t NameSize, std::size_t TextSize>
constexpr auto Text(const char (&name)[NameSize], const char (&value)[TextSize]) {
  constexpr std::size_t n = TextSize - 1;
  static_assert(n <= 0xFFFFFFFFu, "a text longer than a four-byte count can hold");
  std::size_t at = 0;
  auto e = detail::Head<4 + n>(name, at);
  detail::PutLE(e.bytes, at, n, 4);
  for (std::size_t i = 0; i < n; ++i) e.bytes[at++] = static_cast<std::uint8_t>(value[i]);
  return e;
}

// Single: four bytes of IEEE 754 single precision.
template <std::size_t NameSize>
constexpr auto Single(const char (&name)[NameSize], float value) {
  return detail::Number<4>(name, std::bit_cast<std::uint32_t>(value));
}

// Double: eight bytes of IEEE 754 double precision.
template <std::size_t NameSize>
constexpr auto Real(const char (&name)[NameSize], double value) {
  return detail::Number<8>(name, std::bit_cast<std::uint64_t>(value));
}

// Color: the 32-bit value (blue lowest, alpha highest), so &h333333 is 33 33 33 00.
template <std::size_t NameSize>
constexpr auto Rgb(const char (&name)[NameSize], Color value) {
  return detail::Number<4>(name, value);
}

// A font unit code: one unsigned byte.
template <std::size_t NameSize>
constexpr auto Unit(const char (&name)[NameSize], std::uint8_t value) {
  return detail::Number<1>(name, value);
}

// The entries back to back, with nothing before, between or after them.
template <std::size_t... Sizes>
constexpr auto Stream(const Entry<Sizes>&... entries) {
  std::array<std::uint8_t, (std::size_t{0} + ... + Sizes)> out{};
  std::size_t at = 0;
  auto append = [&](const auto& e) {
    for (std::uint8_t b : e.bytes) out[at++] = b;
  };
  (append(entries), ...);
  return out;
}

}  // namespace zp::design
