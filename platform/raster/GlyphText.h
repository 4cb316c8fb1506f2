#pragma once
// Private to the platform: short numeric texts (value labels, totals, rule values) drawn and
// measured glyph by glyph, without laying each one out.
//
// A large chart draws a different number at each of a million points. Laying each out afresh costs
// microseconds apiece, while its glyphs are the same dozen in one font. So each font learns once,
// from Qt's own layout, the glyph and advance of the characters numbers are made of, and proves
// that in this font they stand side by side unchanged: no kerning, ligature or other shaping
// between any two of them. A text made only of those characters is then placed from the cached
// advances and drawn glyph by glyph, giving the very pixels its layout would give. Any other text
// (letters, non-ASCII, line breaks, texts to wrap) is laid out as before.
#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/raster/Compositor.h"
#include "platform/raster/GlyphCache.h"

namespace zp::raster {

class GlyphText {
 public:
  // The characters a text may hold to take this path, where the font allows.
  static constexpr std::string_view kCharacters = "0123456789-+.,";
  static constexpr std::array<bool, 256> kCandidates = [] {
    std::array<bool, 256> table{};
    for (char c : kCharacters) table[static_cast<unsigned char>(c)] = true;
    return table;
  }();

  // Whether c is one of kCharacters, without a search.
  static bool IsCandidate(char c) { return kCandidates[static_cast<unsigned char>(c)]; }
  static_assert(kCharacters.size() <= GlyphCache::kSlots);

  // The largest pixel size drawn glyph by glyph. Up to it Qt's raster engine draws each glyph from
  // a coverage mask, which is what this path captures and blends; above it Qt fills the glyphs'
  // outlines, which do not give the same pixels, and a mask would cost megabytes.
  static int LargestSize();

  // The bytes all fonts' glyph masks take together; bounded by GlyphCache::kBudget and the few
  // masks one text adds.
  static std::size_t CachedBytes() { return GlyphCache::Bytes(); }

  explicit GlyphText(const QFont& font);

  // The text's advance, the same as QFontMetricsF::horizontalAdvance gives, where it can be
  // measured and drawn from cached glyphs in this font; otherwise less than 0.
  qreal Width(std::string_view text) const;

  // Draws a text Width measures with its layout's top-left at topLeft, in the painter's pen colour,
  // on a painter without transformation. Coordinates are whole 64ths of a pixel, as Qt places
  // glyphs.
  void Draw(QPainter& painter, QPointF topLeft, std::string_view text);

  // Draws such a text as Draw does, in an opaque colour (0xRRGGBB), by blending each glyph's
  // coverage straight into premultiplied (or opaque) pixels: the coverage Qt renders for the glyph
  // at that fraction of a pixel, blended as Qt's raster engine blends it. Calling Qt for each short
  // text costs more than the few dozen pixels it paints.
  void Blit(const PixelRows& rows, QPointF topLeft, std::string_view text, quint32 rgb);

  // A short text measured, with its glyphs placed for a baseline at one fraction of a pixel.
  struct Measured {
    qreal width = -1;  // less than 0: not measured this way
    RunHandle run;     // none for a text too long to keep its glyph run
  };
  // Width's measure of a text whose layout's top is at top, with its glyphs placed for BlitPair
  // unless it is too long to keep them; not measured for a text Width does not measure.
  Measured RunWidth(std::string_view text, qreal top);
  // Blits a text RunWidth measured twice: first at under in underRgb, then at over in overRgb. A
  // label over its shadow, placed once for both.
  void BlitPair(const PixelRows& rows, const Measured& measured, QPointF under, quint32 underRgb, QPointF over,
                quint32 overRgb, std::string_view text);

 private:
  struct Glyph {
    quint32 index = 0;
    qreal advance = 0;
    bool usable = false;
    std::size_t slot = 0;  // its place in kCharacters
    qint64 advance64 = 0;  // in 64ths of a pixel
  };
  // Learns the glyphs of chars from one layout of a text holding every pair of them, and keeps them
  // only if that layout placed each glyph exactly where the cached advances do.
  bool Learn(const QFont& font, std::string_view chars);

  // Where the next glyph of a text goes.
  struct Pen {
    quint32 color;  // opaque
    qint64 x64;     // in 64ths of a pixel
    qint64 yWhole;  // the baseline's whole pixel
    int yFraction;  // and its 64ths
  };
  Pen Start(QPointF topLeft, quint32 rgb) const;
  // Whether a pen starts a run: on a whole pixel, with a text short enough.
  static bool Runs(const Pen& pen, std::string_view text) {
    return !text.empty() && text.size() <= kRunLength && FractionOf(pen.x64) == 0;
  }
  // The run of a short text, made when retain says.
  Run* RunFor(std::string_view text, int yFraction, GlyphCache::Retain retain);
  // Where each glyph of a run blends when the picture does not cut it: the number of glyphs that
  // paint, or less than 0.
  int PlaceRun(const PixelRows& rows, const Pen& pen, Run& run, GlyphRows* placed);
  // Where the next glyph of a text blends, if anywhere; the pen moves on to the glyph after it.
  bool Place(const PixelRows& rows, unsigned char c, Pen& pen, GlyphRows& placed);
  // A text from its run where one serves and the picture does not cut it; else glyph by glyph.
  void BlitText(const PixelRows& rows, Pen pen, std::string_view text, Run* run);
  // A label's glyphs each over its shadow in one pass, where the run allows; false otherwise.
  bool BlitPairedGlyphs(const PixelRows& rows, const Pen& shadow, const Pen& label, Run& run);

  // Where a mask blends in a colour with its box's top-left pixel at (left, top), cut to the
  // picture; false where none of it shows.
  bool Cut(const PixelRows& rows, Mask& mask, qint64 left, qint64 top, quint32 color, GlyphRows& placed);
  Mask& MaskFor(unsigned char c, int xFraction, int yFraction);
  Mask Capture(unsigned char c, int xFraction, int yFraction);

  std::array<Glyph, 128> glyphs_{};
  // Room around a glyph's pen position that any glyph of the font stays within: a line's height and
  // a couple of pixels for its fraction of a pixel and the raster's rounding.
  int margin_ = 0;
  qreal baseline_ = 0;  // from the layout's top to its first baseline
  // Large: after what every text reads.
  GlyphCache cache_;
  QRawFont rawFont_;
  QGlyphRun glyphRun_;
  std::vector<quint32> indexes_;
  std::vector<QPointF> positions_;
};

}  // namespace zp::raster
