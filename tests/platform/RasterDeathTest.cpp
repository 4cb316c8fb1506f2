// The rules the raster layer holds its callers to, asserted where they are entered: each assert
// fires when its rule is broken, and rows that keep every rule blend as they should. Built only into
// the program whose raster layer keeps its asserts.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "KernelMasks.h"
#include "platform/raster/Compositor.h"
#include "platform/raster/Kernels.h"

#ifdef NDEBUG
#error "the raster layer's rules are asserts: these tests need them compiled in"
#endif

using namespace zp;
using zp::test::RunnableKernelSets;
using zp::test::TestMask;

namespace {

// The message of a kernel's failed check of its rows.
constexpr const char* kRowsRefused = "Assertion .Sound\\(rows\\[i\\]\\). failed";

// A glyph's and its shadow's rows as the kernels take them: a 4 by 3 glyph of full coverage at
// (kLeft, kTop) of a white picture, its shadow a row down and dx pixels right.
struct GlyphOnPicture {
  static constexpr int kWidth = 4, kHeight = 3, kLeft = 2, kTop = 1, kPictureWidth = 24, kPictureHeight = 8;
  static constexpr std::uint32_t kGlyphColor = 0xFF102030u, kShadowColor = 0xFF808080u;
  const std::vector<std::uint8_t> coverage = std::vector<std::uint8_t>(kWidth * kHeight, 255);
  TestMask glyph{kWidth, kHeight, coverage, kGlyphColor}, shadow{kWidth, kHeight, coverage, kShadowColor};
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kPictureWidth * kPictureHeight, 0xFFFFFFFFu);

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * kPictureWidth + x)]; }
  raster::GlyphRows Glyph() { return glyph.Glyph(&At(kLeft, kTop), kPictureWidth * 4, kHeight, kWidth, glyph.pitch); }
  raster::PairRows Pair(int dx) { return glyph.Pair(&At(kLeft, kTop), kPictureWidth * 4, shadow, kHeight, kWidth, dx); }
};

