#include "platform/raster/GlyphText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTextLayout>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#ifdef __SSE2__
#include <immintrin.h>
#endif

#include "platform/raster/Pixel.h"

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
  qint64 room;    // words of the image from the first to the row's end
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

using raster::ByteMul;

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
// One step of eight words: the words w blended with their rest and terms.
__attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline __m256i BlendStep(
    __m256i w, const quint16* rest, const quint32* terms, __mmask8 some, __mmask32 channels) {
  const __m512i t = _mm512_mullo_epi16(_mm512_cvtepu8_epi16(w), _mm512_maskz_loadu_epi16(channels, rest));
  const __m512i s = _mm512_srli_epi16(
      _mm512_add_epi16(_mm512_add_epi16(t, _mm512_srli_epi16(t, 8)), _mm512_set1_epi16(128)), 8);
  return _mm256_add_epi32(_mm512_maskz_cvtepi16_epi8(0xFFFFFFFFu, s), _mm256_maskz_loadu_epi32(some, terms));
}

__attribute__((target("avx512f,avx512bw,avx512vl"))) inline void BlendRowsWide(const BlendRows& r) {
  const qint64 rows = r.rows, words = r.words, pitch = r.pitch;
  const qsizetype stride = r.stride;
  for (qint64 i = 0; i < words; i += 8) {
    uchar* image = r.image + i * qsizetype(sizeof(quint32));
    const quint16* rest = r.rest + 4 * i;
    const quint32* terms = r.terms + i;
    if (r.fromLeft && r.room - i >= 8) {
      // The glyph's padding covers the rest of the step and leaves its words as they were, so
      // the whole step is read and written.
      for (qint64 y = 0; y < rows; ++y, image += stride, rest += 4 * pitch, terms += pitch) {
        auto* row = reinterpret_cast<__m256i*>(image);
        _mm256_storeu_si256(row, BlendStep(_mm256_loadu_si256(row), rest, terms, 0xFF, 0xFFFFFFFFu));
      }
      continue;
    }
    // The step's words and their channels, the same on every row.
    const auto n = static_cast<unsigned>(std::min<qint64>(words - i, 8));
    const auto some = static_cast<__mmask8>((1u << n) - 1);
    const auto channels = static_cast<__mmask32>(n == 8 ? 0xFFFFFFFFu : (1u << 4 * n) - 1);
    for (qint64 y = 0; y < rows; ++y, image += stride, rest += 4 * pitch, terms += pitch) {
      auto* row = reinterpret_cast<quint32*>(image);
      _mm256_mask_storeu_epi32(row, some, BlendStep(_mm256_maskz_loadu_epi32(some, row), rest, terms, some, channels));
    }
  }
}

// A glyph over its shadow in one pass of rows, where the shadow lies dx words right and one row
// down (dx + the glyph's width within a step): each word is read once, takes the shadow's blend
// and then the glyph's, in 16-bit channels, and is written once. That is the order two texts
// give wherever no glyph covers a later glyph's shadow, which the caller has made sure of.
struct PairRows {
  uchar* image;  // the glyph's top-left word
  qsizetype stride;
  const quint16* rest;  // the mask's, from its first row
  const quint32* shadowTerms;
  const quint32* terms;
  qint64 pitch, rows, words, dx;
  bool whole;  // whether a whole step from the glyph's left edge lies in the image
};

__attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline __m512i BlendChannels(
    __m512i w, __m512i rest, __m512i terms) {
  const __m512i t = _mm512_mullo_epi16(w, rest);
  const __m512i s = _mm512_srli_epi16(
      _mm512_add_epi16(_mm512_add_epi16(t, _mm512_srli_epi16(t, 8)), _mm512_set1_epi16(128)), 8);
  return _mm512_add_epi16(s, terms);
}

