#pragma once
// Private to the platform: the arithmetic every blend on 32-bit pixels shares, shapes and text
// alike. Pixels are 0xAARRGGBB words in native byte order; no Qt here, so that the kernels
// written with intrinsics can include it too.
#include <cstdint>

namespace zp::raster {

// A product of two bytes divided by 255 and rounded as Qt's raster engine rounds it, which is
// not always to the nearest (152 * 229 / 255 comes out one low): pictures match Qt's own.
constexpr std::uint32_t Div255(std::uint32_t t) { return (t + (t >> 8) + 128) >> 8; }

// Each of the four bytes of x scaled by a / 255 and rounded, two channels at a time: Qt's
// BYTE_MUL, the step of every source-over blend on premultiplied pixels.
constexpr std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = (x & 0xFF00FFu) * a;
  t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  x = ((x >> 8) & 0xFF00FFu) * a;
  x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return x | t;
}

// A colour 0xRRGGBB (whatever the top byte holds) as an opaque pixel.
constexpr std::uint32_t Opaque(std::uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }

}  // namespace zp::raster
