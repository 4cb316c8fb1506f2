#include "platform/RasterGraphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QStaticText>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/Text.h"
#include "platform/detail/PaintTarget.h"
#include "platform/raster/Coverage.h"
#include "platform/raster/GlyphText.h"
#include "platform/raster/Kernels.h"

namespace zp {

namespace {

// Qt geometry is int; the chart's is Integer. Anything beyond this lies far outside every
// surface, and keeping it here leaves room to add widths without overflowing int. Only a box's
// edges (never its width) and a text's place are clamped: that moves nothing on a surface.
constexpr Integer kCoordLimit = 1 << 28;
Integer Clamp(Integer v) { return std::clamp<Integer>(v, -kCoordLimit, kCoordLimit); }
int Coord(Integer v) { return static_cast<int>(Clamp(v)); }

// Pens up to this wide keep their edges to a ten-thousandth of a pixel; a wider one paints
// differently only from a line starting further than this off the surface.
constexpr Integer kPenLimit = Integer{1} << 40;
// Qt's antialiasing rasterizer walks each edge at its full length, so a polygon with a corner
// far off the surface (a line chart's value far outside its range, say) can take it a second or
// more: what the painter gets is cut to the surface and this margin.
constexpr double kPainterMargin = 4;

using raster::Around;
using raster::kGuard;

// Fills the box between the edges; clamping them to the coordinate range moves nothing on a surface.
void FillEdges(Graphics& g, Integer left, Integer top, Integer right, Integer bottom) {
  g.FillRect(Clamp(left), Clamp(top), Clamp(right) - Clamp(left), Clamp(bottom) - Clamp(top));
}

bool Within(std::initializer_list<Integer> values, Integer limit) {
  return std::all_of(values.begin(), values.end(), [limit](Integer v) { return v >= -limit && v <= limit; });
}

// Whether every point lies on one line, so the polygon has no inside to fill. A pie of many
// thin slices is mostly such polygons, and the raster engine would still sweep each one.
// Exact in 128 bits; corners beyond 2^62 are left to the filler.
bool Collinear(const std::vector<Integer>& points) {
  const std::size_t n = points.size();
  for (std::size_t j = 1; j < n; ++j)
    if (!Within({points[j]}, Integer{1} << 62)) return false;
  std::size_t i = 3;
  for (; i + 1 < n && points[i] == points[1] && points[i + 1] == points[2]; i += 2) {
  }
  if (i + 1 >= n) return true;  // a single point
  __extension__ using Wide = __int128;
  const Wide x0 = points[1], y0 = points[2], dx = points[i] - x0, dy = points[i + 1] - y0;
  for (std::size_t j = i + 2; j + 1 < n; j += 2) {
    if (dx * (points[j + 1] - y0) != dy * (points[j] - x0)) return false;
  }
  return true;
}

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c), 255 - AlphaOf(c)); }

