#pragma once
// Private to the kernel files: the walks over a glyph's rows that every instruction set shares,
// each set supplying the blend of one row. Everything here has internal linkage and is included by
// each kernel file alone, so each file's copy is built with that file's instruction set: an inline
// function shared between files could be linked in from the widest set for all of them.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/raster/Kernels.h"

namespace zp::raster {
namespace {

// Row y of pixels, rows stride bytes apart, from the first.
[[gnu::always_inline]] inline std::uint32_t* RowAt(std::uint32_t* first, std::ptrdiff_t stride, std::ptrdiff_t y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(first) + y * stride);
}

// A mask row's inverse coverage and tint, as the kernels read them.
struct MaskRow {
  const std::uint16_t* inverse;
  const std::uint32_t* tint;
};

// A glyph over its shadow, a whole block at each row: the glyph's first row alone, each row after
// over the shadow's row above it (dx pixels on, its first pixels reading the padding before the
// mask's first row), and the shadow's last row alone. Where neither reaches, a block blends padding
// of no coverage, which leaves its pixels as they were. alone(row, mask row, aligned) blends one
// mask row, aligned telling at compile time whether it starts on 16 bytes (the glyph's own rows
// do); both(row, shadow row, glyph row) blends the shadow's, then the glyph's. The fields are read
// once: the compiler cannot tell the pixels written from them.
template <class Alone, class Both>
[[gnu::always_inline]] inline void WalkPairRows(const PairRows& r, Alone alone, Both both) {
  const std::ptrdiff_t rows = r.rows, stride = r.stride;
  std::uint32_t* row = r.pixels;
  MaskRow glyph{r.inverse, r.tint}, shadow{r.inverse - 4 * r.dx, r.shadowTint - r.dx};
  alone(row, glyph, std::true_type{});
  for (std::ptrdiff_t y = 1; y < rows; ++y) {
    row = RowAt(row, stride, 1);
    glyph.inverse += 4 * kBlockWidth, glyph.tint += kBlockWidth;
    both(row, shadow, glyph);
    shadow.inverse += 4 * kBlockWidth, shadow.tint += kBlockWidth;
  }
  alone(RowAt(row, stride, 1), shadow, std::false_type{});
}

// What the kernels take for granted of a glyph's rows: it covers some pixels, each row may be read
// as far as reach and no further than its mask row's padding, and mask rows are whole blocks.
[[maybe_unused]] bool Sound(const GlyphRows& r) {
  return r.rows > 0 && r.width > 0 && r.width <= r.reach && r.reach <= r.pitch && r.pitch % kBlockWidth == 0;
}

// And of a glyph over its shadow (see PairRows): the two fit one block, the mask rows start on 16
// bytes, and the padding before the first row, which the shadow's first row reads dx pixels of,
// holds no coverage. That a whole block lies inside the picture on every row only the caller can
// tell, and asserts.
[[maybe_unused]] bool Sound(const PairRows& r) {
  const auto address = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p); };
  if (r.rows <= 0 || r.width <= 0 || r.dx < 0 || r.width + r.dx > kBlockWidth) return false;
  if (((address(r.inverse) | address(r.tint) | address(r.shadowTint)) & 15) != 0) return false;
  for (std::ptrdiff_t i = 1; i <= r.dx; ++i)
    if (r.shadowTint[-i] != 0 || r.inverse[-4 * i] != 2 * 255) return false;
  return true;
}

// Each of count glyphs in turn, blended by blend: a call per text, not per glyph. Where asserts are
// on, each glyph's rows are checked as the kernel takes them.
template <auto kBlend, class Rows>
void BlendEach(const Rows* rows, int count) {
  for (int i = 0; i < count; ++i) {
    assert(Sound(rows[i]));
    kBlend(rows[i]);
  }
}

}  // namespace
}  // namespace zp::raster