class RasterDeathTest : public ::testing::Test {
 protected:
  // Each death runs in a fresh copy of the program: the picture surface's threads are not forked.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Rows that keep every rule blend in every set: the glyph's corner takes its colour and the
// shadow's corner, right of the glyph on the row below its last, the shadow's.
TEST_F(RasterDeathTest, RowsThatKeepTheKernelsRulesBlend) {
  using P = GlyphOnPicture;
  for (const raster::KernelSet* set : RunnableKernelSets()) {
    SCOPED_TRACE(set->name);
    P glyph, pair;
    const raster::GlyphRows glyphRows = glyph.Glyph();
    set->blendGlyphs(&glyphRows, 1);
    EXPECT_EQ(glyph.At(P::kLeft, P::kTop), P::kGlyphColor);
    const raster::PairRows pairRows = pair.Pair(2);
    set->blendPairs(&pairRows, 1);
    EXPECT_EQ(pair.At(P::kLeft, P::kTop), P::kGlyphColor);
    EXPECT_EQ(pair.At(P::kLeft + P::kWidth + 1, P::kTop + P::kHeight), P::kShadowColor);
  }
}

TEST_F(RasterDeathTest, TheGlyphKernelsRefuseRowsTheyCannotBlend) {
  const std::vector<std::pair<std::string, std::function<void(raster::GlyphRows&)>>> broken = {
      {"no rows", [](raster::GlyphRows& r) { r.rows = 0; }},
      {"no pixels", [](raster::GlyphRows& r) { r.width = 0; }},
      {"a row read short of its width", [](raster::GlyphRows& r) { r.reach = r.width - 1; }},
      {"a row read past its padding", [](raster::GlyphRows& r) { r.reach = r.pitch + 1; }},
      {"mask rows not whole blocks apart", [](raster::GlyphRows& r) { r.pitch = r.reach = raster::kBlockWidth + 4; }},
  };
  for (const raster::KernelSet* set : RunnableKernelSets()) {
    for (const auto& [name, breakRows] : broken) {
      SCOPED_TRACE(std::string(set->name) + ": " + name);
      GlyphOnPicture picture;
      raster::GlyphRows rows = picture.Glyph();
      breakRows(rows);
      EXPECT_DEATH(set->blendGlyphs(&rows, 1), kRowsRefused);
    }
  }
}

TEST_F(RasterDeathTest, ThePairKernelsRefuseRowsTheyCannotBlend) {
  const std::vector<std::pair<std::string, std::function<void(raster::PairRows&)>>> broken = {
      {"no rows", [](raster::PairRows& r) { r.rows = 0; }},
      {"a shadow to the left", [](raster::PairRows& r) { r.dx = -1; }},
      // One past the block, and far past it.
      {"a glyph and its shadow a pixel wider than a block",
       [](raster::PairRows& r) { r.dx = raster::kBlockWidth - r.width + 1; }},
      {"a glyph wider than a block", [](raster::PairRows& r) { r.width = raster::kBlockWidth + 1, r.dx = 0; }},
      // A glyph cut by a pixel on its left has rows that no longer start on 16 bytes.
      {"the glyph's mask rows off 16 bytes", [](raster::PairRows& r) { r.inverse += 4, r.tint += 1, r.dx = 0; }},
      {"the shadow's tint rows off 16 bytes", [](raster::PairRows& r) { r.shadowTint += 1, r.dx = 0; }},
      // The shadow's first row reads dx pixels of the padding before the mask's first row.
      {"a tint in the padding",
       [](raster::PairRows& r) { const_cast<std::uint32_t*>(r.shadowTint)[-2] = 0xFF000000u; }},
      {"coverage in the padding", [](raster::PairRows& r) { const_cast<std::uint16_t*>(r.inverse)[-4 * 2] = 0; }},
  };
  for (const raster::KernelSet* set : RunnableKernelSets()) {
    for (const auto& [name, breakRows] : broken) {
      SCOPED_TRACE(std::string(set->name) + ": " + name);
      GlyphOnPicture picture;
      raster::PairRows rows = picture.Pair(2);
      breakRows(rows);
      EXPECT_DEATH(set->blendPairs(&rows, 1), kRowsRefused);
    }
  }
}

// A compositor made without a ramp writes the colour where a span covers wholly and leaves its
// pixels where it covers nothing; any coverage between would need the ramp to blend.
TEST_F(RasterDeathTest, TheSourceOnlyCompositorRefusesSpansItWouldHaveToBlend) {
  QImage image(16, 4, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  const raster::PixelRows rows{image.bits(), image.bytesPerLine(), image.width(), image.height(), true};
  constexpr std::uint32_t kColor = 0xFF3080C0u;
  const std::uint8_t fullOrNone[] = {255, 0, 255, 255}, oneBetween[] = {255, 0, 254, 255};
  raster::Compositor(rows, kColor).Write({0, 2, 6, 0, fullOrNone});
  raster::Compositor(rows, kColor).Write({1, 2, 6, 255});
  raster::Compositor(rows, kColor).Write({2, 2, 6, 0});
  EXPECT_EQ(image.pixel(2, 0), kColor);
  EXPECT_EQ(image.pixel(3, 0), 0xFFFFFFFFu);
  EXPECT_EQ(image.pixel(5, 1), kColor);
  EXPECT_EQ(image.pixel(5, 2), 0xFFFFFFFFu);

  EXPECT_DEATH(raster::Compositor(rows, kColor).Write({0, 2, 6, 254}), "FullOrNone");
  EXPECT_DEATH(raster::Compositor(rows, kColor).Write({0, 2, 6, 1}), "FullOrNone");
  EXPECT_DEATH(raster::Compositor(rows, kColor).Write({0, 2, 6, 0, oneBetween}), "FullOrNone");
  EXPECT_DEATH(raster::Compositor(rows, kColor).WriteDown({0, 2, 6, 128}, 3), "FullOrNone");
}

}  // namespace
