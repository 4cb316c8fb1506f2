#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <tuple>

#include "chart/Zentaplot.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "platform/detail/PictureImage.h"
#include "RendererFixture.h"

using namespace zp;
using namespace zp::test;

namespace {

constexpr Color kPlain = 0x808080;  // chartColor after the reset

using Point = std::pair<Integer, Integer>;

// A control of 224 x 247 leaves a plot of 220 x 220: the centre is (112, 135) and the
// diameter 200.
class PieChartTest : public test::RendererTest {
 protected:
  static constexpr Integer cx = 112, cy = 135, r = 100;

  void SetUp() override {
    RendererTest::SetUp();
    Use(&Zentaplot::pieChart, ChartType::pie, 224, 247);
    chart.labelShadow = false;
  }

  struct Slice {
    Color color;
    Point centre;
    std::vector<Point> arc;  // the sampled points, without the closing point
    Point closing;
  };

  std::vector<Slice> Slices() const {
    std::vector<Slice> out;
    for (const Call& c : g.Of(Op::FillPolygon)) {
      EXPECT_EQ(c.points.size() % 2, 1u);
      Slice s{c.color, {c.points.at(1), c.points.at(2)}, {}, {c.points.at(c.points.size() - 2), c.points.back()}};
      for (std::size_t i = 3; i + 2 < c.points.size(); i += 2) s.arc.emplace_back(c.points[i], c.points[i + 1]);
      out.push_back(std::move(s));
    }
    return out;
  }

  std::vector<Box> Ovals() const { return BoxesOf(g.Of(Op::FillOval)); }

  static bool Near(Point p, Point q) { return std::abs(p.first - q.first) <= 1 && std::abs(p.second - q.second) <= 1; }
  static bool Passes(const std::vector<Point>& arc, Point q) {
    return std::any_of(arc.begin(), arc.end(), [&](Point p) { return Near(p, q); });
  }

  // The turn from straight down, growing to the right and then up on a y-down surface.
  static double Turn(Point p) {
    double a = std::atan2(static_cast<double>(p.first - cx), static_cast<double>(p.second - cy));
    return a < -1e-9 ? a + 2 * M_PI : a;
  }

  // Every sampled point lies on the rim, in turning order, and no pixel comes twice in a row.
  static void ExpectRim(const std::vector<Point>& arc) {
    for (std::size_t i = 0; i < arc.size(); ++i) {
      const double dist = std::hypot(static_cast<double>(arc[i].first - cx), static_cast<double>(arc[i].second - cy));
      EXPECT_NEAR(dist, static_cast<double>(r), 1.5) << i;
      if (i > 0) {
        EXPECT_NE(arc[i], arc[i - 1]) << i;
        EXPECT_GE(Turn(arc[i]) + 0.02, Turn(arc[i - 1])) << i;
      }
    }
  }

  // The pie on a real picture of the control's size (the fixture's pictures record their
  // calls), and a blank picture of that size to paint a reference on, both premultiplied.
  std::pair<QImage, QImage> DrawOnPicture() {
    Picture::SurfaceFactory recording = Picture::SetSurfaceFactory(nullptr);
    Picture ours(chart.Width(), chart.Height(), 32), blank(chart.Width(), chart.Height(), 32);
    chart.pieChart(*ours.Graphics());
    Picture::SetSurfaceFactory(std::move(recording));
    return {detail::PictureImage(ours).convertToFormat(QImage::Format_ARGB32_Premultiplied),
            detail::PictureImage(blank).convertToFormat(QImage::Format_ARGB32_Premultiplied)};
  }

