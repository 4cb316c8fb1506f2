// The raster surfaces keep laid-out texts for reuse. Random data bring endless distinct texts in
// as many sizes as the chart's settings allow; what is kept must stay bounded as a whole.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Picture.h"
#include "platform/RasterGraphics.h"
#include "platform/detail/PictureImage.h"

using namespace zp;

namespace {

TEST(RasterTextCache, StaysBoundedAcrossManyTextsAndSizes) {
  Picture picture(200, 50);
  Graphics& g = *picture.Graphics();
  std::size_t most = 0;
  // 60 sizes of 200 texts each: far more than one drawing needs, and more than the bound.
  for (int size = 1; size <= 60; ++size) {
    g.TextSize = size;
    for (int i = 0; i < 200; ++i) {
      // Letters keep these texts off the glyph path of plain numbers: they are laid out and kept.
      const String text = "t" + std::to_string(size) + "," + std::to_string(i);
      if (i % 2 == 0) {
        g.DrawString(text, 0, 20);
      } else {
        EXPECT_GT(g.StringWidth(text), 0.0);
      }
      most = std::max(most, RasterGraphics::CachedTexts());
    }
  }
  EXPECT_GT(most, 1000u) << "texts are kept for reuse at all";
  EXPECT_LE(most, 8192u);
}

// The columns that hold any ink on a white picture, from the first to the last.
int InkWidth(const QImage& image) {
  int first = image.width(), last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) first = std::min(first, x), last = std::max(last, x);
  return last < first ? 0 : last - first + 1;
}

// Blocks of every small size, held and let go at chosen moments. The allocator keeps a few
// blocks of each size that were let go and hands out the last one first: holding many empties
// that store, so the next block let go (an old font) is the next handed out, unless blocks let
// go after it come first.
class Decoys {
 public:
  // The allocator's sizes step by 16 bytes: one block of each.
  static constexpr std::size_t kStep = 16, kLargest = 512;
  explicit Decoys(int perSize) {
    for (int i = 0; i < perSize; ++i)
      for (std::size_t size = kStep; size <= kLargest; size += kStep) blocks_.push_back(std::malloc(size));
  }
  // Lets go of the last n blocks of each size.
  void Release(int n) {
    for (std::size_t i = 0; i < kLargest / kStep * static_cast<std::size_t>(n) && !blocks_.empty(); ++i) {
      std::free(blocks_.back());
      blocks_.pop_back();
    }
  }
  ~Decoys() { Release(static_cast<int>(blocks_.size())); }
  Decoys(const Decoys&) = delete;
  Decoys& operator=(const Decoys&) = delete;

 private:
  std::vector<void*> blocks_;
};

// The fonts are kept in a cache that starts afresh when it is full; a font made after that may
// come to live where a released one lived. A surface whose painter still holds the old font must
// draw in the new one all the same. Where the new font lands depends on what else is made and
// let go in between; the rounds put 0 to 7 blocks of each size in front of the old font's place,
// so that in one of them the new font takes that very place.
TEST(RasterTextCache, TextTakesTheNewFontAfterTheFontCacheStartsAfresh) {
  const String text = "Wide text";
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int newSize = 40 + round;
    // How wide the text is at the new size, on a surface that never knew another font.
    Picture fresh(400, 80, 24);
    fresh.Graphics()->TextSize = newSize;
    fresh.Graphics()->DrawString(text, 5, 60);
    const int wide = InkWidth(detail::PictureImage(fresh));
    {
      Picture small(400, 80, 24);
      small.Graphics()->TextSize = 10;
      small.Graphics()->DrawString(text, 5, 60);
      ASSERT_GT(wide, 2 * InkWidth(detail::PictureImage(small)));  // the sizes look apart
    }

    Picture picture(400, 80, 24);
    Graphics& g = *picture.Graphics();
    g.TextSize = 10;
    // The painter now holds the small font. (Reading the picture would end the painter, and the
    // next drawing would begin with no font remembered.)
    g.DrawString(text, 5, 60);
    // Many sizes on another surface fill the font cache past its limit, so it starts afresh and
    // only this surface still holds the small font.
    {
      Picture other(10, 10);
      for (int size = 100; size < 400; ++size) {
        other.Graphics()->TextSize = size;
        other.Graphics()->StringWidth(text);
      }
    }
    Decoys decoys(16 + round);
    g.TextSize = 60 + round;  // the small font is released as this one arrives
    EXPECT_GT(g.TextHeight(), 0);
    decoys.Release(round);
    g.TextSize = newSize;
    g.ForeColor = 0xFFFFFF;
    g.FillRect(0, 0, 400, 80);
    g.ForeColor = 0x000000;
    g.DrawString(text, 5, 60);
    EXPECT_EQ(InkWidth(detail::PictureImage(picture)), wide);
  }
}

}  // namespace
