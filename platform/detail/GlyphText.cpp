#include "platform/detail/GlyphText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTextLayout>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zp::detail {

GlyphText::GlyphText(const QFont& font) {
  // Right-to-left applications align and order lines differently; they lay out every text.
  if (QGuiApplication::layoutDirection() != Qt::LeftToRight) return;
  // A font that kerns or shapes its signs may still set its digits side by side.
  if (!Learn(font, kCharacters)) Learn(font, kCharacters.substr(0, 10));
  lineHeight_ = static_cast<int>(std::ceil(QFontMetricsF(font).height()));
  run_.setRawFont(rawFont_);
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
      g.advance64 = static_cast<qint64>(std::llround(g.advance * 64));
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

bool GlyphText::Covers(std::string_view text) const {
  if (text.empty()) return false;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= glyphs_.size() || !glyphs_[u].usable) return false;
  }
  return true;
}

qreal GlyphText::Width(std::string_view text) const {
  // Advances are whole 64ths of a pixel, as Qt keeps them: the sum is exact, in any order.
  qreal width = 0;
  for (char c : text) width += glyphs_[static_cast<unsigned char>(c)].advance;
  return width;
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
  run_.setRawData(indexes_.data(), positions_.data(), static_cast<int>(indexes_.size()));
  painter.drawGlyphRun(topLeft, run_);
}

namespace {

// Qt's scaling of a pixel by an 8-bit factor (its BYTE_MUL), two channels at a time.
inline quint32 ByteMul(quint32 x, quint32 a) {
  quint32 t = (x & 0xff00ff) * a;
  t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
  t &= 0xff00ff;
  x = ((x >> 8) & 0xff00ff) * a;
  x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
  x &= 0xff00ff00;
  return x | t;
}

// Blends colour into n words by their coverage as Qt's raster engine blends glyphs: the colour
// scaled by the coverage plus the word scaled by the rest, each rounded apart. That gives the
// colour itself at full coverage and leaves the word as it was at none, so every word can take
// the same sums.
void BlendRow(quint32* row, const uchar* cover, qint64 n, quint32 color) {
  qint64 i = 0;
#ifdef __SSE2__
  // Four words at a time, each channel in a 16-bit lane: the products and their rounding stay
  // below 2^16, as in Qt's own two-channels-per-word sums.
  const __m128i zero = _mm_setzero_si128(), v255 = _mm_set1_epi16(255), v128 = _mm_set1_epi16(128);
  const __m128i colorLanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
  auto scale = [&](__m128i t) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), v128), 8); };
  // Two words: coverage a and words d in 16-bit lanes.
  auto blend = [&](__m128i a, __m128i d) {
    const __m128i ca = _mm_mullo_epi16(colorLanes, a), db = _mm_mullo_epi16(d, _mm_sub_epi16(v255, a));
    return _mm_add_epi16(scale(ca), scale(db));
  };
  // Coverage bytes c0 c1 ... as c0 c0 c0 c0 c1 c1 c1 c1 ...: once per channel of its word.
  auto spread = [](quint32 coverage) {
    const __m128i a = _mm_cvtsi32_si128(static_cast<int>(coverage));
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(a, a), _mm_unpacklo_epi8(a, a));
  };
  for (; i + 4 <= n; i += 4) {
    quint32 four = 0;
    std::memcpy(&four, cover + i, 4);
    if (four == 0) continue;
    const __m128i a = spread(four);
    const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    const __m128i lo = blend(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(words, zero));
    const __m128i hi = blend(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(words, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
  }
  // Masks are whole pairs of words wide: a row's last pair goes in one step too.
  if (i + 2 <= n) {
    std::uint16_t two = 0;
    std::memcpy(&two, cover + i, 2);
    if (two != 0) {
      const __m128i words = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + i));
      const __m128i pair = blend(_mm_unpacklo_epi8(spread(two), zero), _mm_unpacklo_epi8(words, zero));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(pair, pair));
    }
    i += 2;
  }
