/*
 * Turns the chart's drawing calls into plain QPainter calls on an ARGB image. A QPainter is opened
 * on the first draw call and ended when Image() is read, so the returned picture holds every
 * stroke so far; a later draw call opens a new painter. Fonts are cached by family and pixel size,
 * each with its metrics and its laid-out texts. Count() tallies fills and lines drawn in a value
 * colour.
 */
#include "Surfaces.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace bench {

namespace {

// The top byte holds transparency, not opacity: 0 there gives alpha 255 and 0xFF gives 0. Red,
// green and blue follow in the lower bytes.
QColor ToQColor(zp::Color c) {
  return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF),
                255 - static_cast<int>((c >> 24) & 0xFF));
}

QString ToQString(const zp::String& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Clamping to plus or minus 2^28 keeps the int conversion and QRect sums in range; 10^12 becomes
// 268435456.
int Coord(zp::Integer v) { return static_cast<int>(std::clamp<zp::Integer>(v, -(1 << 28), 1 << 28)); }

}  // namespace

PlainPainterSurface::PlainPainterSurface(int width, int height)
    : image_(width, height, QImage::Format_ARGB32_Premultiplied) {
  image_.fill(Qt::transparent);
}

PlainPainterSurface::~PlainPainterSurface() {
  if (painter_) painter_->end();
}

QPainter& PlainPainterSurface::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
  }
  return *painter_;
}

// Ending the painter flushes pending painting into image_.
const QImage& PlainPainterSurface::Image() {
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
  return image_;
}

PlainPainterSurface::Font& PlainPainterSurface::CurrentFont() {
  // Non-finite sizes and sizes under 0.5 give 0, which keeps the default font size; others are
  // capped at 1000 and rounded, so 12.4 becomes 12.
  const int pixels =
      std::isfinite(TextSize) && TextSize >= 0.5 ? static_cast<int>(std::lround(std::min(TextSize, 1000.0))) : 0;
  // "System" shares the cache entry of the empty family, the application's default font.
  const zp::String family = TextFont == "System" ? zp::String() : TextFont;
  auto [it, added] = fonts_.try_emplace({family, pixels});
  Font& f = it->second;
  if (added) {
    f.font = QGuiApplication::font();
    if (!family.empty()) f.font.setFamily(ToQString(family));
    if (pixels > 0) f.font.setPixelSize(pixels);
    f.height = QFontMetrics(f.font).height();
    f.ascent = QFontMetricsF(f.font).ascent();
  }
  return f;
}

zp::Integer PlainPainterSurface::TextHeight() { return CurrentFont().height; }

void PlainPainterSurface::DrawLine(zp::Integer x1, zp::Integer y1, zp::Integer x2, zp::Integer y2) {
  // Lines with an empty pen return before Count(), so they are not tallied.
  if (PenWidth < 1 || PenHeight < 1) return;
  Count();
  const QColor c = ToQColor(ForeColor);
  QPainter& p = Painter();
  // A level or upright line becomes a box covering the pen's extent; (10,5)-(20,5) with a 2 by 3
  // pen fills x 10, y 5, 12 by 3.
  if (x1 == x2 || y1 == y2) {
    p.fillRect(QRect(Coord(std::min(x1, x2)), Coord(std::min(y1, y2)), Coord(std::abs(x2 - x1) + PenWidth),
                     Coord(std::abs(y2 - y1) + PenHeight)),
               c);
    return;
  }
  // The pen's box follows the line with its top-left corner, so the line runs through its
  // middle.
  const qreal dx = static_cast<qreal>(PenWidth) / 2, dy = static_cast<qreal>(PenHeight) / 2;
  p.setPen(QPen(c, static_cast<qreal>(std::max(PenWidth, PenHeight)), Qt::SolidLine, Qt::SquareCap));
  p.drawLine(QPointF(Coord(x1) + dx, Coord(y1) + dy), QPointF(Coord(x2) + dx, Coord(y2) + dy));
}