// One row's blend of a pair's glyph or shadow, from mask row at on: channels outside the glyph
// keep their rest of 255 and take nothing.
__attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline __m512i BlendMaskRow(
    __m512i w, const quint16* rest, const quint32* terms, qint64 at, __mmask8 words, __mmask32 channels) {
  return BlendChannels(w, _mm512_mask_loadu_epi16(_mm512_set1_epi16(255), channels, rest + 4 * at),
                       _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi32(words, terms + at)));
}

// The words of a row's step, a channel to each 16 bits, and back.
__attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline __m512i LoadChannels(const uchar* row,
                                                                                               __mmask8 words) {
  return _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi32(words, row));
}
__attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline void StoreChannels(uchar* row, __mmask8 words,
                                                                                             __m512i w) {
  _mm256_mask_storeu_epi32(row, words, _mm512_maskz_cvtepi16_epi8(0xFFFFFFFFu, w));
}

__attribute__((target("avx512f,avx512bw,avx512vl"))) inline void BlendPairWide(const PairRows& r) {
  // The glyph's words from the step's left; the shadow's, dx further; and both.
  const auto glyph = static_cast<__mmask8>((1u << r.words) - 1);
  const auto shadow = static_cast<__mmask8>(glyph << r.dx);
  const auto both = r.whole ? static_cast<__mmask8>(0xFF) : static_cast<__mmask8>(glyph | shadow);
  const auto glyphChannels = static_cast<__mmask32>(r.words == 8 ? 0xFFFFFFFFu : (1u << 4 * r.words) - 1);
  const auto shadowChannels = static_cast<__mmask32>(glyphChannels << 4 * r.dx);
  uchar* image = r.image;
  // The glyph's first row alone, then each row with the shadow's row above it (dx words on),
  // then the shadow's last row alone.
  StoreChannels(image, both, BlendMaskRow(LoadChannels(image, both), r.rest, r.terms, 0, glyph, glyphChannels));
  image += r.stride;
  for (qint64 y = 1; y < r.rows; ++y, image += r.stride) {
    const __m512i w = BlendMaskRow(LoadChannels(image, both), r.rest, r.shadowTerms, (y - 1) * r.pitch - r.dx, shadow,
                                   shadowChannels);
    StoreChannels(image, both, BlendMaskRow(w, r.rest, r.terms, y * r.pitch, glyph, glyphChannels));
  }
  StoreChannels(image, both,
                BlendMaskRow(LoadChannels(image, both), r.rest, r.shadowTerms, (r.rows - 1) * r.pitch - r.dx, shadow,
                             shadowChannels));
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
    // Rows are padded with no coverage to whole steps, so that where the image has room any row
    // can be taken in whole blocks of four or eight words.
    mask.left = left - margin, mask.top = top - 2 * margin, mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    mask.pitch = (mask.width + Mask::kStep - 1) / Mask::kStep * Mask::kStep;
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
  // Each colour in turn makes way, but never the one asked for last: a label's colour must not
  // take the place of its shadow's while both are in use.
  if (nextTint == lastTint) nextTint = (nextTint + 1) % tints.size();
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
          x0 == left,
          pixels.width - x0};
  return true;
}

__attribute__((always_inline)) inline GlyphText::Pen GlyphText::Start(QPointF topLeft, quint32 rgb) const {
  // Positions in 64ths of a pixel, as Qt keeps them: whole numbers there, so taken as they are.
  const auto y64 = static_cast<qint64>((topLeft.y() + baseline_) * 64);
  return {0xff000000u | rgb, static_cast<qint64>(topLeft.x() * 64), y64 >> 6, static_cast<int>(y64 & 63)};
}

namespace {

// The characters of a text of one to eight, byte i at bits 8i. Without a branch on the length:
// labels of random numbers come in every length, and each looks its text up.
std::uint64_t Packed(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t last = text.size() - 1;
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) key |= std::uint64_t{p[std::min(i, last)]} << 8 * i;
  // The bytes past the last character repeat it; they are cleared.
  return key & (~std::uint64_t{0} >> (8 * (7 - last)));
}

}  // namespace

