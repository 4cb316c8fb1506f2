#include "platform/raster/GlyphText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTextLayout>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zp::raster {

namespace {

// Where a glyph is captured on its scratch canvas, in margins from the pen position: one to the
// left, two to the right (glyphs run right of the pen), two above and two below.
constexpr int kMarginsLeft = 1, kMarginsRight = 2, kMarginsAbove = 2, kMarginsBelow = 2;
// The margin beyond a line's height: the glyph's fraction of a pixel and the raster's rounding.
constexpr int kRoundingRoom = 2;

// Pixels [left, right) x [top, bottom): what a glyph, a glyph run or a glyph over its shadow
// covers, held against the picture.
struct PixelBox {
  qint64 left, top, right, bottom;
  bool Within(const PixelRows& rows) const {
    return left >= 0 && top >= 0 && right <= rows.width && bottom <= rows.height;
  }
  bool Meets(const PixelRows& rows) const { return left < rows.width && top < rows.height && right > 0 && bottom > 0; }
  PixelBox Cut(const PixelRows& rows) const {
    return {std::max<qint64>(left, 0), std::max<qint64>(top, 0), std::min<qint64>(right, rows.width),
            std::min<qint64>(bottom, rows.height)};
  }
  bool Empty() const { return left >= right || top >= bottom; }
};

// What the pair kernel reads and writes for a glyph height rows high at (left, top): a whole block
// from its left on each of its rows and its shadow's, a row further down.
PixelBox PairReach(qint64 left, qint64 top, qint64 height) { return {left, top, left + kBlockWidth, top + height + 1}; }

}  // namespace

bool GlyphText::Cut(const PixelRows& rows, Mask& mask, qint64 left, qint64 top, quint32 color, GlyphRows& placed) {
  const PixelBox shown = PixelBox{left, top, left + mask.width, top + mask.height}.Cut(rows);
  if (mask.width == 0 || shown.Empty()) return false;
  const qint64 at = (shown.top - top) * mask.pitch + (shown.left - left);
  placed = {.pixels = rows.Row(shown.top) + shown.left,
            .stride = rows.stride,
            .inverse = mask.Inverse() + 4 * at,
            .tint = mask.TintFor(color) + at,
            .pitch = mask.pitch,
            .rows = shown.bottom - shown.top,
            .width = shown.right - shown.left,
            .reach = std::min(rows.width - shown.left, mask.pitch - (shown.left - left))};
  return true;
}

int GlyphText::LargestSize() {
  // Qt's own threshold, which QT_MAX_CACHED_GLYPH_SIZE may lower; never taken above 64 here, where
  // a mask is proved to give Qt's pixels.
  static const int largest = [] {
    const char* set = std::getenv("QT_MAX_CACHED_GLYPH_SIZE");
    const int asked = set != nullptr ? std::atoi(set) : 0;
    return asked > 0 ? std::min(asked, 64) : 64;
  }();
  return largest;
}

GlyphText::GlyphText(const QFont& font) {
  // Right-to-left applications align and order lines differently; they lay out every text.
  if (QGuiApplication::layoutDirection() != Qt::LeftToRight) return;
  // A font that kerns or shapes its signs may still set its digits side by side.
  if (!Learn(font, kCharacters)) Learn(font, kCharacters.substr(0, 10));
  margin_ = static_cast<int>(std::ceil(QFontMetricsF(font).height())) + kRoundingRoom;
  glyphRun_.setRawFont(rawFont_);
}

bool GlyphText::Learn(const QFont& font, std::string_view chars) {
  // Every ordered pair side by side: kerning and ligatures act between neighbours.
  QString pairs;
  for (char a : chars) {
    for (char b : chars) pairs += QLatin1Char(a), pairs += QLatin1Char(b);
  }
  QTextLayout layout(pairs, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1) return false;  // a fallback font stepped in, or the text split
  const QList<quint32> indexes = runs[0].glyphIndexes();
  const QList<QPointF> positions = runs[0].positions();
  if (indexes.size() != pairs.size() || positions.size() != pairs.size()) return false;  // ligatures

  std::array<Glyph, 128> learnt{};
  const QFontMetricsF metrics(font);
  const qreal baseline = positions[0].y();
  qreal x = 0;
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    const auto c = static_cast<unsigned char>(pairs[i].toLatin1());
    Glyph& g = learnt[c];
    if (!g.usable) {
      g = {indexes[i], metrics.horizontalAdvance(QString(QLatin1Char(static_cast<char>(c)))), true,
           kCharacters.find(static_cast<char>(c)), 0};
      g.advance64 = static_cast<qint64>(std::llround(g.advance * kFractions));
      if (g.index == 0 || g.advance <= 0) return false;  // the font has no glyph of its own for it
    }
    // Each glyph must stand where the cached advances put it, unchanged, on one baseline.
    if (indexes[i] != g.index || positions[i].x() != x || positions[i].y() != baseline) return false;
    x += g.advance;
  }
  if (metrics.horizontalAdvance(pairs) != x) return false;
  glyphs_ = learnt;
  rawFont_ = runs[0].rawFont();
  baseline_ = baseline;
  return true;
}