  // How two pictures differ: the largest difference of any channel, how many pixels differ by
  // more than `beyond`, and how many of the first one's pixels pass `counts`.
  struct Difference {
    int largest = 0, beyond = 0, counted = 0;
  };
  template <typename Counts>
  static Difference Compare(const QImage& image, const QImage& reference, int beyond, Counts counts) {
    Difference out;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb u = image.pixel(x, y), v = reference.pixel(x, y);
        const int d = std::max({std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))});
        out.largest = std::max(out.largest, d);
        out.beyond += d > beyond;
        out.counted += counts(u);
      }
    }
    return out;
  }

  // Every slice as sampling each step one by one gives it on the fixture's disc: its arc's pixels
  // without a repeat in a row, and its closing point.
  struct Sampled {
    std::vector<Slice> slices;
    std::size_t samples = 0;
  };
  static Sampled SampleEveryStep(const std::vector<double>& v) {
    double total = 0, largest = 0;
    for (double value : v) total += value, largest = std::max(largest, value);
    const double turn = 6.2831852, f = 2.0 * r / largest;
    auto at = [&](double a) {
      return Point(static_cast<Integer>(cx + std::sin(a) * 2 * r / 2),
                   static_cast<Integer>(cy + std::cos(a) * 2 * r / 2));
    };
    Sampled out;
    double cum = 0;
    for (std::size_t j = 0; j < v.size(); ++j) {
      Slice s{0, {cx, cy}, {}, at(j + 1 == v.size() ? 0 : ((cum + v[j]) * turn) / total)};
      for (auto k = static_cast<Integer>(cum * f); k <= static_cast<Integer>((cum + v[j]) * f); ++k, ++out.samples) {
        const Point p = at(((static_cast<double>(k) / f) * turn) / total);
        if (s.arc.empty() || p != s.arc.back()) s.arc.push_back(p);
      }
      out.slices.push_back(std::move(s));
      cum += v[j];
    }
    return out;
  }
};

// The values as the chart reads them back from its comma list: every double written with all
// its digits.
String Join(const std::vector<double>& values) {
  String out;
  char text[32];
  for (double v : values) {
    std::snprintf(text, sizeof text, "%.17g", v);
    out += (out.empty() ? "" : ",") + String(text);
  }
  return out;
}

std::vector<double> Repeat(std::initializer_list<double> pattern, int times, std::initializer_list<double> tail = {}) {
  std::vector<double> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), pattern);
  out.insert(out.end(), tail);
  return out;
}

// Signs at random and magnitudes in quarters, so that every sum is exact; where the total comes
// to 0 or less, the last value is moved to leave a total of a quarter.
std::vector<double> RandomSigns(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<double> out;
  double total = 0;
  for (int i = 0; i < count; ++i) {
    const double magnitude = static_cast<double>(1 + random() % 1000) / 4;
    out.push_back(random() % 2 ? magnitude : -magnitude);
    total += out.back();
  }
  if (total <= 0) out.back() += 0.25 - total;
  return out;
}

}  // namespace

TEST_F(PieChartTest, OneValueTurnsOnceFromStraightDownAndClosesThere) {
  chart.addSeries("A", "5");
  Draw(g);
  EXPECT_EQ(chart.chartWidth, 220);
  EXPECT_EQ(chart.chartHeight, 220);

  const std::vector<Slice> slices = Slices();
  ASSERT_EQ(slices.size(), 1u);
  const Slice& s = slices[0];
  EXPECT_EQ(s.color, kFirst);
  EXPECT_EQ(s.centre, Point(cx, cy));
  ASSERT_FALSE(s.arc.empty());
  EXPECT_EQ(s.arc.front(), Point(cx, cy + r));
  EXPECT_EQ(s.closing, Point(cx, cy + r));
  ExpectRim(s.arc);
  for (Point q : {Point(cx + r, cy), Point(cx, cy - r), Point(cx - r, cy)}) EXPECT_TRUE(Passes(s.arc, q));
  EXPECT_LE(s.arc.size(), static_cast<std::size_t>(2 * r + 1));
  EXPECT_GT(Turn(s.arc.back()), 6.2);

  // The label stands a third of the diameter up from the centre, half a text line lower.
  EXPECT_EQ(Labels(), std::vector<Text>({{"5", cx - 3, 75, chart.labelColor}}));
}