QString ToQString(const String& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// One text laid out in one font. Text dominates a chart's drawing time, and a chart draws the
// same few texts (rule values, captions, legend entries) on every redraw, so each distinct text
// is shaped once and then reused.
struct TextEntry {
  qreal width = -1;  // not measured yet
  std::optional<QStaticText> line;
  Integer wrapWidth = 0;
  std::optional<QStaticText> wrapped;
};

struct FontEntry;

// Random data can bring endless distinct texts, in as many sizes as the chart's text sizes can
// take: the laid-out texts of all fonts together stay within one budget, so memory does not
// grow with the number of drawings. One large drawing's texts still fit.
constexpr std::size_t kTextBudget = 8192;
std::size_t cachedTexts = 0;
// Never destroyed: fonts still held by static caches go at exit, after any list would.
std::vector<FontEntry*>& LiveFonts() {
  static auto* fonts = new std::vector<FontEntry*>;
  return *fonts;
}

// Tells fonts apart for as long as the program runs; an entry's address may come back once the
// font cache has let it go.
std::uint64_t lastFontSerial = 0;

struct FontEntry {
  explicit FontEntry(const QFont& f) : font(f), metricsF(f), serial(++lastFontSerial) {
    QFontMetrics metrics(f);
    height = metrics.height();
    ascent = metricsF.ascent();
    LiveFonts().push_back(this);
  }
  ~FontEntry() {
    cachedTexts -= texts.size();
    auto& live = LiveFonts();
    live.erase(std::find(live.begin(), live.end(), this));
  }
  FontEntry(const FontEntry&) = delete;
  FontEntry& operator=(const FontEntry&) = delete;

  TextEntry& Text(const String& text) {
    auto it = texts.find(text);
    if (it != texts.end()) return it->second;
    if (cachedTexts >= kTextBudget) {
      for (FontEntry* f : LiveFonts()) f->texts.clear();
      cachedTexts = 0;
    }
    ++cachedTexts;
    return texts[text];
  }

  QStaticText Layout(const String& text, Integer wrapWidth) const {
    QStaticText st(ToQString(text));
    st.setTextFormat(Qt::PlainText);
    if (wrapWidth > 0) st.setTextWidth(static_cast<qreal>(Coord(wrapWidth)));
    st.prepare(QTransform(), font);
    return st;
  }

  const QStaticText& Line(TextEntry& e, const String& text) const {
    if (!e.line) e.line = Layout(text, 0);
    return *e.line;
  }

  const QStaticText& Wrapped(TextEntry& e, const String& text, Integer wrapWidth) const {
    if (!e.wrapped || e.wrapWidth != wrapWidth) {
      e.wrapped = Layout(text, wrapWidth);
      e.wrapWidth = wrapWidth;
    }
    return *e.wrapped;
  }

  qreal Width(TextEntry& e, const String& text) const {
    if (e.width < 0) e.width = metricsF.horizontalAdvance(ToQString(text));
    return e.width;
  }

  // The numeric texts this font measures and draws glyph by glyph; learnt when the font first
  // meets one.
  raster::GlyphText& Glyphs() {
    if (!glyphs) glyphs = std::make_unique<raster::GlyphText>(font);
    return *glyphs;
  }

  QFont font;
  QFontMetricsF metricsF;
  const std::uint64_t serial;
  std::unique_ptr<raster::GlyphText> glyphs;
  const int pixelSize = font.pixelSize();  // less than 1 for a font in points
  Integer height = 0;
  qreal ascent = 0;
  std::unordered_map<String, TextEntry> texts;
};

// Fonts by family and pixel size, shared by every surface so that a fresh picture (one per
// output, one per legend measurement) starts with the texts already laid out.
std::shared_ptr<FontEntry> FontFor(const String& family, Double size) {
  static std::map<std::pair<String, int>, std::shared_ptr<FontEntry>> fonts;
  // NaN, zero and negative sizes mean the default font's own size; absurd sizes are capped so
  // the glyph cache stays reasonable.
  int pixels = std::isfinite(size) && size >= 0.5 ? static_cast<int>(std::lround(std::min(size, 1000.0))) : 0;
  String key = (family == "System") ? String() : family;
  auto& slot = fonts[{key, pixels}];
  if (!slot) {
    if (fonts.size() > 256) {
      fonts.clear();
      return FontFor(family, size);
    }
    QFont f = QGuiApplication::font();
    if (!key.empty()) f.setFamily(ToQString(key));
    if (pixels > 0) f.setPixelSize(pixels);
    slot = std::make_shared<FontEntry>(f);
  }
  return slot;
}

// Slanted edges, ovals and polygons are filled smoothed, without an outline, in one colour; the
// painter's own state is left as it was.
template <class Draw>
void FillSmoothly(QPainter& p, Color c, Draw draw) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(c));
  draw(p);
  p.restore();
}

}  // namespace

struct RasterGraphics::Impl {
  explicit Impl(std::shared_ptr<detail::PaintTarget> t) : target(std::move(t)) {}

  // Every drawing call asks for the painter first, and the last call may have handed work to Qt,
  // which can leave the vector registers' upper halves in use.
  QPainter* Painter() {
    raster::ClearVectorUpperHalves();
    if (painter && painter->isActive()) return &*painter;
    QPaintDevice* device = target ? target->Device() : nullptr;
    if (device == nullptr) return nullptr;
    painter.emplace();
    if (!painter->begin(device)) {
      painter.reset();
      return nullptr;
    }
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painterFont = 0;
    penColor.reset();
    target->Began(*painter);
    pixels = DirectPixels(device);
    // Glyph positions are worked out in the image's own pixels.
    glyphPath = device->devType() == QInternal::Image && painter->paintEngine()->type() == QPaintEngine::Raster &&
                painter->deviceTransform().isIdentity() && painter->combinedTransform().isIdentity();
    deviceSize = QSize(device->width(), device->height());
    return &*painter;
  }

