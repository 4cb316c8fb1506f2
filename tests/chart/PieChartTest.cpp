#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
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

};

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
  String values;
  std::vector<double> v;
  for (int i = 0; i < 3000; ++i) {
    v.push_back(1 + (i * 7919) % 997 + (i % 5 == 0 ? 0.5 : 0.0));
    values += (i ? "," : "") + Str(v.back());
  }
  chart.addSeries("A", values);
  Draw(g);
  const std::vector<Slice> slices = Slices();
  ASSERT_EQ(slices.size(), v.size());

  double total = 0, largest = 0;
  for (double x : v) total += x, largest = std::max(largest, x);
  const double turn = 6.2831852, f = 2.0 * r / largest;
  auto at = [&](double a) {
    return Point(static_cast<Integer>(cx + std::sin(a) * 2 * r / 2), static_cast<Integer>(cy + std::cos(a) * 2 * r / 2));
  };
  double cum = 0;
  std::size_t sampled = 0;
  for (std::size_t j = 0; j < v.size(); ++j) {
    std::vector<Point> arc;
    for (auto k = static_cast<Integer>(cum * f); k <= static_cast<Integer>((cum + v[j]) * f); ++k, ++sampled) {
      const Point p = at(((static_cast<double>(k) / f) * turn) / total);
      if (arc.empty() || p != arc.back()) arc.push_back(p);
    }
    ASSERT_EQ(slices[j].arc, arc) << j;
    cum += v[j];
  }
  EXPECT_GT(sampled, 20 * v.size());  // many samples per slice, few pixels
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
  for (int i = 1; i <= n; ++i) ASSERT_EQ(labels[static_cast<std::size_t>(i - 1)].text, Format(i, "-###,###,###,###,###")) << i;
  EXPECT_TRUE(chart.valueLabels->empty());
}

// Values that nearly cancel (10000, -10000, ... and 1 at the end) divide every angle by a total
// of 1: each positive slice winds round the rim many times, a star of chords, and all of them
// have the same corners. On a real picture the pie shows what the same polygons filled one by
// one by the painter, in their colours and under the odd-even rule, show. The painter shades a
// few pixels at the stars' corners where the exact area is 0; blended over in turn by hundreds
// of slices those few drift far, every other pixel stays within a few steps of shade.
TEST_F(PieChartTest, ACancellingPieShowsItsPolygonsAsThePainterFillsThemOddEven) {
  for (int count : {2, 400}) {
    String values;
    for (int i = 0; i < count; ++i) values += i % 2 ? "-10000," : "10000,";
    chart.clearValues();
    chart.addSeries("A", values + "1");
    chart.shadowSize = 0;
    chart.labelColor = 0xFF000000;  // wholly transparent: only the slices show
    g = Surface(728, 325);            // the demo window's chart: a diameter of 285
    Draw(g);
    const std::vector<Call> polygons = g.Of(Op::FillPolygon);
    ASSERT_EQ(polygons.size(), static_cast<std::size_t>(count + 1));
    ASSERT_GT(polygons[0].points.size(), 400u);  // chords many turns round, not a wedge

    // Real pixels: the fixture's pictures record their calls.
    Picture::SurfaceFactory recording = Picture::SetSurfaceFactory(nullptr);
    Picture ours(728, 325, 32), blank(728, 325, 32);
    chart.pieChart(*ours.Graphics());
    Picture::SetSurfaceFactory(std::move(recording));
    QImage theirs = detail::PictureImage(blank).convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
    const QImage image = detail::PictureImage(ours).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0, far = 0, shown = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb u = image.pixel(x, y), v = theirs.pixel(x, y);
        const int d = std::max({std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))});
        largest = std::max(largest, d);
        far += d > 8;
        shown += qAlpha(u) > 0;
      }
    }
    EXPECT_GT(shown, 1000) << count;  // the ring of chords is drawn
    EXPECT_LE(far, count > 2 ? 200 : 0) << count;
    if (count == 2) {
      EXPECT_LE(largest, 8);
    }
  }
}