qreal GlyphText::Width(std::string_view text) const {
  // Advances are whole 64ths of a pixel, as Qt keeps them: the sum is exact, in any order.
  qreal width = 0;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= glyphs_.size() || !glyphs_[u].usable) return -1;
    width += glyphs_[u].advance;
  }
  return text.empty() ? -1 : width;
}

void GlyphText::Draw(QPainter& painter, QPointF topLeft, std::string_view text) {
  indexes_.clear();
  positions_.clear();
  qreal x = 0;
  for (char c : text) {
    const Glyph& g = glyphs_[static_cast<unsigned char>(c)];
    indexes_.push_back(g.index);
    positions_.emplace_back(x, baseline_);
    x += g.advance;
  }
  glyphRun_.setRawData(indexes_.data(), positions_.data(), static_cast<int>(indexes_.size()));
  painter.drawGlyphRun(topLeft, glyphRun_);
}

Mask& GlyphText::MaskFor(unsigned char c, int xFraction, int yFraction) {
  const std::size_t slot = glyphs_[c].slot;
  if (Mask* found = cache_.FindMask(slot, xFraction, yFraction)) return *found;
  return cache_.StoreMask(slot, xFraction, yFraction, Capture(c, xFraction, yFraction));
}

Mask GlyphText::Capture(unsigned char c, int xFraction, int yFraction) {
  // Qt draws the glyph in opaque white on transparent black: each pixel's alpha is then the
  // coverage the raster engine blends any colour with.
  QImage scratch((kMarginsLeft + kMarginsRight) * margin_, (kMarginsAbove + kMarginsBelow) * margin_,
                 QImage::Format_ARGB32_Premultiplied);
  scratch.fill(0);
  const QPoint pen(kMarginsLeft * margin_, kMarginsAbove * margin_);
  {
    QPainter painter(&scratch);
    painter.setPen(Qt::white);
    const quint32 index = glyphs_[c].index;
    const QPointF origin(0, 0);
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setRawData(&index, &origin, 1);
    painter.drawGlyphRun(QPointF(pen.x() + qreal(xFraction) / kFractions, pen.y() + qreal(yFraction) / kFractions),
                         run);
  }
  int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* line = reinterpret_cast<const quint32*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < left) return {};  // a glyph without ink
  Mask mask(left - pen.x(), top - pen.y(), right - left + 1, bottom - top + 1);
  for (int y = 0; y < mask.height; ++y) {
    const auto* line = reinterpret_cast<const quint32*>(scratch.constScanLine(top + y));
    for (int x = 0; x < mask.width; ++x) mask.At(x, y) = static_cast<std::uint8_t>(qAlpha(line[left + x]));
  }
  mask.Seal();
  return mask;
}

GlyphText::Pen GlyphText::Start(QPointF topLeft, quint32 rgb) const {
  // Positions in 64ths of a pixel, as Qt keeps them: whole numbers there, so taken as they are.
  const auto y64 = static_cast<qint64>((topLeft.y() + baseline_) * kFractions);
  return {Opaque(rgb), static_cast<qint64>(topLeft.x() * kFractions), WholePixels(y64), FractionOf(y64)};
}

bool GlyphText::Place(const PixelRows& rows, unsigned char c, Pen& pen, GlyphRows& placed) {
  const qint64 x = WholePixels(pen.x64), xFraction = FractionOf(pen.x64);
  pen.x64 += glyphs_[c].advance64;
  // A glyph wholly off the picture is not captured at all: it stays within its scratch canvas.
  const PixelBox scratch{x - kMarginsLeft * margin_, pen.yWhole - kMarginsAbove * margin_, x + kMarginsRight * margin_,
                         pen.yWhole + kMarginsBelow * margin_};
  if (!scratch.Meets(rows)) return false;
  Mask& mask = MaskFor(c, static_cast<int>(xFraction), pen.yFraction);
  return Cut(rows, mask, x + mask.left, pen.yWhole + mask.top, pen.color, placed);
}