GlyphText::Run* GlyphText::RunFor(std::string_view text, int yFraction) {
  static_assert(kRunLength == 8, "a run's text is packed into 64 bits");
  const std::uint64_t key = Packed(text);
  const std::size_t length = text.size();
  if (key == lastKey_ && lastRun_ != nullptr && lastRun_->yFraction == yFraction && lastRun_->length == length)
    return lastRun_;
  // A few texts to a set, so that the few hundred numbers of a chart do not keep taking each
  // other's places; the one to make way is chosen in turn.
  const std::size_t first = ((key * 0x9E3779B97F4A7C15u) >> 56) * kWays;
  unsigned found = 0;  // the ways holding the text, found without a branch per way
  for (std::size_t way = 0; way < kWays; ++way) found |= unsigned{runKeys_[first + way] == key} << way;
  for (; found != 0; found &= found - 1) {
    Run& run = runs_[first + static_cast<std::size_t>(std::countr_zero(found))];
    if (run.yFraction == yFraction && run.length == length) {
      lastKey_ = key, lastRun_ = &run;
      return &run;
    }
  }
  // A text is kept from the second time it comes: a million different numbers (series captions
  // 1 to 10^6, say) would each take a place only to be pushed out, for more than placing their
  // glyphs costs.
  std::uint64_t& seen = seen_[(key * 0xC2B2AE3D27D4EB4Fu) >> (64 - kSeenBits)];
  if (seen != key) {
    seen = key;
    return nullptr;
  }
  const std::size_t slot = first + victims_[first / kWays]++ % kWays;
  runKeys_[slot] = key;
  Run& run = runs_[slot];
  lastKey_ = key, lastRun_ = &run;
  run.yFraction = yFraction;
  run.length = length;
  run.count = 0;
  run.fusesKnown = run.fuses = 0;
  run.left = run.top = std::numeric_limits<int>::max();
  run.right = run.bottom = std::numeric_limits<int>::min();
  run.width = Width(text);
  run.usable = run.width >= 0;
  if (!run.usable) return &run;
  qint64 x64 = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    Mask& mask = MaskFor(c, static_cast<int>(x64 & 63), yFraction);
    const auto left = static_cast<int>(x64 >> 6) + mask.left;
    x64 += glyphs_[c].advance64;
    if (mask.width == 0) continue;  // a glyph without ink
    run.glyphs[static_cast<std::size_t>(run.count++)] = {&mask, left, mask.top};
    run.left = std::min(run.left, left), run.right = std::max(run.right, left + mask.width);
    run.top = std::min(run.top, mask.top), run.bottom = std::max(run.bottom, mask.top + mask.height);
  }
  return &run;
}

bool GlyphText::LearnFuses(Run& run, int dx) {
  bool fuses = true;
  for (int k = 0; k < run.count && fuses; ++k) {
    const Run::Placed& glyph = run.glyphs[static_cast<std::size_t>(k)];
    if (dx + glyph.mask->width > Mask::kStep) fuses = false;
    for (int j = k + 1; j < run.count && fuses; ++j) {
      const Run::Placed& later = run.glyphs[static_cast<std::size_t>(j)];
      const Mask &a = *glyph.mask, &b = *later.mask;
      // The later glyph's shadow, dx words right and a row down, over this glyph's box.
      const int bLeft = later.left + dx, bTop = later.top + 1;
      for (int y = std::max(glyph.top, bTop); y < std::min(glyph.top + a.height, bTop + b.height) && fuses; ++y) {
        for (int x = std::max(glyph.left, bLeft); x < std::min(glyph.left + a.width, bLeft + b.width); ++x) {
          if (a.coverage[static_cast<std::size_t>((y - glyph.top) * a.pitch + x - glyph.left)] != 0 &&
              b.coverage[static_cast<std::size_t>((y - bTop) * b.pitch + x - bLeft)] != 0) {
            fuses = false;
            break;
          }
        }
      }
    }
  }
  const auto bit = static_cast<std::uint8_t>(1u << dx);
  run.fusesKnown |= bit;
  if (fuses) run.fuses |= bit;
  return fuses;
}

