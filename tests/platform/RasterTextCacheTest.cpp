// The raster surfaces keep laid-out texts for reuse. Random data bring endless distinct texts in
// as many sizes as the chart's settings allow; what is kept must stay bounded as a whole.
#include <gtest/gtest.h>

#include "platform/Picture.h"
#include "platform/RasterGraphics.h"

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
      const String text = std::to_string(size) + "," + std::to_string(i);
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

}  // namespace