Run* GlyphText::RunFor(std::string_view text, int yFraction, GlyphCache::Retain retain) {
  if (Run* found = cache_.FindRun(text, yFraction)) return found;
  Run* run = cache_.StoreRun(text, yFraction, retain);
  if (run == nullptr) return nullptr;
  run->width = Width(text);
  run->usable = run->width >= 0;
  if (!run->usable) return run;
  qint64 x64 = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    Mask& mask = MaskFor(c, FractionOf(x64), yFraction);
    const auto left = static_cast<int>(WholePixels(x64)) + mask.left;
    x64 += glyphs_[c].advance64;
    if (mask.width == 0) continue;  // a glyph without ink
    // Runs keep their glyphs' boxes in 16 bits, which any font drawn from masks stays far within.
    if (std::abs(left) > std::numeric_limits<std::int16_t>::max() / 2) {
      run->usable = false;
      return run;
    }
    run->glyphs[static_cast<std::size_t>(run->count++)] = {.mask = &mask,
                                                           .inverse = mask.Inverse(),
                                                           .shadowTint = nullptr,
                                                           .textTint = nullptr,
                                                           .left = static_cast<std::int16_t>(left),
                                                           .top = static_cast<std::int16_t>(mask.top),
                                                           .width = static_cast<std::int16_t>(mask.width),
                                                           .height = static_cast<std::int16_t>(mask.height)};
    run->left = std::min(run->left, left), run->right = std::max(run->right, left + mask.width);
    run->widest = std::max(run->widest, mask.width);
    run->top = std::min(run->top, mask.top), run->bottom = std::max(run->bottom, mask.top + mask.height);
  }
  return run;
}

int GlyphText::PlaceRun(const PixelRows& rows, const Pen& pen, Run& run, GlyphRows* placed) {
  const qint64 x = WholePixels(pen.x64), y = pen.yWhole;
  if (!PixelBox{x + run.left, y + run.top, x + run.right, y + run.bottom}.Within(rows))
    return -1;  // cut by the picture's edges
  for (int i = 0; i < run.count; ++i) {
    const Run::Placed& g = run.glyphs[static_cast<std::size_t>(i)];
    Mask& mask = *g.mask;
    const qint64 column = x + g.left;
    placed[i] = {.pixels = rows.Row(y + g.top) + column,
                 .stride = rows.stride,
                 .inverse = mask.Inverse(),
                 .tint = mask.TintFor(pen.color),
                 .pitch = mask.pitch,
                 .rows = mask.height,
                 .width = mask.width,
                 .reach = std::min<qint64>(mask.pitch, rows.width - column)};
  }
  return run.count;
}

void GlyphText::BlitText(const PixelRows& rows, Pen pen, std::string_view text, Run* run) {
  const KernelSet& kernels = Kernels();
  std::array<GlyphRows, kRunLength> placed;
  if (const int n = run != nullptr && run->usable ? PlaceRun(rows, pen, *run, placed.data()) : -1; n >= 0) {
    kernels.blendGlyphs(placed.data(), n);
    return;
  }
  for (char ch : text) {
    // Each glyph blends before the next is placed, so the masks may start afresh in between.
    GlyphCache::Trim();
    if (Place(rows, static_cast<unsigned char>(ch), pen, placed[0])) kernels.blendGlyphs(placed.data(), 1);
  }
}

void GlyphText::Blit(const PixelRows& rows, QPointF topLeft, std::string_view text, quint32 rgb) {
  GlyphCache::Trim();
  // Texts start on whole pixels (the surface places them at whole coordinates), so a short text's
  // run serves wherever it is drawn.
  const Pen pen = Start(topLeft, rgb);
  BlitText(rows, pen, text, Runs(pen, text) ? RunFor(text, pen.yFraction, GlyphCache::Retain::WhenRecurring) : nullptr);
}