TEST_F(PieChartTest, OneOneTwoMakeAQuarterAQuarterAndAHalf) {
  chart.addSeries("A", "1,1,2");
  Draw(g);
  const std::vector<Slice> slices = Slices();
  ASSERT_EQ(slices.size(), 3u);
  EXPECT_EQ(std::make_tuple(slices[0].color, slices[1].color, slices[2].color), std::make_tuple(kFirst, kSecond, kThird));

  // Down to right, right to up, then up through the left back down.
  const Point down(cx, cy + r), right(cx + r - 1, cy), up(cx, cy - r);
  EXPECT_EQ(slices[0].arc.front(), down);
  EXPECT_EQ(slices[0].closing, right);
  EXPECT_EQ(slices[1].arc.front(), right);
  EXPECT_EQ(slices[1].closing, up);
  EXPECT_EQ(slices[2].arc.front(), up);
  EXPECT_TRUE(Passes(slices[2].arc, Point(cx - r, cy)));
  EXPECT_EQ(slices[2].closing, down);
  for (const Slice& s : slices) ExpectRim(s.arc);
  for (Point p : slices[0].arc) EXPECT_TRUE(p.first >= cx && p.second >= cy);
  for (Point p : slices[1].arc) EXPECT_TRUE(p.first >= cx && p.second <= cy);
  for (Point p : slices[2].arc) EXPECT_LE(p.first, cx);

  const Color c = chart.labelColor;
  EXPECT_EQ(Labels(), std::vector<Text>({{"1", 156, 189, c}, {"1", 156, 95, c}, {"2", 42, 142, c}}));
}

TEST_F(PieChartTest, FractionsFillTheDiscLikeTheirWholeMultiples) {
  chart.addSeries("A", "2,1,1");
  Draw(g);
  const std::vector<Call> whole = g.Of(Op::FillPolygon);
  const std::vector<Text> wholeLabels = Labels();
  chart.clearValues();
  chart.addSeries("A", "0.5,0.25,0.25");
  Draw(g);
  const std::vector<Call> fractions = g.Of(Op::FillPolygon);
  ASSERT_EQ(fractions.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(fractions[i].points, whole[i].points) << i;
  // The labels show the values themselves, at the same points but narrower texts apart.
  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 3u);
  ASSERT_EQ(wholeLabels.size(), 3u);
  EXPECT_EQ(labels[0].text, "0.5");
  EXPECT_EQ(labels[0].x + 9, wholeLabels[0].x + 3);
  EXPECT_EQ(labels[0].y, wholeLabels[0].y);
}

TEST_F(PieChartTest, AZeroValueIsASliverThatStillGetsItsLabel) {
  chart.addSeries("A", "1,0,1");
  Draw(g);
  const std::vector<Call> polygons = g.Of(Op::FillPolygon);
  ASSERT_EQ(polygons.size(), 3u);
  // The centre, one arc point and the closing point, both straight up.
  const std::vector<Integer> sliver = {polygons[1].points[0], cx, cy, cx, cy - r, cx, cy - r};
  EXPECT_EQ(polygons[1].points, sliver);
  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[1].text, "0");
}

TEST_F(PieChartTest, ANegativeValueHasNoArcAndTheNextSliceStartsThatMuchEarlier) {
  chart.addSeries("A", "2,-1,1");
  Draw(g);
  const std::vector<Slice> slices = Slices();
  ASSERT_EQ(slices.size(), 3u);
  EXPECT_TRUE(slices[1].arc.empty());
  EXPECT_EQ(slices[1].closing, Point(cx, cy - r));
  // The first slice alone runs the whole turn; the third starts back at the top.
  EXPECT_GT(Turn(slices[0].arc.back()), 6.2);
  EXPECT_EQ(slices[2].arc.front(), Point(cx, cy - r));
  EXPECT_EQ(slices[2].closing, Point(cx, cy + r));
  EXPECT_EQ(Labels().size(), 3u);
}

