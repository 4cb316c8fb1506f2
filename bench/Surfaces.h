#pragma once
// Surfaces the benchmarks hand the chart besides its own: the same calls drawn with plain
// QPainter, as the reference a drawing is compared with, and a surface that draws nothing,
// which leaves the chart's own work (reading the data, laying it out, choosing colours) alone.
#include <QFont>
#include <QImage>
#include <QStaticText>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/Graphics.h"

class QPainter;

namespace bench {

// Every call goes straight to the QPainter call a Qt program would write for it: fillRect for
// boxes, smoothed drawLine, drawEllipse and drawPolygon for slanted lines, ovals and polygons,
// and texts in the platform's default font at TextSize pixels, each text laid out once as a
// QStaticText and reused (up to kTextCache texts per font, then drawn with drawText), as a Qt
// program that redraws the same texts would. Texts do not wrap. The surface also counts the
// fills and lines drawn in the colours it is told stand for values.
class PlainPainterSurface : public zp::Graphics {
 public:
  PlainPainterSurface(int width, int height);
  ~PlainPainterSurface() override;

  zp::Integer Width() const override { return image_.width(); }
  zp::Integer Height() const override { return image_.height(); }
  zp::Integer TextHeight() override;

  void DrawLine(zp::Integer x1, zp::Integer y1, zp::Integer x2, zp::Integer y2) override;
  void DrawRect(zp::Integer x, zp::Integer y, zp::Integer w, zp::Integer h) override;
  void FillRect(zp::Integer x, zp::Integer y, zp::Integer w, zp::Integer h) override;
  void FillOval(zp::Integer x, zp::Integer y, zp::Integer w, zp::Integer h) override;
  void FillPolygon(const std::vector<zp::Integer>& points) override;
  void DrawString(const zp::String& text, zp::Integer x, zp::Integer y, zp::Integer wrapWidth = 0,
                  bool condense = false) override;
  double StringWidth(const zp::String& text) override;
  zp::Integer StringHeight(const zp::String& text, zp::Integer wrapWidth) override;

  // The picture with everything drawn so far.
  const QImage& Image();

  void SetValueColors(std::unordered_set<zp::Color> colors) { valueColors_ = std::move(colors); }
  // Fills and lines drawn in a value colour since the last reset.
  long long ValueShapes() const { return valueShapes_; }
  void ResetCounts() { valueShapes_ = 0; }

  static constexpr std::size_t kTextCache = 20000;

 private:
  struct Font {
    QFont font;
    int height = 0;
    qreal ascent = 0;
    std::unordered_map<zp::String, std::pair<QStaticText, qreal>> texts;  // laid out, width
  };
  Font& CurrentFont();
  QPainter& Painter();
  void Count() {
    if (valueColors_.count(ForeColor) != 0) ++valueShapes_;
  }

  QImage image_;
  std::unique_ptr<QPainter> painter_;
  std::map<std::pair<zp::String, int>, Font> fonts_;
  std::unordered_set<zp::Color> valueColors_;
  long long valueShapes_ = 0;
};

// Draws nothing; texts measure 7 pixels a character and 15 a line.
class NullSurface : public zp::Graphics {
 public:
  NullSurface(zp::Integer width, zp::Integer height) : width_(width), height_(height) {}
  zp::Integer Width() const override { return width_; }
  zp::Integer Height() const override { return height_; }
  zp::Integer TextHeight() override { return 15; }
  void DrawLine(zp::Integer, zp::Integer, zp::Integer, zp::Integer) override {}
  void DrawRect(zp::Integer, zp::Integer, zp::Integer, zp::Integer) override {}
  void FillRect(zp::Integer, zp::Integer, zp::Integer, zp::Integer) override {}
  void FillOval(zp::Integer, zp::Integer, zp::Integer, zp::Integer) override {}
  void FillPolygon(const std::vector<zp::Integer>&) override {}
  void DrawString(const zp::String&, zp::Integer, zp::Integer, zp::Integer, bool) override {}
  double StringWidth(const zp::String& text) override { return 7.0 * static_cast<double>(text.size()); }
  zp::Integer StringHeight(const zp::String&, zp::Integer) override { return 15; }

 private:
  zp::Integer width_, height_;
};

}  // namespace bench