void PlainPainterSurface::DrawRect(zp::Integer x, zp::Integer y, zp::Integer w, zp::Integer h) {
  if (w <= 0 || h <= 0 || PenWidth < 1 || PenHeight < 1) return;
  // Borders that would meet or overlap are drawn as one filled box, such as w 4 with pen width 2.
  if (2 * PenWidth >= w || 2 * PenHeight >= h) {
    FillRect(x, y, w, h);
    return;
  }
  // Top and bottom bands span the full width and the sides fit between them, so no pixel is filled
  // twice; each FillRect is tallied on its own.
  FillRect(x, y, w, PenHeight);
  FillRect(x, y + h - PenHeight, w, PenHeight);
  FillRect(x, y + PenHeight, PenWidth, h - 2 * PenHeight);
  FillRect(x + w - PenWidth, y + PenHeight, PenWidth, h - 2 * PenHeight);
}

// Tallied before the size check, so empty boxes still count.
void PlainPainterSurface::FillRect(zp::Integer x, zp::Integer y, zp::Integer w, zp::Integer h) {
  Count();
  if (w <= 0 || h <= 0) return;
  Painter().fillRect(QRect(Coord(x), Coord(y), Coord(w), Coord(h)), ToQColor(ForeColor));
}

void PlainPainterSurface::FillOval(zp::Integer x, zp::Integer y, zp::Integer w, zp::Integer h) {
  Count();
  if (w <= 0 || h <= 0) return;
  QPainter& p = Painter();
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(ForeColor));
  p.drawEllipse(QRect(Coord(x), Coord(y), Coord(w), Coord(h)));
}

void PlainPainterSurface::FillPolygon(const std::vector<zp::Integer>& points) {
  Count();
  QPolygon polygon;
  // Element 0 is skipped and pairs are read from index 1; a last value without a partner is
  // dropped.
  for (std::size_t i = 1; i + 1 < points.size(); i += 2) polygon << QPoint(Coord(points[i]), Coord(points[i + 1]));
  if (polygon.size() < 3) return;
  QPainter& p = Painter();
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(ForeColor));
  p.drawPolygon(polygon);
}

// Wrap width and condense are ignored.
void PlainPainterSurface::DrawString(const zp::String& text, zp::Integer x, zp::Integer y, zp::Integer, bool) {
  if (text.empty()) return;
  Font& f = CurrentFont();
  QPainter& p = Painter();
  p.setFont(f.font);
  p.setPen(ToQColor(ForeColor));
  auto it = f.texts.find(text);
  // Texts are laid out only while the font's cache holds fewer than kTextCache entries.
  if (it == f.texts.end() && f.texts.size() < kTextCache) {
    QStaticText st(ToQString(text));
    st.setTextFormat(Qt::PlainText);
    st.prepare(QTransform(), f.font);
    it = f.texts.emplace(text, std::make_pair(std::move(st), QFontMetricsF(f.font).horizontalAdvance(ToQString(text))))
             .first;
  }
  if (it != f.texts.end()) {
    // QStaticText is placed by its top-left corner, so the ascent is subtracted to put the
    // baseline at y, as drawText does.
    p.drawStaticText(QPointF(Coord(x), Coord(y) - f.ascent), it->second.first);
  } else {
    p.drawText(QPointF(Coord(x), Coord(y)), ToQString(text));
  }
}

double PlainPainterSurface::StringWidth(const zp::String& text) {
  if (text.empty()) return 0;
  Font& f = CurrentFont();
  auto it = f.texts.find(text);
  if (it != f.texts.end()) return it->second.second;
  // Texts not in the cache are measured again on each call.
  return QFontMetricsF(f.font).horizontalAdvance(ToQString(text));
}

zp::Integer PlainPainterSurface::StringHeight(const zp::String&, zp::Integer) { return CurrentFont().height; }

}  // namespace bench