  // The pixels the painter paints on, when a shape there is nothing but 32-bit pixels to write or
  // blend per row: an unclipped image in such a format, transformed at most by its pixel
  // ratio. Writing those pixels directly costs a fraction of the raster engine's span and
  // set-up machinery, which matters for charts of many bars, segments or slices. The painter
  // keeps the buffer it found at begin, so these are taken right after begin and written only
  // while that painter is active; it draws nothing lazily, so the order of drawing holds.
  struct Pixels {
    raster::PixelRows rows;
    qreal ratio = 1;  // device pixels per logical pixel
    QPointF Device(Integer x, Integer y) const { return {Coord(x) * ratio, Coord(y) * ratio}; }
  };
  std::optional<Pixels> DirectPixels(QPaintDevice* device) const {
    if (device->devType() != QInternal::Image || painter->hasClipping()) return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    QImage::Format f = image->format();
    bool pixels32 =
        f == QImage::Format_ARGB32_Premultiplied || f == QImage::Format_ARGB32 || f == QImage::Format_RGB32;
    const qreal ratio = image->devicePixelRatio();
    if (!pixels32 || !(ratio > 0) || painter->deviceTransform() != QTransform::fromScale(ratio, ratio))
      return std::nullopt;
    raster::PixelRows rows{image->bits(), image->bytesPerLine(), image->width(), image->height(),
                           f != QImage::Format_ARGB32};
    return Pixels{rows, ratio};
  }

  // Fills a polygon given in device pixels on the image's pixels; false when the painter
  // must draw it instead.
  bool FillDirectly(const std::vector<raster::PointF>& polygon, Color c, raster::FillRule rule) {
    if (!pixels) return false;
    filler.Fill(pixels->rows, polygon, rule, c & 0xFFFFFFu, 255 - AlphaOf(c));
    return true;
  }

  // Fills an outline smoothed, in device pixels on the image's pixels, else in the painter's
  // coordinates by the painter; either way cut to what can reach the surface.
  void FillOutline(std::vector<raster::PointF>& shape, Color c, raster::FillRule rule) {
    if (FillDirectly(shape, c, rule)) return;
    QPainter* p = Painter();
    if (p == nullptr) return;
    const QSize size = target->LogicalSize();
    raster::CutToBox(shape, Around(size.width(), size.height(), kPainterMargin));
    if (shape.size() < 3) return;
    QPolygonF poly;
    for (const raster::PointF& q : shape) poly << QPointF(q.x, q.y);
    const Qt::FillRule fill = rule == raster::FillRule::OddEven ? Qt::OddEvenFill : Qt::WindingFill;
    FillSmoothly(*p, c, [&](QPainter& painter) { painter.drawPolygon(poly, fill); });
  }

  void End() {
    if (painter && painter->isActive()) painter->end();
    painter.reset();
    pixels.reset();
    glyphPath = false;
  }

