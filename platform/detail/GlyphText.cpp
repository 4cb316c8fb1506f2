#include "platform/detail/GlyphText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTextLayout>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace zp::detail {

// Where a glyph blends: the rows of words from the first the glyph covers, and the rows of its
// mask's rest and terms from that word's place.
struct BlendRows {
  uchar* image;
  qsizetype stride;
  const quint16* rest;
  const quint32* terms;
  qint64 pitch;  // words from one row of the mask to the next
  qint64 rows, words;
  qint64 column;  // the first word's in the image
  bool fromLeft;  // whether the rows start at the glyph's left edge, not where the image cuts it
};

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

// A glyph blends into a word as Qt's raster engine blends glyphs: the colour scaled by the
// coverage (its term, worked out once per mask and colour) plus the word scaled by the rest,
// each rounded apart. That gives the colour itself at full coverage and leaves the word as it
// was at none, so every word can take the same sums.
inline quint32 BlendWord(quint32 word, quint32 rest, quint32 term) { return term + ByteMul(word, rest); }

// Blends whole blocks of four words, each channel in a 16-bit lane: the products and their
// rounding stay below 2^16, as in Qt's own two-channels-per-word sums.
void BlendBlocks(const BlendRows& r) {
  uchar* image = r.image;
  const quint16* rest = r.rest;
  const quint32* terms = r.terms;
  const qint64 rows = r.rows, words = r.words, pitch = r.pitch;
  for (qint64 y = 0; y < rows; ++y, image += r.stride, rest += 4 * pitch, terms += pitch) {
    auto* row = reinterpret_cast<quint32*>(image);
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), v128 = _mm_set1_epi16(128);
    auto scale = [&](__m128i t) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), v128), 8); };
    for (qint64 i = 0; i < words; i += 4) {
      const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
      const __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(w, zero),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(rest + 4 * i)));
      const __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(w, zero),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(rest + 4 * i + 8)));
      const __m128i kept = _mm_packus_epi16(scale(lo), scale(hi));
      // Qt adds the two shares as whole words; no channel's sum passes 255.
      const __m128i sum = _mm_add_epi32(kept, _mm_loadu_si128(reinterpret_cast<const __m128i*>(terms + i)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), sum);
    }
#else
    for (qint64 i = 0; i < words; ++i) row[i] = BlendWord(row[i], rest[4 * i], terms[i]);
#endif
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define ZP_WIDE_BLEND 1
// The same sums eight words at a time in a 512-bit register, where the processor has them: a
// glyph's row of a label's size is a single step, and masked loads and stores take just the
// words the glyph covers, however the image cuts it.
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline void BlendRowsWide(const BlendRows& r) {
  const __m512i v128 = _mm512_set1_epi16(128);
  const qint64 rows = r.rows, words = r.words, pitch = r.pitch;
  const qsizetype stride = r.stride;
  for (qint64 i = 0; i < words; i += 8) {
    // The step's words and their channels, the same on every row.
    const auto n = static_cast<unsigned>(std::min<qint64>(words - i, 8));
    const auto some = static_cast<__mmask8>((1u << n) - 1);
    const auto channels = static_cast<__mmask32>(n == 8 ? 0xFFFFFFFFu : (1u << 4 * n) - 1);
    uchar* image = r.image + i * qsizetype(sizeof(quint32));
    const quint16* rest = r.rest + 4 * i;
    const quint32* terms = r.terms + i;
    for (qint64 y = 0; y < rows; ++y, image += stride, rest += 4 * pitch, terms += pitch) {
      auto* row = reinterpret_cast<quint32*>(image);
      const __m512i w = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi32(some, row));
      const __m512i t = _mm512_mullo_epi16(w, _mm512_maskz_loadu_epi16(channels, rest));
      const __m512i s = _mm512_srli_epi16(_mm512_add_epi16(_mm512_add_epi16(t, _mm512_srli_epi16(t, 8)), v128), 8);
      const __m256i kept = _mm512_maskz_cvtepi16_epi8(0xFFFFFFFFu, s);
      _mm256_mask_storeu_epi32(row, some, _mm256_add_epi32(kept, _mm256_maskz_loadu_epi32(some, terms)));
    }
  }
}
#endif

bool ProcessorBlendsWide() {
#ifdef ZP_WIDE_BLEND
  __builtin_cpu_init();  // may run before the library's own start-up
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl");
#else
  return false;
#endif
}

}  // namespace

bool GlyphText::wideBlending = ProcessorBlendsWide();

bool GlyphText::BlendWide(bool wide) { return wideBlending = wide && ProcessorBlendsWide(); }

inline GlyphText::Mask& GlyphText::MaskFor(unsigned char c, int xFraction, int yFraction) {
  const std::size_t slot = glyphs_[c].slot * 64 + static_cast<std::size_t>(xFraction);
  if (yFraction == nearYFraction_ && near_[slot] != nullptr) return *near_[slot];
  if (yFraction != nearYFraction_) {
    near_ = {};
    nearYFraction_ = yFraction;
  }
  return *(near_[slot] = &Capture(c, xFraction, yFraction));
}