#endif
  for (; i < n; ++i) {
    const quint32 a = cover[i];
    if (a != 0) row[i] = ByteMul(color, a) + ByteMul(row[i], 255 - a);
  }
}

}  // namespace

const GlyphText::Mask& GlyphText::MaskFor(unsigned char c, int xFraction, int yFraction) {
  if (yFraction != nearYFraction_) {
    near_ = {};
    nearYFraction_ = yFraction;
  }
  const std::size_t slot = glyphs_[c].slot * 64 + static_cast<std::size_t>(xFraction);
  if (near_[slot] == nullptr) near_[slot] = &Capture(c, xFraction, yFraction);
  return *near_[slot];
}

const GlyphText::Mask& GlyphText::Capture(unsigned char c, int xFraction, int yFraction) {
  const auto key = static_cast<std::uint32_t>(c) << 16 | static_cast<std::uint32_t>(xFraction) << 8 |
                   static_cast<std::uint32_t>(yFraction);
  auto it = masks_.find(key);
  if (it != masks_.end()) return it->second;
  // Qt draws the glyph in opaque white on transparent black: each pixel's alpha is then the
  // coverage the raster engine blends any colour with. The origin sits a line from every edge.
  const int margin = lineHeight_ + 2;
  QImage scratch(3 * margin, 4 * margin, QImage::Format_ARGB32_Premultiplied);
  scratch.fill(0);
  {
    QPainter painter(&scratch);
    painter.setPen(Qt::white);
    const quint32 index = glyphs_[c].index;
    const QPointF origin(0, 0);
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setRawData(&index, &origin, 1);
    painter.drawGlyphRun(QPointF(margin + xFraction / 64.0, 2 * margin + yFraction / 64.0), run);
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
  Mask mask;
  if (right >= left) {
    // Rows are whole pairs of words, as the blend takes them; the rest covers nothing.
    const int width = (right - left + 2) / 2 * 2;
    mask = {left - margin, top - 2 * margin, width, bottom - top + 1, {}};
    mask.coverage.reserve(static_cast<std::size_t>(mask.width * mask.height));
    for (int y = top; y <= bottom; ++y) {
      const auto* line = reinterpret_cast<const quint32*>(scratch.constScanLine(y));
      for (int x = left; x < left + width; ++x)
        mask.coverage.push_back(x <= right ? static_cast<uchar>(qAlpha(line[x])) : uchar(0));
    }
  }
  return masks_.emplace(key, std::move(mask)).first->second;
}

void GlyphText::Blit(const Pixels& pixels, QPointF topLeft, std::string_view text, quint32 rgb) {
  const quint32 color = 0xff000000u | rgb;
  // Positions in 64ths of a pixel, as Qt keeps them: whole numbers there, so taken as they are.
  auto x64 = static_cast<qint64>(topLeft.x() * 64);
  const auto y64 = static_cast<qint64>((topLeft.y() + baseline_) * 64);
  const auto yFraction = static_cast<int>(y64 & 63);
  const qint64 yWhole = y64 >> 6;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const Mask& mask = MaskFor(c, static_cast<int>(x64 & 63), yFraction);
    const qint64 left = (x64 >> 6) + mask.left, top = yWhole + mask.top;
    x64 += glyphs_[c].advance64;
    // The part of the mask inside the image.
    const qint64 x0 = std::max<qint64>(left, 0), x1 = std::min<qint64>(left + mask.width, pixels.width);
    const qint64 y0 = std::max<qint64>(top, 0), y1 = std::min<qint64>(top + mask.height, pixels.height);
    for (qint64 y = y0; y < y1; ++y) {
      auto* row = reinterpret_cast<quint32*>(pixels.bits + y * pixels.stride);
      const uchar* cover = mask.coverage.data() + (y - top) * mask.width - left;
      BlendRow(row + x0, cover + x0, x1 - x0, color);
    }
  }
}

}  // namespace zp::detail
