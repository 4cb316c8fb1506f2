// The raster surfaces keep laid-out texts for reuse. Random data bring endless distinct texts in
// as many sizes as the chart's settings allow; what is kept must stay bounded as a whole.
#include <gtest/gtest.h>

#include <QImage>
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

// The fonts are kept in a cache that starts afresh when it is full; a font made after that may
// come to live where a released one lived. A surface that still held the old font must draw in
// the new one all the same. Where a new font lands depends on what else the program makes and
// lets go, so many surfaces hold the released font and then draw, one after another, in fonts
// made after it: if any new font lands where the old one lived, one of them is caught.
TEST(RasterTextCache, TextTakesTheNewFontAfterTheFontCacheStartsAfresh) {
  const String text = "Wide text";
  constexpr int kSurfaces = 40;
  auto newSize = [](int k) { return 30 + k; };
  // How wide the text is at each new size, on surfaces that never knew another font.
  std::vector<std::unique_ptr<Picture>> fresh;
  std::vector<int> wide;
  for (int k = 0; k < kSurfaces; ++k) {
    fresh.push_back(std::make_unique<Picture>(400, 80, 24));
    fresh.back()->Graphics()->TextSize = newSize(k);
    fresh.back()->Graphics()->DrawString(text, 5, 60);
    wide.push_back(InkWidth(detail::PictureImage(*fresh.back())));
  }

  std::vector<std::unique_ptr<Picture>> pictures;
  for (int k = 0; k < kSurfaces; ++k) {
    pictures.push_back(std::make_unique<Picture>(400, 80, 24));
    Graphics& g = *pictures.back()->Graphics();
    g.TextSize = 10;
    g.DrawString(text, 5, 60);  // the painter now holds the small font
    ASSERT_LT(InkWidth(detail::PictureImage(*pictures.back())) * 2, wide[static_cast<std::size_t>(k)]);
  }
  // Many sizes on another surface fill the font cache past its limit, so it starts afresh and
  // only the surfaces still hold the small font.
  {
    Picture other(10, 10);
    for (int size = 100; size < 400; ++size) {
      other.Graphics()->TextSize = size;
      other.Graphics()->StringWidth(text);
    }
  }
  // The small font is released when the last surface takes another...
  for (auto& picture : pictures) {
    picture->Graphics()->TextSize = 500;
    EXPECT_GT(picture->Graphics()->TextHeight(), 0);
  }
  // ...and each surface then draws in a font made from now on, its painter still set up with the
  // small one.
  for (int k = 0; k < kSurfaces; ++k) {
    SCOPED_TRACE("surface " + std::to_string(k));
    Graphics& g = *pictures[static_cast<std::size_t>(k)]->Graphics();
    g.TextSize = newSize(k) + 0.2;  // a size of its own in the cache, of the same pixels
    g.ForeColor = 0xFFFFFF;
    g.FillRect(0, 0, 400, 80);
    g.ForeColor = 0x000000;
    g.DrawString(text, 5, 60);
    EXPECT_EQ(InkWidth(detail::PictureImage(*pictures[static_cast<std::size_t>(k)])), wide[static_cast<std::size_t>(k)]);
  }
}

}  // namespace
