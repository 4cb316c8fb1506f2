#pragma once
// The value types every layer above the platform is written in.
#include <cstdint>
#include <memory>
#include <string>

namespace zp {

using Integer = std::int64_t;
using Double = double;
using Boolean = bool;
using String = std::string;  // UTF-8

// &hRRGGBB with the alpha byte above it; 0 alpha means opaque.
using Color = std::uint32_t;

constexpr Color RGB(Integer r, Integer g, Integer b) {
  auto channel = [](Integer v) -> Color { return static_cast<Color>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return (channel(r) << 16) | (channel(g) << 8) | channel(b);
}
constexpr int RedOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int AlphaOf(Color c) { return static_cast<int>((c >> 24) & 0xFF); }

template <class T>
using Ref = std::shared_ptr<T>;

}  // namespace zp