TEST_F(PieChartTest, PlainDiscShowsOneSeparatorAtTheEndOfEachSlice) {
  chart.addSeries("A", "1,1,2");
  chart.useColoredValues = false;
  Draw(g);
  const std::vector<Box> ovals = {{13, 36, 200, 200, kShadow}, {12, 35, 200, 200, kPlain}};
  EXPECT_EQ(Ovals(), ovals);
  EXPECT_TRUE(g.Of(Op::FillPolygon).empty());
  for (const Call& c : g.Of(Op::Line)) EXPECT_EQ(c.penWidth, chart.chartLineWidth);
  // Right, up, and the last a hair short of straight down.
  const Color t = chart.titleColor;
  const std::vector<Box> separators = {{cx, cy, cx + r - 1, cy, t}, {cx, cy, cx, cy - r, t}, {cx, cy, cx - 1, cy + r - 1, t}};
  EXPECT_EQ(BoxesOf(g.Of(Op::Line)), separators);
  EXPECT_EQ(Labels().size(), 3u);
  chart.shadowSize = 0;
  Draw(g);
  EXPECT_EQ(Ovals(), std::vector<Box>({{12, 35, 200, 200, kPlain}}));
}

TEST_F(PieChartTest, TheLegendTakesItsRoomOnItsOwnSide) {
  struct Case {
    bool show;
    Integer location, width, height, ovalX, ovalY, d;
  };
  const Case cases[] = {
      {true, LegendLocation::right, 180, 220, 13, 56, 160},  {true, LegendLocation::left, 180, 220, 53, 56, 160},
      {true, LegendLocation::bottom, 220, 190, 28, 36, 170}, {true, LegendLocation::top, 220, 190, 28, 66, 170},
      {true, 5, 220, 220, 13, 36, 200},                      {false, LegendLocation::left, 220, 220, 13, 36, 200},
  };
  for (const Case& c : cases) {
    chart.clearValues();
    chart.addSeries("A", "1");
    chart.legendShow = c.show;
    chart.legendLocation = c.location;
    chart.legendWidth = 40;
    chart.legendHeight = 30;
    Draw(g);
    EXPECT_EQ(std::make_pair(chart.chartWidth, chart.chartHeight), std::make_pair(c.width, c.height)) << c.location;
    EXPECT_EQ(Ovals(), std::vector<Box>({{c.ovalX, c.ovalY, c.d, c.d, kShadow}})) << c.show << " " << c.location;
  }
}

TEST_F(PieChartTest, LayoutFollowsTheControlWhateverTheSurface) {
  chart.addSeries("A", "3,1");
  Draw(g);
  const std::vector<Call> own = g.calls;

  RecordingGraphics large(800, 600);
  Draw(large);
  ASSERT_EQ(large.calls.size(), own.size());
  for (std::size_t i = 0; i < own.size(); ++i) {
    EXPECT_EQ(test::BoxOf(large.calls[i]), test::BoxOf(own[i]));
    EXPECT_EQ(large.calls[i].points, own[i].points);
  }
}

TEST_F(PieChartTest, WithoutASoundTotalOnlyTheDiscsAreDrawn) {
  for (const char* values : {"0,0", "-1,-2", "2,-2", "1e308,1e308", "0"}) {
    for (bool colored : {true, false}) {
      chart.clearValues();
      chart.addSeries("A", values);
      chart.useColoredValues = colored;
      Draw(g);
      EXPECT_EQ(Ovals().size(), colored ? 1u : 2u) << values;
      EXPECT_TRUE(g.Of(Op::FillPolygon).empty()) << values;
      EXPECT_TRUE(g.Of(Op::Line).empty()) << values;
      EXPECT_TRUE(Labels().empty()) << values;
    }
  }
}

TEST_F(PieChartTest, APlotTooSmallForADiscDrawsNothing) {
  g = Surface(18, 60);  // a plot 14 wide: a diameter of 14 - 20
  chart.addSeries("A", "1,2");
  Draw(g);
  EXPECT_EQ(chart.chartWidth, 14);
  EXPECT_TRUE(g.calls.empty());
}

