// The chart drawn on real pixels: a picture and the control's own surface.
#include <gtest/gtest.h>

#include <QImage>

#include "chart/Zentaplot.h"
#include "platform/Picture.h"
#include "platform/detail/CanvasBacking.h"
#include "platform/detail/PictureImage.h"
#include "support/Capture.h"

using namespace zp;

namespace {

class PixelChart : public Zentaplot {
 public:
  using Zentaplot::drawToGraphics;
};

// One bar of 10 on a 300 x 200 chart: range 0 to 20, plot 296 x 173 from (2, 25), zero row
// 198, the bar 98 wide from x 100 and 86 high, its shadow one pixel right and down.
class ChartPixels : public ::testing::Test {
 protected:
  ChartPixels() {
    chart.Name = "ZT";
    chart.SetWidth(300);
    chart.SetHeight(200);
    chart.Event_Open();
    chart.nPalette = 2;  // Bright: the first colour is &h008000
    chart.legendShow = false;
    chart.rules = RuleStyle::none;
    chart.labelValues = false;
    chart.labelSeries = false;
    chart.addSeries("One", "10");
  }

  static Color At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

  test::LogCapture log;
  PixelChart chart;
};

}  // namespace

TEST_F(ChartPixels, PictureShowsBackgroundBarShadowAndFrame) {
  Picture picture(300, 200, 32);
  chart.drawToGraphics(*picture.Graphics());
  const QImage& image = detail::PictureImage(picture);
  ASSERT_EQ(image.size(), QSize(300, 200));

  EXPECT_EQ(At(image, 50, 60), 0xFFFFFFu);  // background
  EXPECT_EQ(qAlpha(image.pixel(50, 60)), 255);
  EXPECT_EQ(At(image, 149, 150), 0x008000u);  // inside the bar
  EXPECT_EQ(At(image, 100, 112), 0x008000u);  // its top-left corner
  EXPECT_EQ(At(image, 197, 197), 0x008000u);  // its bottom-right corner
  EXPECT_EQ(At(image, 99, 150), 0xFFFFFFu);   // left of it
  EXPECT_EQ(At(image, 150, 111), 0xFFFFFFu);  // above it
  EXPECT_EQ(At(image, 198, 150), 0x323232u);  // the shadow at its right

  for (auto [x, y] : {std::pair{0, 0}, {299, 0}, {0, 199}, {299, 199}, {150, 0}, {150, 199}, {0, 100}, {299, 100}}) {
    EXPECT_EQ(At(image, x, y), 0x000000u) << x << "," << y;
  }
  EXPECT_EQ(At(image, 1, 100), 0xFFFFFFu);  // the frame is one pixel wide
}

TEST_F(ChartPixels, RedrawPaintsTheControlsOwnImage) {
  chart.redraw();
  const QImage* image = detail::CanvasBackingImage(chart);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->deviceIndependentSize().toSize(), QSize(300, 200));
  EXPECT_EQ(At(*image, 50, 60), 0xFFFFFFu);
  EXPECT_EQ(At(*image, 149, 150), 0x008000u);
  EXPECT_EQ(At(*image, 0, 0), 0x000000u);
}

TEST_F(ChartPixels, SavingAPictureLeavesTheScreenAsItWas) {
  chart.redraw();
  chart.clearValues();
  chart.addSeries("Other", "-10");  // hangs from row 26 to 182
  Picture picture(300, 200, 32);
  chart.drawToGraphics(*picture.Graphics());
  const QImage* screen = detail::CanvasBackingImage(chart);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(At(*screen, 149, 190), 0x008000u);  // still the first chart's bar
  EXPECT_EQ(At(detail::PictureImage(picture), 149, 190), 0xFFFFFFu);
  EXPECT_EQ(At(detail::PictureImage(picture), 149, 60), 0x008000u);
}

TEST_F(ChartPixels, LegendIsMeasuredWithTheRealFont) {
  chart.addLegend("Apples,Bananas,Carrots");
  chart.calcLegendScale();
  EXPECT_GT(chart.legendWidth, 10 + 4 + 2 + 10);
  EXPECT_GT(chart.legendHeight, 10 + 3 * 2 + 10);
  Integer narrow = chart.legendWidth;
  chart.legendTextSize = 24;
  chart.calcLegendScale();
  EXPECT_GT(chart.legendWidth, narrow);
}