  // How a text is measured and drawn: laid out by Qt, or glyph by glyph from its font's cached
  // glyphs (measured only; drawn by the painter; or blended straight into the pixels). The one
  // place that says which texts, painters and colours take the glyph path.
  enum class TextPath { Layout, Measure, Draw, Blend };
  TextPath PathOf(const FontEntry& f, std::string_view text, Color color) const {
    return IsGlyphText(text) ? GlyphPathOf(f, color) : TextPath::Layout;
  }
  // Whether a text may be made of the glyph path's characters. Most texts fail on their first
  // character: no need to learn the glyphs for them.
  static bool IsGlyphText(std::string_view text) {
    return !text.empty() && raster::GlyphText::IsCandidate(text.front());
  }
  // The path of a text made of the glyph path's characters.
  TextPath GlyphPathOf(const FontEntry& f, Color color) const {
    // A font in points takes its pixels from the device's resolution, which the glyphs were not
    // learnt at.
    if (f.pixelSize <= 0) return TextPath::Layout;
    if (!glyphPath || f.pixelSize > raster::GlyphText::LargestSize()) return TextPath::Measure;
    // Glyphs blend as Qt blends them into premultiplied pixels alone (or pixels without alpha),
    // in opaque colours.
    if (!pixels || !pixels->rows.premultiplied || AlphaOf(color) != 0) return TextPath::Draw;
    return TextPath::Blend;
  }
  // The font in which a number over a shadow of this colour blends straight into the pixels, in g's
  // ForeColor; none where it does not. Of a colour GlyphPathOf asks only whether it is opaque: the
  // shadow's is asked here.
  FontEntry* BlendingFont(const Graphics& g, Color shadowColor) {
    FontEntry* f = Font(g);
    const bool blends = f != nullptr && Painter() != nullptr && AlphaOf(shadowColor) == 0 &&
                        GlyphPathOf(*f, g.ForeColor) == TextPath::Blend;
    return blends ? f : nullptr;
  }
  // Blends a text the glyph path draws over its shadow straight into the pixels, measured and
  // placed once for both, centred on their x or starting there; false, having drawn nothing,
  // where it is not measured that way or is wider than wrapWidth.
  bool BlitOverShadow(FontEntry& f, const Graphics::CenteredText& t, bool centred, Color shadowColor, Color color,
                      Integer wrapWidth) {
    raster::GlyphText& glyphs = f.Glyphs();
    const qreal top = static_cast<qreal>(Coord(t.y)) - f.ascent;
    const raster::GlyphText::Measured measured = glyphs.RunWidth(t.text, top);  // as StringWidth measures it
    const qreal limit = wrapWidth > 0 ? static_cast<qreal>(wrapWidth) : std::numeric_limits<qreal>::infinity();
    if (measured.width < 0 || measured.width > limit) return false;
    const Double half = centred ? measured.width / 2 : 0;
    const QPointF under(Coord(CInt(static_cast<Double>(t.shadowX) - half)),
                        static_cast<qreal>(Coord(t.shadowY)) - f.ascent);
    const QPointF over(Coord(CInt(static_cast<Double>(t.x) - half)), top);
    glyphs.BlitPair(pixels->rows, measured, under, static_cast<quint32>(shadowColor & 0xFFFFFF), over,
                    static_cast<quint32>(color & 0xFFFFFF), t.text);
    return true;
  }

  // The advance of a text measured glyph by glyph, or less than 0 for a text laid out instead.
  qreal GlyphWidth(FontEntry& f, const String& text) const {
    return PathOf(f, text, 0) == TextPath::Layout ? -1 : f.Glyphs().Width(text);
  }

  // Asked for each of a million value labels.
  bool SameFamily(const String& family) const { return std::string_view(family) == fontFamily; }

  // Text needs a GUI application for its fonts; without one there is nothing to measure with.
  FontEntry* Font(const Graphics& g) {
    if (qGuiApp == nullptr) return nullptr;
    bool sameSize = g.TextSize == fontSize || (std::isnan(g.TextSize) && std::isnan(fontSize));
    if (!font || !sameSize || !SameFamily(g.TextFont)) {
      font = FontFor(g.TextFont, g.TextSize);
      fontSize = g.TextSize;
      fontFamily = g.TextFont;
    }
    return font.get();
  }

  std::shared_ptr<detail::PaintTarget> target;
  std::optional<QPainter> painter;
  std::optional<Pixels> pixels;
  raster::CoverageFiller filler;
  std::vector<raster::PointF> outline;
  std::shared_ptr<FontEntry> font;
  Double fontSize = 0;
  String fontFamily;
  // Whether the painter draws on an image, untransformed, where glyphs may be placed by hand.
  bool glyphPath = false;
  QSize deviceSize;  // a text wholly outside it paints nothing
  // What the painter holds, so text does not rebuild font and pen for every string. The font is
  // told by its serial number: a new font entry may reuse the address of a released one.
  std::uint64_t painterFont = 0;
  std::optional<QRgb> penColor;
};

RasterGraphics::RasterGraphics(std::shared_ptr<detail::PaintTarget> target)
    : impl_(std::make_unique<Impl>(std::move(target))) {}

RasterGraphics::~RasterGraphics() { impl_->End(); }

void RasterGraphics::EndPainting() { impl_->End(); }

std::size_t RasterGraphics::CachedTexts() { return cachedTexts; }

