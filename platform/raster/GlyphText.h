#pragma once
// Private to the platform: short numeric texts (value labels, totals, rule values) drawn and
// measured glyph by glyph, without laying each one out.
//
// A large chart draws a different number at each of a million points. Laying each out afresh
// costs microseconds apiece, while its glyphs are the same dozen in one font. So each font learns
// once, from Qt's own layout, the glyph and advance of the characters numbers are made of, and
// proves that in this font they stand side by side unchanged: no kerning, ligature or other
// shaping between any two of them. A text made only of those characters is then placed from
// the cached advances and drawn glyph by glyph, giving the very pixels its layout would give.
// Any other text (letters, non-ASCII, line breaks, texts to wrap) is laid out as before.
//
// What is kept per font is bounded whatever is drawn: one entry per character, one coverage mask
// per character and 64th of a pixel of its position, with its share of the last four colours
// drawn, and the placed glyphs of up to a thousand short texts that came more than once.
#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zp::detail {

struct BlendRows;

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

  explicit GlyphText(const QFont& font);

  // The text's advance, the same as QFontMetricsF::horizontalAdvance gives, where it can be
  // measured and drawn from cached glyphs in this font; otherwise less than 0.
  qreal Width(std::string_view text) const;

  // Draws a text Width measures with its layout's top-left at topLeft, in the painter's pen
  // colour, on a painter without transformation. Coordinates are whole 64ths of a pixel, as Qt
  // places glyphs.
  void Draw(QPainter& painter, QPointF topLeft, std::string_view text);

  // The words of an unclipped image in a premultiplied 32-bit format (or one without alpha).
  struct Pixels {
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int width = 0, height = 0;
  };
  // Draws such a text as Draw does, in an opaque colour (0xRRGGBB), by writing each glyph's
  // coverage straight into the pixels: the coverage Qt renders for the glyph at that fraction
  // of a pixel, blended as Qt's raster engine blends it. Calling Qt for each short text costs
  // more than the few dozen pixels it paints.
  void Blit(const Pixels& pixels, QPointF topLeft, std::string_view text, quint32 rgb);
  // Width's measure of a short text whose layout's top is at top, found with its glyphs' places
  // for BlitPair to draw it there next; less than 0 for a text Width does not measure, one too
  // long to keep, or one met for the first time.
  qreal RunWidth(std::string_view text, qreal top);

  // Blits the text RunWidth measured last, and measured at 0 or more, twice: first at under in
  // underRgb, then at over (at the top RunWidth had) in overRgb. A label over its shadow, placed
  // once for both.
  void BlitPair(const Pixels& pixels, QPointF under, quint32 underRgb, QPointF over, quint32 overRgb,
                std::string_view text);

  // Whether Blit takes eight words at a step with the processor's 512-bit instructions, where it
  // has them, or four with the baseline's; both give the same pixels. Returns the choice in
  // force; tests try both.
  static bool BlendWide(bool wide);

 private:
  struct Glyph {
    quint32 index = 0;
    qreal advance = 0;
    bool usable = false;
    std::size_t slot = 0;  // its place in kCharacters
    qint64 advance64 = 0;  // in 64ths of a pixel
  };
  // Learns the glyphs of chars from one layout of a text holding every pair of them, and keeps
  // them only if that layout placed each glyph exactly where the cached advances do.
  bool Learn(const QFont& font, std::string_view chars);

  // What one glyph paints at one fraction of a pixel: coverage from 0 to 255 over a box placed
  // relative to the whole pixel the glyph's position falls in, each row padded with no coverage
  // to a whole number of kStep columns.
  struct Mask {
    static constexpr int kStep = 8;
    int left = 0, top = 0, width = 0, height = 0, pitch = 0;
    std::vector<uchar> coverage;
    // What the blend multiplies each word's channels by: 255 less the coverage, once per channel.
    std::vector<quint16> rest;
    // The colour's share of each word, the coverage scaled colour, for the last colours drawn
    // with the mask: labels, their shadows and series totals take turns in three colours.
    struct Tint {
      quint32 color = 0;
      std::vector<quint32> terms;
    };
    std::array<Tint, 4> tints;
    std::size_t lastTint = 0, nextTint = 0;
    const quint32* TermsFor(quint32 color);
    const quint32* Tinted(quint32 color);
  };
  // Where the next glyph of a text goes.
  struct Pen {
    quint32 color;  // opaque
    qint64 x64;     // in 64ths of a pixel
    qint64 yWhole;  // the baseline's whole pixel
    int yFraction;  // and its 64ths
  };
  Pen Start(QPointF topLeft, quint32 rgb) const;
  bool Place(const Pixels& pixels, unsigned char c, Pen& pen, BlendRows& rows);
  void BlitWide(const Pixels& pixels, QPointF topLeft, std::string_view text, quint32 rgb);

  // A short text's glyphs as placed from the whole pixel its layout starts at: the mask each
  // glyph blends, where, and the box they cover together. A chart of a million values shows a
  // few hundred different numbers, each label drawn twice (over its shadow), so placing each
  // glyph anew, and cutting it to the picture, would cost as much as blending it.
  static constexpr std::size_t kRunLength = 8;
  // Each starts a cache line, with what every use reads first: a label's lookup and placing
  // then touch as few lines as its glyphs need.
  struct alignas(64) Run {
    int yFraction = -1;      // of the baseline, in 64ths of a pixel
    std::size_t length = 0;  // the text's characters: a NUL packs as no character
    bool usable = false;     // whether every character has its glyph cached
    // By how many words to the right a shadow one row down may be blended together with the
    // text, glyph by glyph (bit n for n words): those learnt, and those found to allow it.
    std::uint8_t fusesKnown = 0, fuses = 0;
    int count = 0;  // glyphs that paint
    int left = 0, top = 0, right = 0, bottom = 0;  // the box of them all
    qreal width = 0;                               // as Width measures it
    struct Placed {
      Mask* mask;
      int left, top;  // the mask's box from the start pixel
    };
    std::array<Placed, kRunLength> glyphs{};
  };
  // The run of a text of one to kRunLength characters, made the second time the text comes;
  // none the first.
  Run* RunFor(std::string_view text, int yFraction);
  // Whether the text's glyphs may each be blended together with their shadow, dx words to the
  // right and one row down, giving what blending the shadow first and then the text gives: each
  // fits a step with its shadow, and no glyph covers a pixel of a later glyph's shadow.
  static bool Fuses(Run& run, int dx) {
    const auto bit = static_cast<std::uint8_t>(1u << dx);
    return (run.fusesKnown & bit) != 0 ? (run.fuses & bit) != 0 : LearnFuses(run, dx);
  }
  static bool LearnFuses(Run& run, int dx);
  // BlitPair's blending, from the pens it starts and their run, if any.
  void BlitPairWide(const Pixels& pixels, QPointF under, QPointF over, const Pen& first, const Pen& second, Run* run,
                    std::string_view text);
  // Whether a pen starts a run: on a whole pixel, with a text short enough.
  static bool Runs(const Pen& pen, std::string_view text) {
    return !text.empty() && text.size() <= kRunLength && (pen.x64 & 63) == 0;
  }
  // Where each glyph of a text blends, from its run, when the picture does not cut it: the
  // number of glyphs that paint, or less than 0 when the text must be placed glyph by glyph.
  int PlaceRun(const Pixels& pixels, const Pen& pen, std::string_view text, BlendRows* rows);
  int PlaceRun(const Pixels& pixels, const Pen& pen, const Run& run, BlendRows* rows);

  Mask& MaskFor(unsigned char c, int xFraction, int yFraction);
  Mask& Capture(unsigned char c, int xFraction, int yFraction);

  static bool wideBlending;
  std::array<Glyph, 128> glyphs_{};
  int lineHeight_ = 0;
  std::unordered_map<std::uint32_t, Mask> masks_;
  // The masks at the fraction of a pixel that baselines have had so far (texts are placed at
  // whole pixels, so it hardly ever changes), by character and horizontal fraction: found
  // without hashing for each glyph of a million labels.
  int nearYFraction_ = -1;
  std::array<Mask*, kCharacters.size() * 64> near_{};
  // Runs by their text's characters, in sets of kWays places chosen by the characters.
  static constexpr std::size_t kWays = 4, kSets = 256;
  // Each run's text, its characters packed, looked through first.
  std::array<std::uint64_t, kSets * kWays> runKeys_{};
  std::array<std::uint8_t, kSets> victims_{};  // the next place of each set to make way
  std::array<Run, kSets * kWays> runs_{};
  // The texts that came once, by their characters' hash: the next time they are kept.
  static constexpr int kSeenBits = 12;
  std::array<std::uint64_t, std::size_t{1} << kSeenBits> seen_{};
  // The run found last: a label looks its text up to measure it, then to draw it.
  std::uint64_t lastKey_ = 0;
  Run* lastRun_ = nullptr;
  QRawFont rawFont_;
  qreal baseline_ = 0;  // from the layout's top to its first baseline
  QGlyphRun run_;
  std::vector<quint32> indexes_;
  std::vector<QPointF> positions_;
};

}  // namespace zp::detail
