// The stacked bar, line and pie charts through the whole pipeline: real pixels on a picture,
// and inputs that leave the formulas without a sound answer.
#include <QImage>
#include <random>
#include <set>

#include "RendererFixture.h"
#include "platform/Picture.h"
#include "platform/detail/PictureImage.h"

using namespace zp;
using namespace zp::test;

namespace {

class RendererPictureTest : public ::testing::Test {
 protected:
  RendererPictureTest() {
    chart.Name = "ZT";
    chart.Event_Open();
    chart.legendShow = false;
  }

  // Draws the chart into a real picture of the control's size and answers its pixels.
  const QImage& Draw(Integer width, Integer height) {
    chart.SetWidth(width);
    chart.SetHeight(height);
    picture = std::make_unique<Picture>(width, height, 32);
    chart.drawToGraphics(*picture->Graphics());
    return detail::PictureImage(*picture);
  }

  static Color At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

  LogCapture log;
  OpenChart chart;
  std::unique_ptr<Picture> picture;
};

TEST_F(RendererPictureTest, StackSegmentsFillInTheirValueIndexColours) {
  chart.chartType = ChartType::stackedBar;
  chart.addSeries("A", "3,-2,5");
  // The plot is 300 x 200 over -10 to 10: the stack spans x 102 to 201, 3 fills rows 95 to
  // 124, -2 rows 127 to 146 and 5 rows 45 to 94. The labels stand at the stack's middle.
  const QImage& image = Draw(304, 227);
  EXPECT_EQ(At(image, 110, 120), kFirst);
  EXPECT_EQ(At(image, 110, 135), kSecond);
  EXPECT_EQ(At(image, 110, 50), kThird);
  EXPECT_EQ(At(image, 110, 30), chart.bgcolor);  // above the stack
}

TEST_F(RendererPictureTest, PieSlicesShowTheirColourAtTheirMiddle) {
  chart.chartType = ChartType::pie;
  chart.addSeries("A", "1,1,2");
  // Centre (112, 135), radius 100: the first quarter lies down and right, the half on the left.
  const QImage& image = Draw(224, 247);
  EXPECT_EQ(At(image, 172, 195), kFirst);
  EXPECT_EQ(At(image, 172, 75), kSecond);
  EXPECT_EQ(At(image, 27, 135), kThird);
  EXPECT_EQ(At(image, 112 + 80, 135 + 80), chart.bgcolor);  // outside the disc

  chart.useColoredValues = false;
  const QImage& plain = Draw(224, 247);
  EXPECT_EQ(At(plain, 172, 195), chart.chartColor);
  EXPECT_EQ(At(plain, 27, 135), chart.chartColor);
}

TEST_F(RendererPictureTest, LineRunsInItsValueIndexColour) {
  chart.chartType = ChartType::line;
  chart.labelValues = false;
  chart.labelSeries = false;
  chart.rules = RuleStyle::none;
  chart.addSeries("A", "10");
  chart.addSeries("B", "10");
  // Both nodes on one row: the line between them is horizontal, two pixels thick.
  const QImage& image = Draw(304, 227);
  const int row = static_cast<int>(chart.yzero - 100);  // 10 of a 0 to 20 range, 200 high
  EXPECT_EQ(At(image, 152, row), kFirst);
  EXPECT_EQ(At(image, 152, row - 10), chart.bgcolor);
}

TEST_F(RendererPictureTest, TenThousandBarsOrStacksColourEveryColumnOfThePlot) {
  chart.labelValues = false;
  chart.labelSeries = false;
  chart.rules = RuleStyle::none;
  for (Integer type : {ChartType::bar, ChartType::stackedBar}) {
    chart.clearValues();
    chart.chartType = type;
    if (type == ChartType::bar) {
      String list = "5";  // one group of 10,000 bars
      for (Integer i = 1; i < 10000; ++i) list += ",5";
      chart.addSeries("", list);
    } else {
      for (Integer i = 0; i < 10000; ++i) chart.addSeries("", "5");  // 10,000 stacks
    }
    // The plot spans columns 2 to 701; the margin's outline covers column 2.
    const QImage& image = Draw(704, 227);
    const int row = static_cast<int>(chart.yzero) - 1;  // every bar and first segment ends here
    int empty = 0;
    for (int x = 3; x <= 700; ++x) empty += At(image, x, row) == chart.bgcolor ? 1 : 0;
    EXPECT_EQ(empty, 0) << type;
  }
}

TEST_F(RendererPictureTest, AThousandSubPixelSegmentsFillTheStackToTheRowsOfItsSums) {
  chart.chartType = ChartType::stackedBar;
  chart.labelValues = false;
  chart.labelSeries = false;
  chart.rules = RuleStyle::none;
  chart.shadowSize = 0;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(-100, 100);
  String list;
  Integer up = 0, down = 0;
  for (int i = 0; i < 1000; ++i) {
    const int v = pick(random);
    (v < 0 ? down : up) += v;
    list += (i ? "," : "") + std::to_string(v);
  }
  chart.addSeries("A", list);
  // The demo's window: a plot 724 x 298 with one stack in its middle third.
  const QImage& image = Draw(728, 325);
  const Integer range = static_cast<Integer>(chart.max - chart.min);
  ASSERT_EQ(static_cast<Double>(range), chart.max - chart.min);
  const Integer upRows = 298 * up / range, downRows = 298 * -down / range;
  ASSERT_GT(upRows, 50);
  ASSERT_GT(downRows, 50);

  const int x = 364, zero = static_cast<int>(chart.yzero);
  std::set<Color> colours;
  for (int y = 26; y < 323; ++y) {
    const bool inStack = (y >= zero - upRows && y < zero) || (y >= zero + 2 && y < zero + 2 + downRows);
    const Color c = At(image, x, y);
    EXPECT_EQ(c != chart.bgcolor, inStack) << "row " << y;
    if (inStack) colours.insert(c);
  }
  // A segment shows wherever it crosses a row: the stack is striped in the palette's colours.
  EXPECT_GE(colours.size(), 8u);
}

TEST_F(RendererPictureTest, ASubPixelStackLooksLikeOneSegmentOfItsHeightWithItsShadow) {
  chart.chartType = ChartType::stackedBar;
  chart.labelValues = false;
  chart.labelSeries = false;
  chart.rules = RuleStyle::none;
  chart.autoScale = false;
  chart.shadowSize = 3;
  // Half a row a unit on a 200-row plot: forty ones are 20 rows, as one 40 is.
  String ones = "1";
  for (int i = 1; i < 40; ++i) ones += ",1";
  const std::pair<Double, Double> ranges[] = {{0, 400}, {-400, 0}};
  for (const auto& [low, high] : ranges) {
    const String sign = low < 0 ? "-" : "";
    String many = sign + ones;
    for (std::size_t at = 0; (at = many.find(',', at)) != String::npos; ++at) many.insert(at + 1, sign);
    chart.min = low;
    chart.max = high;
    chart.clearValues();
    chart.addSeries("A", many);
    const QImage exact = Draw(304, 227).copy();
    chart.clearValues();
    chart.addSeries("A", sign + "40");
    const QImage whole = Draw(304, 227).copy();

    int stack = 0;
    for (int y = 0; y < 227; ++y) {
      for (int x = 0; x < 304; ++x) {
        const Color a = At(exact, x, y), b = At(whole, x, y);
        ASSERT_EQ(a == chart.bgcolor, b == chart.bgcolor) << sign << " at " << x << ", " << y;
        ASSERT_EQ(a == chart.shadowColor, b == chart.shadowColor) << sign << " at " << x << ", " << y;
        stack += a != chart.bgcolor && a != chart.shadowColor && x > 2 && x < 301 && y > 0 && y < 226 ? 1 : 0;
      }
    }
    EXPECT_EQ(stack, 100 * 20) << sign;
  }
}

// Every input that leaves a division by zero, an empty range or an overflow open still ends
// with a complete drawing: the frame is drawn last.
TEST_F(ChartTest, DegenerateInputsStillEndInACompleteDrawing) {
  struct Case {
    const char* values;
    bool autoScale;
    Double min, max;
    bool pieHasSlices;
  };
  const Case cases[] = {
      {"0,0", true, 0, 0, false},
      {"x,y", true, 0, 0, false},
      {"-1,-2", true, 0, 0, false},
      {"1,-1", true, 0, 0, false},
      {"0.4,-0.6", true, 0, 0, false},
      {"5,7", false, 3, 3, true},
      {"1e308,1e308,-1e308", true, 0, 0, false},  // the total overflows to infinity
      {"1e300,-1e300", false, 0, 1e-300, false},
      {"3,4", false, 10, 0, true},
  };
  for (Integer type : {ChartType::pie, ChartType::line, ChartType::stackedBar}) {
    for (const Case& c : cases) {
      chart.labelValueLocation = chart.labelValueLocation % 3 + 1;  // every label placement in turn
      chart.clearValues();
      chart.addSeries("A", c.values);
      chart.addSeries("B", c.values);
      chart.chartType = type;
      chart.autoScale = c.autoScale;
      chart.min = c.min;
      chart.max = c.max;
      chart.rules = RuleStyle::grid;
      const std::vector<Call>& calls = Redraw();
      ASSERT_FALSE(calls.empty()) << type << " " << c.values;
      EXPECT_EQ(BoxOf(calls.back()), (Box{0, 0, kWidth, kHeight, 0})) << type << " " << c.values;
      if (type == ChartType::pie) {
        EXPECT_EQ(Select(calls, Op::FillPolygon, kFirst).size(), c.pieHasSlices ? 1u : 0u) << c.values;
      }
    }
  }
}

}  // namespace