Integer RasterGraphics::Width() const { return impl_->target ? impl_->target->LogicalSize().width() : 0; }
Integer RasterGraphics::Height() const { return impl_->target ? impl_->target->LogicalSize().height() : 0; }

Integer RasterGraphics::TextHeight() {
  FontEntry* f = impl_->Font(*this);
  return f ? f->height : 0;
}

void RasterGraphics::FillRect(Integer x, Integer y, Integer w, Integer h) {
  if (w <= 0 || h <= 0) return;
  // The box's edges within the coordinate range, so a box reaching far past the surface on
  // both sides still covers the surface.
  Integer left = Clamp(x), right = Clamp(SaturatingAdd(x, w)), top = Clamp(y), bottom = Clamp(SaturatingAdd(y, h));
  QPainter* p = impl_->Painter();
  if (p == nullptr) return;
  if (impl_->pixels && AlphaOf(ForeColor) == 0) {
    const auto& px = impl_->pixels->rows;
    // On a HiDPI image a box's edges fall on the nearest device pixels, as the painter puts them.
    if (const qreal ratio = impl_->pixels->ratio; ratio != 1) {
      auto device = [ratio](Integer v) { return static_cast<Integer>(std::lround(static_cast<qreal>(v) * ratio)); };
      left = device(left), right = device(right), top = device(top), bottom = device(bottom);
    }
    left = std::max<Integer>(left, 0), right = std::min<Integer>(right, px.width);
    top = std::max<Integer>(top, 0), bottom = std::min<Integer>(bottom, px.height);
    if (left >= right || top >= bottom) return;
    raster::Compositor(px, raster::Opaque(ForeColor))
        .WriteDown({static_cast<int>(top), static_cast<int>(left), static_cast<int>(right)}, static_cast<int>(bottom));
    return;
  }
  p->fillRect(QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                    static_cast<int>(bottom - top)),
              ToQColor(ForeColor));
}

void RasterGraphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) {
  const Integer pw = std::min(PenWidth, kPenLimit), ph = std::min(PenHeight, kPenLimit);
  if (pw < 1 || ph < 1) return;
  if (x1 == x2 || y1 == y2) {
    // Straight lines are exact boxes of pixels, end points included.
    FillEdges(*this, std::min(x1, x2), std::min(y1, y2), SaturatingAdd(std::max(x1, x2), pw),
              SaturatingAdd(std::max(y1, y2), ph));
    return;
  }
  if (impl_->Painter() == nullptr) return;
  const double ratio = impl_->pixels ? impl_->pixels->ratio : 1;
  auto d = [ratio](Integer v) { return static_cast<double>(v) * ratio; };
  // Only the part of the line whose pen can reach the surface, worked out from the exact ends.
  const auto& px = impl_->pixels;
  const QSize size = px ? QSize(px->rows.width, px->rows.height) : impl_->target->LogicalSize();
  raster::BoxF reach = Around(size.width(), size.height(), px ? static_cast<double>(kGuard) : kPainterMargin);
  reach.left -= d(pw), reach.top -= d(ph);
  raster::PointF a{d(x1), d(y1)}, b{d(x2), d(y2)};
  bool cut = false;
  for (const raster::PointF q : {a, b}) {
    if (q.x >= reach.left && q.x <= reach.right && q.y >= reach.top && q.y <= reach.bottom) continue;
    const long double r = ratio;
    long double ax = x1 * r, ay = y1 * r, bx = x2 * r, by = y2 * r;
    if (!raster::CutSegment(ax, ay, bx, by, reach)) return;
    a = {static_cast<double>(ax), static_cast<double>(ay)}, b = {static_cast<double>(bx), static_cast<double>(by)};
    cut = true;
    break;
  }
  raster::SweptPenOutline(a, b, d(pw), d(ph), impl_->outline);
  // Whole-pixel ends apart in both directions, and a whole-pixel pen, sweep a hexagon whose
  // corners are exact and distinct and whose every turn goes the same way.
  if (px && ratio == 1 && !cut) {
    impl_->filler.FillConvexPolygon(px->rows, impl_->outline, ForeColor & 0xFFFFFFu, 255 - AlphaOf(ForeColor));
    return;
  }
  impl_->FillOutline(impl_->outline, ForeColor, raster::FillRule::NonZero);
}