__attribute__((always_inline)) inline int GlyphText::PlaceRun(const Pixels& pixels, const Pen& pen, const Run& run,
                                                              BlendRows* rows) {
  const qint64 x = pen.x64 >> 6, y = pen.yWhole;
  if (x + run.left < 0 || y + run.top < 0 || x + run.right > pixels.width || y + run.bottom > pixels.height)
    return -1;  // cut by the picture's edges
  for (int i = 0; i < run.count; ++i) {
    const Run::Placed& g = run.glyphs[static_cast<std::size_t>(i)];
    Mask& mask = *g.mask;
    const qint64 column = x + g.left;
    rows[i] = {pixels.bits + (y + g.top) * pixels.stride + column * qsizetype(sizeof(quint32)),
               pixels.stride,
               mask.rest.data(),
               mask.TermsFor(pen.color),
               mask.pitch,
               mask.height,
               mask.width,
               column,
               true,
               pixels.width - column};
  }
  return run.count;
}

__attribute__((always_inline)) inline int GlyphText::PlaceRun(const Pixels& pixels, const Pen& pen,
                                                              std::string_view text, BlendRows* rows) {
  // Texts start on whole pixels (the surface places them at whole coordinates), so a short
  // text's run serves wherever it is drawn.
  Run* run = Runs(pen, text) ? RunFor(text, pen.yFraction) : nullptr;
  return run != nullptr && run->usable ? PlaceRun(pixels, pen, *run, rows) : -1;
}

namespace {

// Blends one glyph four words at a step: whole blocks where the image has room for them, the rest
// of a cut glyph word by word.
void BlendGlyph(const GlyphText::Pixels& pixels, BlendRows rows) {
  const qint64 blocks = (rows.words + 3) / 4 * 4;
  if (rows.fromLeft && rows.column + blocks <= pixels.width) {
    rows.words = blocks;
    BlendBlocks(rows);
    return;
  }
  for (qint64 y = 0; y < rows.rows; ++y) {
    auto* row = reinterpret_cast<quint32*>(rows.image + y * rows.stride);
    const quint16* rest = rows.rest + 4 * y * rows.pitch;
    const quint32* term = rows.terms + y * rows.pitch;
    for (qint64 x = 0; x < rows.words; ++x) row[x] = BlendWord(row[x], rest[4 * x], term[x]);
  }
}

}  // namespace

void GlyphText::Blit(const Pixels& pixels, QPointF topLeft, std::string_view text, quint32 rgb) {
#ifdef ZP_WIDE_BLEND
  if (wideBlending) return BlitWide(pixels, topLeft, text, rgb);
#endif
  Pen pen = Start(topLeft, rgb);
  std::array<BlendRows, kRunLength> placed;
  if (const int n = PlaceRun(pixels, pen, text, placed.data()); n >= 0) {
    for (int i = 0; i < n; ++i) BlendGlyph(pixels, placed[static_cast<std::size_t>(i)]);
    return;
  }
  BlendRows rows{};
  for (char ch : text) {
    if (Place(pixels, static_cast<unsigned char>(ch), pen, rows)) BlendGlyph(pixels, rows);
  }
}

qreal GlyphText::RunWidth(std::string_view text, qreal top) {
  if (text.empty() || text.size() > kRunLength) return -1;
  const Run* run = RunFor(text, Start(QPointF(0, top), 0).yFraction);
  return run != nullptr && run->usable ? run->width : -1;
}

