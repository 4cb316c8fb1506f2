// Qt's antialiasing rasterizer walks every edge at full length, so the raster surface hands it
// only the part of a line or polygon that can touch the surface.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <vector>

#include "platform/RasterGraphics.h"
#include "platform/detail/PaintTarget.h"

using namespace zp;

namespace {

// A paint device whose engine keeps the bounds of every polygon it is asked to fill.
class PolygonRecorder : public QPaintEngine {
 public:
  PolygonRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  Type type() const override { return QPaintEngine::User; }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    QPolygonF poly;
    for (int i = 0; i < count; ++i) poly << points[i];
    bounds.push_back(poly.boundingRect());
  }
  std::vector<QRectF> bounds;
};

class RecordingDevice : public QPaintDevice, public detail::PaintTarget {
 public:
  RecordingDevice(int w, int h) : w_(w), h_(h) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return w_;
      case PdmHeight: return h_;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }
  QPaintDevice* Device() override { return this; }
  QSize LogicalSize() const override { return {w_, h_}; }

  mutable PolygonRecorder engine;

 private:
  int w_, h_;
};

TEST(RasterClip, LinesAndPolygonsFarOffTheSurfaceReachQtCutToIt) {
  auto device = std::make_shared<RecordingDevice>(200, 100);
  RasterGraphics g(device);
  g.PenWidth = g.PenHeight = 3;
  // A line chart's segment to a value far outside its range, and a polygon reaching far out.
  g.DrawLine(10, -100000, 150, 100000);
  g.DrawLine(-5000000, 50, 5000000, 60);
  g.FillPolygon({0, 10, 10, 1000000, -1000000, 190, 90});
  g.EndPainting();
  ASSERT_EQ(device->engine.bounds.size(), 3u);
  const QRectF surfaceWithMargin(-5, -5, 210, 110);
  for (const QRectF& b : device->engine.bounds) {
    EXPECT_TRUE(surfaceWithMargin.contains(b)) << b.x() << ", " << b.y() << ", " << b.width() << ", " << b.height();
  }
}

}  // namespace