__attribute__((noinline)) GlyphText::Mask& GlyphText::Capture(unsigned char c, int xFraction, int yFraction) {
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
    // Rows end in kPad columns of no coverage, so that any row can be taken in whole blocks of four
    // words.
    mask.left = left - margin, mask.top = top - 2 * margin, mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    mask.pitch = mask.width + Mask::kPad;
    const auto size = static_cast<std::size_t>(mask.pitch * mask.height);
    mask.coverage.assign(size, 0);
    for (int y = top; y <= bottom; ++y) {
      const auto* line = reinterpret_cast<const quint32*>(scratch.constScanLine(y));
      uchar* into = mask.coverage.data() + (y - top) * mask.pitch;
      for (int x = left; x <= right; ++x) into[x - left] = static_cast<uchar>(qAlpha(line[x]));
    }
    mask.rest.reserve(4 * size);
    for (uchar a : mask.coverage) mask.rest.insert(mask.rest.end(), 4, static_cast<quint16>(255 - a));
  }
  return masks_.emplace(key, std::move(mask)).first->second;
}

inline const quint32* GlyphText::Mask::TermsFor(quint32 color) {
  // Colours drawn are opaque: a tint not worked out yet, of colour 0, is never the one asked for.
  if (tints[lastTint].color == color) return tints[lastTint].terms.data();
  for (std::size_t i = 0; i < tints.size(); ++i) {
    if (tints[i].color == color) {
      lastTint = i;
      return tints[i].terms.data();
    }
  }
  return Tinted(color);
}

__attribute__((noinline)) const quint32* GlyphText::Mask::Tinted(quint32 color) {
  // Each colour in turn makes way.
  Tint& tint = tints[nextTint];
  lastTint = nextTint;
  nextTint = (nextTint + 1) % tints.size();
  tint.color = color;
  tint.terms.resize(coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i) tint.terms[i] = ByteMul(color, coverage[i]);
  return tint.terms.data();
}

// Where the next glyph of a text blends, if anywhere: its mask's rows inside the image, in the
// colour's share; the pen moves on to the glyph after it.
__attribute__((always_inline)) inline bool GlyphText::Place(const Pixels& pixels, unsigned char c, Pen& pen,
                                                            BlendRows& rows) {
  Mask& mask = MaskFor(c, static_cast<int>(pen.x64 & 63), pen.yFraction);
  const qint64 left = (pen.x64 >> 6) + mask.left, top = pen.yWhole + mask.top;
  pen.x64 += glyphs_[c].advance64;
  const qint64 y0 = std::max<qint64>(top, 0), y1 = std::min<qint64>(top + mask.height, pixels.height);
  const qint64 x0 = std::max<qint64>(left, 0), x1 = std::min<qint64>(left + mask.width, pixels.width);
  if (mask.width == 0 || y0 >= y1 || x0 >= x1) return false;
  const qint64 at = (y0 - top) * mask.pitch + (x0 - left);
  rows = {pixels.bits + y0 * pixels.stride + x0 * qsizetype(sizeof(quint32)),
          pixels.stride,
          mask.rest.data() + 4 * at,
          mask.TermsFor(pen.color) + at,
          mask.pitch,
          y1 - y0,
          x1 - x0,
          x0,
          x0 == left};
  return true;
}

GlyphText::Pen GlyphText::Start(QPointF topLeft, quint32 rgb) const {
  // Positions in 64ths of a pixel, as Qt keeps them: whole numbers there, so taken as they are.
  const auto y64 = static_cast<qint64>((topLeft.y() + baseline_) * 64);
  return {0xff000000u | rgb, static_cast<qint64>(topLeft.x() * 64), y64 >> 6, static_cast<int>(y64 & 63)};
}

void GlyphText::Blit(const Pixels& pixels, QPointF topLeft, std::string_view text, quint32 rgb) {
#ifdef ZP_WIDE_BLEND
  if (wideBlending) return BlitWide(pixels, topLeft, text, rgb);
#endif
  Pen pen = Start(topLeft, rgb);
  BlendRows rows{};
  for (char ch : text) {
    if (!Place(pixels, static_cast<unsigned char>(ch), pen, rows)) continue;
    // Whole blocks where the image has room for them; the rest of a cut glyph word by word.
    const qint64 blocks = (rows.words + 3) / 4 * 4;
    if (rows.fromLeft && rows.column + blocks <= pixels.width) {
      rows.words = blocks;
      BlendBlocks(rows);
      continue;
    }
    for (qint64 y = 0; y < rows.rows; ++y) {
      auto* row = reinterpret_cast<quint32*>(rows.image + y * rows.stride);
      const quint16* rest = rows.rest + 4 * y * rows.pitch;
      const quint32* term = rows.terms + y * rows.pitch;
      for (qint64 x = 0; x < rows.words; ++x) row[x] = BlendWord(row[x], rest[4 * x], term[x]);
    }
  }
}

#ifdef ZP_WIDE_BLEND
// Blit's loop again, compiled for the wide blend, which it then takes without a call per glyph.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void GlyphText::BlitWide(const Pixels& pixels, QPointF topLeft,
                                                                              std::string_view text, quint32 rgb) {
  Pen pen = Start(topLeft, rgb);
  BlendRows rows{};
  for (char ch : text) {
    if (Place(pixels, static_cast<unsigned char>(ch), pen, rows)) BlendRowsWide(rows);
  }
}
#endif

}  // namespace zp::detail