TEST_F(PieChartTest, SamplesStayWithinTheDiameterForEveryValue) {
  g = Surface(424, 447);  // a diameter of 400
  String values;
  for (int i = 0; i < 300; ++i) {
    static const char* const kinds[] = {"7", "0", "-3", "5", "6", "0.5", "-0.25", "1e-9"};
    values += (i ? "," : "") + String(kinds[i % 8]);
  }
  chart.addSeries("A", values);
  Draw(g);
  std::size_t points = 0;
  const std::vector<Call> polygons = g.Of(Op::FillPolygon);
  ASSERT_EQ(polygons.size(), 300u);
  for (const Call& c : polygons) points += (c.points.size() - 1) / 2;
  EXPECT_LE(points, 300u * (400 + 4));
  EXPECT_EQ(Labels().size(), 300u);
}

// Thin slices sample their arcs many times per pixel; every pixel a sample reaches stays in the
// polygon, in order, as sampling each step one by one finds it.
TEST_F(PieChartTest, ThinSlicesKeepEveryPixelTheirSamplesReach) {
  std::vector<double> v;
  for (int i = 0; i < 3000; ++i) v.push_back(1 + (i * 7919) % 997 + (i % 5 == 0 ? 0.5 : 0.0));
  chart.addSeries("A", Join(v));
  Draw(g);
  const std::vector<Slice> slices = Slices();
  ASSERT_EQ(slices.size(), v.size());
  const Sampled expected = SampleEveryStep(v);
  for (std::size_t j = 0; j < v.size(); ++j) ASSERT_EQ(slices[j].arc, expected.slices[j].arc) << j;
  EXPECT_GT(expected.samples, 20 * v.size());  // many samples per slice, few pixels
}

