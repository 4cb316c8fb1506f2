// The pictures the demo shows: each example, as the real window draws it on its chart, held
// against a stored picture. Drawing code may change how it reaches a pixel; what the user sees
// must stay the same, up to the faint differences of smoothing at edges.
//
// The references live in tests/app/references, one per example and screen pixel ratio. To make
// them afresh (only after a change of what the chart draws, looked at by eye):
//   ZENTAPLOT_WRITE_REFERENCES=1 build/tests/app/picture_tests
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <functional>

#include "DemoWindow.h"
#include "platform/detail/CanvasBacking.h"

using namespace zp;
using namespace zp::test;

namespace {

// How near a picture must come to its reference. Smoothing may move an edge pixel's shade a
// little; a pixel beyond kChannelSlack in any channel counts as different, and only a sprinkle
// of those may exist: a missing line, a shape moved by a pixel or a wrong colour of any shape
// makes hundreds.
constexpr int kChannelSlack = 40;
constexpr double kDifferentShare = 0.0004;

struct Difference {
  int different = 0;  // pixels beyond the slack
  int largest = 0;    // the largest channel difference anywhere
  qsizetype pixels = 0;
  bool sameSize = true;
  bool Close() const { return sameSize && different <= static_cast<double>(pixels) * kDifferentShare; }
};

Difference Compare(const QImage& picture, const QImage& reference) {
  Difference d;
  if (picture.size() != reference.size()) {
    d.sameSize = false;
    return d;
  }
  const QImage a = picture.convertToFormat(QImage::Format_ARGB32);
  const QImage b = reference.convertToFormat(QImage::Format_ARGB32);
  d.pixels = qsizetype(a.width()) * a.height();
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int delta = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                  std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
      d.largest = std::max(d.largest, delta);
      if (delta > kChannelSlack) ++d.different;
    }
  }
  return d;
}

std::ostream& operator<<(std::ostream& out, const Difference& d) {
  if (!d.sameSize) return out << "the sizes differ";
  return out << d.different << " of " << d.pixels << " pixels differ beyond " << kChannelSlack
             << " (largest difference " << d.largest << ")";
}

// A fixed stream of random values, the same on every run and platform.
Integer SeededDraw(std::uint64_t& state, Integer low, Integer high) {
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return low + static_cast<Integer>(z % static_cast<std::uint64_t>(high - low + 1));
}

struct Example {
  const char* name;    // of the reference
  const char* button;  // pressed on the examples' tab
  std::function<void(Zentaplot&)> then;  // further settings, redrawn after the button's drawing
};

class Pictures : public DemoWindowTest {
 protected:
  void SetUp() override {
    random.fallback = [this](Integer low, Integer high) { return SeededDraw(seed, low, high); };
    DemoWindowTest::SetUp();
  }

  // The chart's picture after the example, at the screen's pixel ratio.
  QImage Draw(const Example& e) {
    PressButton(e.button);
    if (e.then) {
      e.then(Chart());
      Chart().redraw();
    }
    const QImage* image = detail::CanvasBackingImage(Chart());
    return image != nullptr ? image->copy() : QImage();
  }

  static QString ReferencePath(const char* name, const QImage& image) {
    const qreal ratio = image.devicePixelRatio();
    const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
    return QStringLiteral(ZENTAPLOT_REFERENCES_DIR "/%1%2.png").arg(QString::fromUtf8(name), suffix);
  }

  std::uint64_t seed = 14;
  ScriptedRandom random;
};

const Example kExamples[] = {
    {"bar-chart-1", "cmdBar1", nullptr},
    {"bar-chart-2", "cmdBar2", nullptr},
    {"bar-chart-3", "cmdBar3", nullptr},
    {"bar-chart-4", "cmdBar4", nullptr},
    {"pie-chart", "cmdPieChart", nullptr},
    {"stacked-bar", "cmdStackedBar", nullptr},
    {"line-chart-1", "cmdLine1", nullptr},
    {"legend-only", "cmdLegendOnly", nullptr},
    // Thick pens, wide shadows and the pie in both of its ways of drawing slices.
    {"line-thick-pen", "cmdLine1",
     [](Zentaplot& z) {
       z.chartLineWidth = 7;
       z.shadowSize = 4;
       z.nodeSize = 9;
     }},
    {"pie-lines-thick-pen", "cmdPieChart",
     [](Zentaplot& z) {
       z.useColoredValues = !z.useColoredValues;
       z.chartLineWidth = 5;
       z.shadowSize = 6;
     }},
    {"pie-many-slices", "cmdPieChart",
     [](Zentaplot& z) {
       std::uint64_t state = 3;
       String values;
       for (int i = 0; i < 400; ++i) values += (i ? "," : "") + std::to_string(SeededDraw(state, 1, 1000));
       z.clearValues();
       z.addSeries("slices", values);
     }},
};

TEST_F(Pictures, EachExampleLooksAsItsReference) {
  const bool write = std::getenv("ZENTAPLOT_WRITE_REFERENCES") != nullptr;
  for (const Example& e : kExamples) {
    SCOPED_TRACE(e.name);
    seed = 14;
    const QImage picture = Draw(e);
    ASSERT_FALSE(picture.isNull());
    const QString path = ReferencePath(e.name, picture);
    if (write) {
      ASSERT_TRUE(picture.save(path)) << path.toStdString();
      continue;
    }
    const QImage reference(path);
    ASSERT_FALSE(reference.isNull()) << "no reference at " << path.toStdString();
    const Difference d = Compare(picture, reference);
    EXPECT_TRUE(d.Close()) << d;
  }
}

// The comparison itself tells apart what a user would see as different: the same picture moved
// by one pixel, shadows in another colour, lines a pixel thinner.
TEST_F(Pictures, TheComparisonNoticesSmallVisibleChanges) {
  const QImage reference = Draw(kExamples[6]);  // the line chart
  ASSERT_FALSE(reference.isNull());
  EXPECT_TRUE(Compare(reference, reference).Close());

  QImage moved(reference.size(), reference.format());
  moved.fill(Qt::white);
  QPainter(&moved).drawImage(QPoint(1, 0), reference);
  moved.setDevicePixelRatio(reference.devicePixelRatio());
  EXPECT_FALSE(Compare(moved, reference).Close()) << Compare(moved, reference);

  // The lines' shadows in another colour, then the lines a pixel thinner.
  Zentaplot& chart = Chart();
  const Color shadow = chart.shadowColor;
  chart.shadowColor = RGB(255, 0, 0);
  chart.redraw();
  const QImage recoloured = detail::CanvasBackingImage(chart)->copy();
  EXPECT_FALSE(Compare(recoloured, reference).Close()) << Compare(recoloured, reference);
  chart.shadowColor = shadow;
  chart.chartLineWidth -= 1;
  chart.redraw();
  const QImage thinner = detail::CanvasBackingImage(chart)->copy();
  EXPECT_FALSE(Compare(thinner, reference).Close()) << Compare(thinner, reference);
}

}  // namespace