GlyphText::Measured GlyphText::RunWidth(std::string_view text, qreal top) {
  Run* run = nullptr;
  if (!text.empty() && text.size() <= kRunLength) {
    GlyphCache::Trim();
    run = RunFor(text, Start(QPointF(0, top), 0).yFraction, GlyphCache::Retain::AtOnce);
    if (run != nullptr && !run->usable) run = nullptr;
  }
  // A text without a run (one too long to keep) is measured all the same, and drawn glyph by glyph.
  return {run != nullptr ? run->width : Width(text), GlyphCache::HandleOf(run)};
}

bool GlyphText::BlitPairedGlyphs(const PixelRows& rows, const Pen& shadow, const Pen& label, Run& run) {
  // A shadow a row down and a few pixels right, as labels have theirs, in one pass with the text.
  const qint64 x = WholePixels(label.x64), y = label.yWhole, dx = WholePixels(shadow.x64) - x;
  if (shadow.yWhole != y + 1 || dx < 0 || dx >= kBlockWidth || !run.Pairs(static_cast<int>(dx))) return false;
  const KernelSet& kernels = Kernels();
  cache_.SetColors(run, shadow.color, label.color);
  std::array<PairRows, kRunLength> pairs;
  const auto count = static_cast<std::size_t>(run.count);
  auto pair = [&](std::size_t i, std::int64_t left, std::int64_t top) {
    const Run::Placed& g = run.glyphs[i];
    assert(g.width + dx <= kBlockWidth && PairReach(left, top, g.height).Within(rows));
    return PairRows{.pixels = rows.Row(top) + left,
                    .stride = rows.stride,
                    .inverse = g.inverse,
                    .shadowTint = g.shadowTint,
                    .tint = g.textTint,
                    .rows = g.height,
                    .width = g.width,
                    .dx = dx};
  };
  // A label well inside the picture, as nearly all are: every glyph pairs, asked once for the
  // run's box (no glyph starts further right than the box's last column).
  if (run.widest + dx <= kBlockWidth &&
      PixelBox{x + run.left, y + run.top, x + run.right - 1 + kBlockWidth, y + run.bottom + 1}.Within(rows)) {
    for (std::size_t i = 0; i < count; ++i) pairs[i] = pair(i, x + run.glyphs[i].left, y + run.glyphs[i].top);
    kernels.blendPairs(pairs.data(), static_cast<int>(count));
    return true;
  }
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Run::Placed& g = run.glyphs[i];
    const qint64 left = x + g.left, top = y + g.top;
    // Where the glyph fits a block with its shadow, and a whole block from its left lies inside the
    // picture on all its rows and its shadow's, the pair blends in one pass.
    if (g.width + dx <= kBlockWidth && PairReach(left, top, g.height).Within(rows)) {
      pairs[n++] = pair(i, left, top);
      continue;
    }
    // A glyph too wide for that, or one the picture cuts (labels of a chart's first and last values
    // often are): after the glyphs before it, its shadow and then itself, each cut to the picture.
    // No glyph reaches a later glyph's shadow, so this order gives the two texts' pixels.
    kernels.blendPairs(pairs.data(), static_cast<int>(n));
    n = 0;
    GlyphRows cut;
    if (Cut(rows, *g.mask, left + dx, top + 1, shadow.color, cut)) kernels.blendGlyphs(&cut, 1);
    if (Cut(rows, *g.mask, left, top, label.color, cut)) kernels.blendGlyphs(&cut, 1);
  }
  kernels.blendPairs(pairs.data(), static_cast<int>(n));
  return true;
}

void GlyphText::BlitPair(const PixelRows& rows, const Measured& measured, QPointF under, quint32 underRgb, QPointF over,
                         quint32 overRgb, std::string_view text) {
  // Both texts from the run RunWidth found, where both start on whole pixels at its fraction of a
  // row; otherwise each glyph by glyph.
  const Pen first = Start(under, underRgb), second = Start(over, overRgb);
  auto valid = [&] {
    Run* run = GlyphCache::Resolve(measured.run);
    // Runs bounds the text's length to a run's, so its low byte is all of it.
    return run != nullptr && run->usable && run->length == static_cast<std::uint8_t>(text.size()) &&
                   Runs(first, text) && Runs(second, text) && first.yFraction == run->yFraction &&
                   second.yFraction == run->yFraction
               ? run
               : nullptr;
  };
  if (Run* run = valid(); run != nullptr && BlitPairedGlyphs(rows, first, second, *run)) return;
  BlitText(rows, first, text, valid());
  // The run again, unless the first text let the masks start afresh.
  BlitText(rows, second, text, valid());
}

}  // namespace zp::raster