void RasterGraphics::DrawRect(Integer x, Integer y, Integer w, Integer h) {
  const Integer pw = PenWidth, ph = PenHeight;
  if (w <= 0 || h <= 0 || pw < 1 || ph < 1) return;
  const Integer right = SaturatingAdd(x, w), bottom = SaturatingAdd(y, h);
  if (pw >= w - pw || ph >= h - ph) {
    FillEdges(*this, x, y, right, bottom);
    return;
  }
  const Integer innerTop = SaturatingAdd(y, ph), innerBottom = SaturatingSub(bottom, ph);
  FillEdges(*this, x, y, right, innerTop);
  FillEdges(*this, x, innerBottom, right, bottom);
  FillEdges(*this, x, innerTop, SaturatingAdd(x, pw), innerBottom);
  FillEdges(*this, SaturatingSub(right, pw), innerTop, right, innerBottom);
}

void RasterGraphics::FillOval(Integer x, Integer y, Integer w, Integer h) {
  if (w <= 0 || h <= 0) return;
  QPainter* p = impl_->Painter();
  if (p == nullptr) return;
  const std::initializer_list<Integer> box = {x, y, SaturatingAdd(x, w), SaturatingAdd(y, h)};
  // An oval as wide as many surfaces would take a polygon of as many corners: the painter's
  // curves serve those within its coordinates, and only the part near the surface those beyond.
  constexpr Integer kDirectOvalLimit = 1 << 14;
  const double ratio = impl_->pixels ? impl_->pixels->ratio : 1;
  auto d = [ratio](Integer v) { return static_cast<double>(v) * ratio; };
  if (impl_->pixels && w <= kDirectOvalLimit && h <= kDirectOvalLimit && Within(box, kGuard)) {
    raster::EllipseOutline(d(x), d(y), d(w), d(h), impl_->outline);
  } else if (Within(box, kCoordLimit)) {
    FillSmoothly(*p, ForeColor,
                 [&](QPainter& painter) { painter.drawEllipse(QRectF(Coord(x), Coord(y), Coord(w), Coord(h))); });
    return;
  } else {
    const QSize size = impl_->target->LogicalSize();
    raster::EllipseOutlineIn(Around(size.width() * ratio, size.height() * ratio, kPainterMargin), d(x), d(y), d(w),
                             d(h), impl_->outline);
  }
  impl_->FillOutline(impl_->outline, ForeColor, raster::FillRule::NonZero);
}

void RasterGraphics::FillPolygon(const std::vector<Integer>& points) {
  if (points.size() < 7 || Collinear(points)) return;
  if (impl_->Painter() == nullptr) return;
  const double ratio = impl_->pixels ? impl_->pixels->ratio : 1;
  auto& outline = impl_->outline;
  outline.clear();
  for (std::size_t i = 1; i + 1 < points.size(); i += 2)
    outline.push_back({static_cast<double>(points[i]) * ratio, static_cast<double>(points[i + 1]) * ratio});
  // The painter's rule for polygons: parts covered an even number of times stay empty.
  impl_->FillOutline(outline, ForeColor, raster::FillRule::OddEven);
}

void RasterGraphics::DrawString(const String& text, Integer x, Integer y, Integer wrapWidth, bool) {
  if (text.empty()) return;
  FontEntry* f = impl_->Font(*this);
  if (f == nullptr) return;
  QPainter* p = impl_->Painter();
  if (p == nullptr) return;
  auto setPen = [&] {
    QColor color = ToQColor(ForeColor);
    if (impl_->penColor != color.rgba()) {
      p->setPen(color);
      impl_->penColor = color.rgba();
    }
  };
  const QPointF topLeft(Coord(x), static_cast<qreal>(Coord(y)) - f->ascent);
  if (const auto path = impl_->PathOf(*f, text, ForeColor); path >= Impl::TextPath::Draw) {
    const qreal width = f->Glyphs().Width(text);
    if (width >= 0 && (wrapWidth <= 0 || width <= static_cast<qreal>(wrapWidth))) {
      // A text wholly off the image paints nothing; a line's height on every side covers any
      // glyph reaching out of its box.
      const QSize size = impl_->deviceSize;
      const auto margin = static_cast<qreal>(f->height);
      if (topLeft.x() - margin >= size.width() || topLeft.x() + width + margin <= 0 ||
          topLeft.y() - margin >= size.height() || topLeft.y() + 2 * margin <= 0)
        return;
      if (path == Impl::TextPath::Blend) {
        f->Glyphs().Blit(impl_->pixels->rows, topLeft, text, static_cast<quint32>(ForeColor & 0xFFFFFF));
      } else {
        setPen();
        f->Glyphs().Draw(*p, topLeft, text);
      }
      return;
    }
  }
  TextEntry& e = f->Text(text);
  bool wraps = wrapWidth > 0 && f->Width(e, text) > static_cast<qreal>(wrapWidth);
  const QStaticText& st = wraps ? f->Wrapped(e, text, wrapWidth) : f->Line(e, text);
  if (impl_->painterFont != f->serial) {
    p->setFont(f->font);
    impl_->painterFont = f->serial;
  }
  setPen();
  p->drawStaticText(topLeft, st);
}