void GlyphText::BlitPair(const Pixels& pixels, QPointF under, quint32 underRgb, QPointF over, quint32 overRgb,
                         std::string_view text) {
  // Both texts from the run RunWidth found, where both start on whole pixels at its fraction of
  // a row; otherwise each glyph by glyph.
  const Pen first = Start(under, underRgb), second = Start(over, overRgb);
  Run* run = lastRun_;
  if (!Runs(first, text) || !Runs(second, text) || first.yFraction != run->yFraction ||
      second.yFraction != run->yFraction)
    run = nullptr;
#ifdef ZP_WIDE_BLEND
  if (wideBlending) return BlitPairWide(pixels, under, over, first, second, run, text);
#endif
  if (run == nullptr) {
    Blit(pixels, under, text, underRgb);
    Blit(pixels, over, text, overRgb);
    return;
  }
  // Each text blends before the next is placed: the glyphs' shares of the two colours are worked
  // out as they are needed.
  std::array<BlendRows, kRunLength> placed;
  for (const auto& [pen, at] : {std::pair{first, under}, std::pair{second, over}}) {
    const int n = PlaceRun(pixels, pen, *run, placed.data());
    if (n < 0) {
      Blit(pixels, at, text, pen.color & 0xFFFFFF);
      continue;
    }
    for (int i = 0; i < n; ++i) BlendGlyph(pixels, placed[static_cast<std::size_t>(i)]);
  }
}

#ifdef ZP_WIDE_BLEND
// Blit's loops again, compiled for the wide blend, which they then take without a call per glyph.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void GlyphText::BlitWide(const Pixels& pixels, QPointF topLeft,
                                                                              std::string_view text, quint32 rgb) {
  Pen pen = Start(topLeft, rgb);
  std::array<BlendRows, kRunLength> placed;
  if (const int n = PlaceRun(pixels, pen, text, placed.data()); n >= 0) {
    for (int i = 0; i < n; ++i) BlendRowsWide(placed[static_cast<std::size_t>(i)]);
    return;
  }
  BlendRows rows{};
  for (char ch : text) {
    if (Place(pixels, static_cast<unsigned char>(ch), pen, rows)) BlendRowsWide(rows);
  }
}

__attribute__((target("avx512f,avx512bw,avx512vl"))) void GlyphText::BlitPairWide(const Pixels& pixels,
                                                                                  QPointF under, QPointF over,
                                                                                  const Pen& first, const Pen& second,
                                                                                  Run* found, std::string_view text) {
  if (found == nullptr) {
    BlitWide(pixels, under, text, first.color & 0xFFFFFF);
    BlitWide(pixels, over, text, second.color & 0xFFFFFF);
    return;
  }
  Run& run = *found;
  // A shadow a row down and a few words right, as labels have theirs, blends with the text.
  const qint64 x = second.x64 >> 6, y = second.yWhole, dx = (first.x64 - second.x64) >> 6;
  if (first.yWhole == y + 1 && dx >= 0 && dx < Mask::kStep && x + run.left >= 0 && y + run.top >= 0 &&
      x + run.right + dx <= pixels.width && y + run.bottom + 1 <= pixels.height && Fuses(run, static_cast<int>(dx))) {
    for (int i = 0; i < run.count; ++i) {
      const Run::Placed& g = run.glyphs[static_cast<std::size_t>(i)];
      Mask& mask = *g.mask;
      const quint32* shadowTerms = mask.TermsFor(first.color);
      const quint32* terms = mask.TermsFor(second.color);
      const qint64 column = x + g.left;
      BlendPairWide({pixels.bits + (y + g.top) * pixels.stride + column * qsizetype(sizeof(quint32)), pixels.stride,
                     mask.rest.data(), shadowTerms, terms, mask.pitch, mask.height, mask.width, dx,
                     column + Mask::kStep <= pixels.width});
    }
    return;
  }
  std::array<BlendRows, kRunLength> placed;
  for (const auto& [pen, at] : {std::pair{first, under}, std::pair{second, over}}) {
    const int n = PlaceRun(pixels, pen, run, placed.data());
    if (n < 0) {
      BlitWide(pixels, at, text, pen.color & 0xFFFFFF);
      continue;
    }
    for (int i = 0; i < n; ++i) BlendRowsWide(placed[static_cast<std::size_t>(i)]);
  }
}
#endif

}  // namespace zp::detail