// A pie of more slices than the labels drawn at a time still labels every slice, in order,
// after the last slice.
TEST_F(PieChartTest, EverySliceOfALargePieGetsItsLabelAfterAllSlices) {
  String values;
  const int n = 10000;
  for (int i = 1; i <= n; ++i) values += (i > 1 ? "," : "") + std::to_string(i);
  chart.addSeries("A", values);
  Draw(g);
  std::size_t lastPolygon = 0, firstText = g.calls.size();
  for (std::size_t i = 0; i < g.calls.size(); ++i) {
    if (g.calls[i].op == Op::FillPolygon) lastPolygon = i;
    if (g.calls[i].op == Op::String) firstText = std::min(firstText, i);
  }
  EXPECT_LT(lastPolygon, firstText);
  const std::vector<Text> labels = Labels();
  ASSERT_EQ(labels.size(), static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    ASSERT_EQ(labels[static_cast<std::size_t>(i - 1)].text, Format(i, "-###,###,###,###,###")) << i;
  EXPECT_TRUE(chart.valueLabels->empty());
}

// Negative values shrink the total every angle divides by: the positive slices sweep more than a
// turn between them and overlap, and a slice larger than the total winds round the rim more
// than once. On a real picture the pie shows what the same polygons filled one by one by the
// painter, in their colours and under the odd-even rule, show. The painter shades a few pixels
// at the polygons' corners where the exact area is 0; blended over in turn by hundreds of
// slices those few drift far, every other pixel stays within a few steps of shade.
TEST_F(PieChartTest, OverlappingSlicesShowTheirPolygonsAsThePainterFillsThemOddEven) {
  for (int count : {2, 400}) {
    chart.clearValues();
    chart.addSeries("A", Join(Repeat({3, -2}, count / 2, {1})));  // 2 and almost 3 turns
    chart.shadowSize = 0;
    chart.labelColor = 0xFF000000;  // wholly transparent: only the slices show
    g = Surface(728, 325);          // the demo window's chart: a diameter of 278
    Draw(g);
    const std::vector<Call> polygons = g.Of(Op::FillPolygon);
    ASSERT_EQ(polygons.size(), static_cast<std::size_t>(count + 1));
    // The arcs, their turns unwrapped round the centre (364, 174), sweep two turns or more.
    double swept = 0;
    for (const Call& c : polygons) {
      for (std::size_t i = 5; i + 2 < c.points.size(); i += 2) {
        auto angle = [&](std::size_t k) {
          return std::atan2(static_cast<double>(c.points[k] - 364), static_cast<double>(c.points[k + 1] - 174));
        };
        swept += std::remainder(angle(i) - angle(i - 2), 2 * M_PI);
      }
    }
    ASSERT_GT(swept, 2 * 2 * M_PI * 0.99);

    auto [image, theirs] = DrawOnPicture();
    {
      QPainter p(&theirs);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      for (const Call& c : polygons) {
        QPolygonF polygon;
        for (std::size_t i = 1; i + 1 < c.points.size(); i += 2)
          polygon << QPointF(static_cast<qreal>(c.points[i]), static_cast<qreal>(c.points[i + 1]));
        p.setBrush(QColor(RedOf(c.color), GreenOf(c.color), BlueOf(c.color)));
        p.drawPolygon(polygon, Qt::OddEvenFill);
      }
    }
    const Difference diff = Compare(image, theirs, 8, [](QRgb u) { return qAlpha(u) > 0; });
    const int largest = diff.largest, far = diff.beyond, shown = diff.counted;
    EXPECT_GT(shown, 1000) << count;  // the slices are drawn
    EXPECT_LE(far, count > 2 ? 200 : 0) << count;
    if (count == 2) {
      EXPECT_LE(largest, 8);
    }
  }
}

namespace {

// A pie's place on a control of the given size, with the fixture's margins and no legend.
struct Place {
  Integer cx, cy, d;
  explicit Place(Integer width, Integer height) {
    const Integer w = width - 4, h = height - 27;
    cx = static_cast<Integer>(static_cast<double>(w) / 2 + 2);
    cy = static_cast<Integer>(25 + static_cast<double>(h) / 2);
    d = std::min(w, h) - 20;
  }
  // The left or top edge of the disc's square moved right and down by s.
  Integer Left(Integer s) const {
    return static_cast<Integer>(static_cast<double>(cx) - static_cast<double>(d) / 2 + static_cast<double>(s));
  }
  Integer Top(Integer s) const {
    return static_cast<Integer>(static_cast<double>(cy) - static_cast<double>(d) / 2 + static_cast<double>(s));
  }
};

// The patterns whose negative values nearly or wholly cancel the positive ones: the positive
// slices sweep thousands of turns or more.
struct ManyTurns {
  const char* name;
  std::vector<double> values;
  Integer width, height;
};

std::vector<ManyTurns> ManyTurnsCases() {
  return {
      {"near-cancelling, 100", Repeat({1, -0.999999999998}, 50), 728, 325},
      {"near-cancelling, 100, square", Repeat({1, -0.999999999998}, 50), 400, 400},
      {"near-cancelling, 10^4", Repeat({1, -0.999999999998}, 5000), 728, 325},
      {"near-cancelling, 10^4, square", Repeat({1, -0.999999999998}, 5000), 400, 400},
      {"overlapping slices, 10^4", Repeat({0.9, -0.8996}, 5000), 400, 400},
      {"random signs, 10^4", RandomSigns(10000, 26), 728, 325},
      {"exactly cancelling", Repeat({10000, -10000}, 200, {1}), 728, 325},
      // One past the limit: 4 positive over a total a hair below 1.
      {"just over four turns", {4, -3.0000001}, 224, 247},
      // The positive values add up past the largest double while the total stays 1.
      {"positive sum overflows", Repeat({2.5e307, -2.5e307}, 8, {1}), 224, 247},
  };
}

}  // namespace

// Slices that sweep many turns between them have no sound drawing: sampled up to once per
// pixel of the diameter, each would be a star of chords across the disc. The pie draws its
// discs alone, as for a total of 0, and still labels every slice where its middle points.
TEST_F(PieChartTest, SlicesSweepingManyTurnsLeaveTheDiscsAndEveryLabel) {
  for (const ManyTurns& c : ManyTurnsCases()) {
    for (bool colored : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (colored ? ", coloured" : ", plain"));
      const Place at(c.width, c.height);
      g = Surface(c.width, c.height);
      chart.clearValues();
      chart.addSeries("A", Join(c.values));
      chart.useColoredValues = colored;
      Draw(g);

      std::vector<Box> discs = {{at.Left(1), at.Top(1), at.d, at.d, kShadow}};
      if (!colored) discs.push_back({at.Left(0), at.Top(0), at.d, at.d, kPlain});
      EXPECT_EQ(Ovals(), discs);
      EXPECT_TRUE(g.Of(Op::FillPolygon).empty());
      EXPECT_TRUE(g.Of(Op::Line).empty());

      // Each label's baseline half a 15-pixel line below a third of the way out along its
      // slice's middle; the text is centred there, 6 pixels a character.
      double total = 0, positive = 0;
      for (double v : c.values) total += v, positive += std::max(v, 0.0);
      ASSERT_GT(total, 0);
      ASSERT_FALSE(positive <= 4 * total);  // the case sweeps more than four turns
      const std::vector<Text> labels = Labels();
      ASSERT_EQ(labels.size(), c.values.size());
      double cum = 0;
      for (std::size_t j = 0; j < c.values.size(); ++j) {
        const double middle = ((c.values[j] / 2 + cum) * 6.2831852) / total;
        const double x = static_cast<double>(at.cx) + std::sin(middle) * static_cast<double>(at.d) / 3;
        const double y = 7.5 + (static_cast<double>(at.cy) + std::cos(middle) * static_cast<double>(at.d) / 3);
        const double half = 3.0 * static_cast<double>(labels[j].text.size());
        ASSERT_EQ(labels[j].x, static_cast<Integer>(static_cast<double>(static_cast<Integer>(x)) - half)) << j;
        ASSERT_EQ(labels[j].y, static_cast<Integer>(y)) << j;
        cum += c.values[j];
      }
    }
  }
}