// A number over its shadow in opaque colours, measured and placed once for both and blended
// straight into the pixels; false, having drawn nothing, for anything else.
bool RasterGraphics::BlendOverShadow(const CenteredText& t, bool centred, Color shadowColor, Integer wrapWidth) {
  FontEntry* f = Impl::IsGlyphText(t.text) ? impl_->BlendingFont(*this, shadowColor) : nullptr;
  return f != nullptr && impl_->BlitOverShadow(*f, t, centred, shadowColor, ForeColor, wrapWidth);
}

void RasterGraphics::DrawCenteredStringOverShadow(const String& text, Integer x, Integer y, Integer shadowX,
                                                  Integer shadowY, Color shadowColor, Integer wrapWidth) {
  if (!BlendOverShadow({text, x, y, shadowX, shadowY}, true, shadowColor, wrapWidth))
    Graphics::DrawCenteredStringOverShadow(text, x, y, shadowX, shadowY, shadowColor, wrapWidth);
}

void RasterGraphics::DrawStringOverShadow(const String& text, Integer x, Integer y, Integer shadowX, Integer shadowY,
                                          Color shadowColor, Integer wrapWidth) {
  if (!BlendOverShadow({text, x, y, shadowX, shadowY}, false, shadowColor, wrapWidth))
    Graphics::DrawStringOverShadow(text, x, y, shadowX, shadowY, shadowColor, wrapWidth);
}

void RasterGraphics::DrawCenteredStringsOverShadow(const std::function<bool(CenteredText&)>& next,
                                                   Color shadowColor, Integer wrapWidth) {
  // The font, the painter and the colours are the same for every text: whether a number blends
  // straight into the pixels is asked once, at the first text.
  CenteredText t;
  if (!next(t)) return;
  FontEntry* f = impl_->BlendingFont(*this, shadowColor);
  do {
    if (!(f != nullptr && Impl::IsGlyphText(t.text) && impl_->BlitOverShadow(*f, t, true, shadowColor, ForeColor, wrapWidth)))
      Graphics::DrawCenteredStringOverShadow(String(t.text), t.x, t.y, t.shadowX, t.shadowY, shadowColor,
                                             wrapWidth);
  } while (next(t));
}

Double RasterGraphics::StringWidth(const String& text) {
  FontEntry* f = impl_->Font(*this);
  if (f == nullptr || text.empty()) return 0;
  if (const qreal width = impl_->GlyphWidth(*f, text); width >= 0) return width;
  return f->Width(f->Text(text), text);
}

Integer RasterGraphics::StringHeight(const String& text, Integer wrapWidth) {
  FontEntry* f = impl_->Font(*this);
  if (f == nullptr) return 0;
  bool multiLine = text.find('\n') != String::npos;
  if (!multiLine && (text.empty() || wrapWidth <= 0)) return f->height;
  if (const qreal width = impl_->GlyphWidth(*f, text); width >= 0 && width <= static_cast<qreal>(wrapWidth))
    return f->height;
  TextEntry& e = f->Text(text);
  bool wraps = wrapWidth > 0 && f->Width(e, text) > static_cast<qreal>(wrapWidth);
  if (!wraps && !multiLine) return f->height;
  const QStaticText& st = wraps ? f->Wrapped(e, text, wrapWidth) : f->Line(e, text);
  return std::max<Integer>(f->height, static_cast<Integer>(std::ceil(st.size().height())));
}

}  // namespace zp