// On a real picture such a pie is its shadow disc and nothing else: each pixel shaded by the
// share of its area the disc covers, counted on a fine grid of points in each pixel. The labels
// are made wholly transparent so that only the slices could add to the disc.
TEST_F(PieChartTest, APictureOfSlicesSweepingManyTurnsIsTheShadowDiscAlone) {
  for (const ManyTurns& c : ManyTurnsCases()) {
    if (c.values.size() > 1000) continue;  // the recording above holds the larger pies
    SCOPED_TRACE(c.name);
    const Place at(c.width, c.height);
    g = Surface(c.width, c.height);
    chart.clearValues();
    chart.addSeries("A", Join(c.values));
    chart.labelColor = 0xFF000000;

    auto [image, theirs] = DrawOnPicture();
    const double radius = static_cast<double>(at.d) / 2;
    const double ox = static_cast<double>(at.Left(1)) + radius, oy = static_cast<double>(at.Top(1)) + radius;
    constexpr int kGrid = 32;
    for (int y = 0; y < theirs.height(); ++y) {
      for (int x = 0; x < theirs.width(); ++x) {
        // Pixels wholly inside or outside need no count.
        const double nx = std::clamp(ox, double(x), double(x + 1)), ny = std::clamp(oy, double(y), double(y + 1));
        const double fx = std::max(std::fabs(x - ox), std::fabs(x + 1 - ox));
        const double fy = std::max(std::fabs(y - oy), std::fabs(y + 1 - oy));
        if (std::hypot(nx - ox, ny - oy) >= radius) continue;
        int inside = kGrid * kGrid;
        if (std::hypot(fx, fy) > radius) {
          inside = 0;
          for (int i = 0; i < kGrid; ++i) {
            for (int j = 0; j < kGrid; ++j) {
              inside += std::hypot(x + (i + 0.5) / kGrid - ox, y + (j + 0.5) / kGrid - oy) <= radius;
            }
          }
        }
        const int alpha = (255 * inside + kGrid * kGrid / 2) / (kGrid * kGrid);
        theirs.setPixel(x, y, qPremultiply(qRgba(RedOf(kShadow), GreenOf(kShadow), BlueOf(kShadow), alpha)));
      }
    }
    const Difference diff =
        Compare(image, theirs, 1, [](QRgb u) { return qAlpha(u) == 255 && (u & 0xFFFFFFu) == kShadow; });
    const int largest = diff.largest, edge = diff.beyond, shadow = diff.counted;
    // The surface shades the rim's pixels within a few steps of their true area, and every other
    // pixel exactly as the disc covers it.
    EXPECT_LE(largest, 6);
    EXPECT_LE(edge, static_cast<int>(3 * at.d));
    EXPECT_GT(shadow, static_cast<int>(0.7 * static_cast<double>(at.d * at.d)));
  }
}

// Around the limit of four turns: at it or below, every slice is drawn as sampling each step
// gives it, as it always was; a hair past it, none is.
TEST_F(PieChartTest, SlicesUpToFourTurnsAreDrawnAsAlwaysAndNoneBeyond) {
  struct Case {
    std::vector<double> values;
    bool drawn;
  };
  const Case cases[] = {
      {{4, -3}, true},                  // exactly four turns
      {{2, 2, -3}, true},               // four turns over two slices
      {{3, -2, 1, -1}, true},           // four turns, the negatives between
      {{8, -6}, true},                  // four turns round a total of 2
      {{4, -2.9999999}, true},          // a hair under
      {{1, -0.5, 1}, true},             // a negative overlapping a slice: a turn and a third
      {{4, -3.0000001}, false},         // a hair over
      {{8, -6.000001}, false},          //
      {{3, -2, 1, -1.0000001}, false},  //
      {{1000, -999, -0.5}, false},      // far over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Join(c.values));
    chart.clearValues();
    chart.addSeries("A", Join(c.values));
    Draw(g);
    EXPECT_EQ(Ovals(), std::vector<Box>({{13, 36, 200, 200, kShadow}}));
    EXPECT_EQ(Labels().size(), c.values.size());
    const std::vector<Slice> slices = Slices();
    if (!c.drawn) {
      EXPECT_TRUE(slices.empty());
      continue;
    }
    const Sampled expected = SampleEveryStep(c.values);
    ASSERT_EQ(slices.size(), c.values.size());
    for (std::size_t j = 0; j < slices.size(); ++j) {
      EXPECT_EQ(slices[j].centre, Point(cx, cy)) << j;
      EXPECT_EQ(slices[j].arc, expected.slices[j].arc) << j;
      EXPECT_EQ(slices[j].closing, expected.slices[j].closing) << j;
    }
  }
}

// Pies with negative values, within the limit or past it, hand the surface a bounded count of
// corners: about the rim's pixels once per turn the slices sweep, and a few per slice.
TEST_F(PieChartTest, PiesWithNegativeValuesGiveABoundedCountOfCorners) {
  std::vector<ManyTurns> cases = ManyTurnsCases();
  cases.push_back({"overlapping within the limit, 10^4", Repeat({0.9, -0.6}, 5000), 400, 400});
  cases.push_back({"random signs within the limit, 10^4", RandomSigns(10000, 27), 728, 325});
  cases.back().values.push_back(1e6);  // a large last value brings the turns down to about 2
  for (const ManyTurns& c : cases) {
    SCOPED_TRACE(c.name);
    const Place at(c.width, c.height);
    g = Surface(c.width, c.height);
    chart.clearValues();
    chart.addSeries("A", Join(c.values));
    Draw(g);
    std::size_t corners = 0;
    for (const Call& p : g.Of(Op::FillPolygon)) corners += (p.points.size() - 1) / 2;
    EXPECT_LE(corners, 4 * 4 * static_cast<std::size_t>(at.d) + 4 * c.values.size());
  }
}
