#pragma once
// Private to the platform: what a font keeps to draw short numeric texts glyph by glyph (see
// GlyphText.h): each glyph's coverage mask at each fraction of a pixel it is drawn at, and the
// placed glyphs of the short texts that recur. All fonts' masks together stay within one budget of
// bytes; past it every font starts afresh.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/raster/Kernels.h"

namespace zp::raster {

// Glyph positions are kept as Qt keeps them, in whole 64ths of a pixel.
inline constexpr int kFractionBits = 6;
inline constexpr int kFractions = 1 << kFractionBits;
constexpr std::int64_t WholePixels(std::int64_t at) { return at >> kFractionBits; }
constexpr int FractionOf(std::int64_t at) { return static_cast<int>(at & (kFractions - 1)); }

// What one glyph paints at one fraction of a pixel: coverage from 0 to 255 over a box placed
// relative to the whole pixel the glyph's position falls in, laid out as Kernels.h describes.
struct Mask {
  Mask() = default;
  Mask(int left, int top, int width, int height);
  int left = 0, top = 0, width = 0, height = 0, pitch = 0;
  std::size_t origin = 0;  // where the first row starts, after a block of padding
  std::vector<std::uint8_t> coverage;
  std::vector<std::uint16_t> inverse;  // twice 255 less the coverage, once per channel
  // The last colours drawn with the mask: labels, their shadows and series totals take turns in
  // three colours.
  struct Tint {
    std::uint32_t color = 0;
    std::vector<std::uint32_t> pixels;
  };
  std::array<Tint, 4> tints;
  std::size_t lastTint = 0, nextTint = 0;
  // The count of tints made by its cache's masks, which a tint made here adds one to: it tells a
  // glyph run whether the tints it holds still stand. Set when the cache stores the mask.
  std::uint64_t* tintsMade = nullptr;

  std::uint8_t& At(int x, int y) { return coverage[origin + static_cast<std::size_t>(y * pitch + x)]; }
  std::uint8_t At(int x, int y) const { return coverage[origin + static_cast<std::size_t>(y * pitch + x)]; }
  // Fills inverse from coverage, once the coverage is in.
  void Seal();
  const std::uint16_t* Inverse() const { return inverse.data() + 4 * origin; }
  // The tint of an opaque colour (0xFFRRGGBB), from the first row. A tint made for it may take the
  // place of another colour's, and counts in tintsMade.
  const std::uint32_t* TintFor(std::uint32_t color);
  // The most the mask holds, with a tint for every colour it keeps.
  std::size_t Bytes() const { return coverage.size() * (1 + 4 * sizeof(std::uint16_t) + tints.size() * 4); }

 private:
  const std::uint32_t* NewTint(std::uint32_t color);
};

// A short text's glyphs as placed from the whole pixel its layout starts at: the mask each glyph
// blends, where, and the box they cover together. A chart of a million values shows a few hundred
// different numbers, each label drawn twice (over its shadow), so placing each glyph anew, and
// cutting it to the picture, would cost as much as blending it.
inline constexpr std::size_t kRunLength = 8;
// Each starts a cache line, with what every use reads first; a label's glyphs, with their tints,
// follow in the next lines.
struct alignas(64) Run {
  int yFraction = -1;      // of the baseline
  int count = 0;           // glyphs that paint
  std::uint8_t length = 0;  // the text's characters: a NUL packs as no character
  bool usable = false;     // whether every character has its glyph in the font
  // For which offsets dx (bit dx) a shadow one row down and dx pixels right may blend with the text
  // glyph by glyph, each glyph's shadow and then the glyph: those tried, and those found to allow it.
  std::uint8_t pairsTried = 0, pairs = 0;
  int widest = 0;                                // the widest glyph's width
  int left = 0, top = 0, right = 0, bottom = 0;  // the box of them all
  double width = 0;                              // the text's advance
  // The two colours the text was last drawn in over its shadow, whose tints the glyphs hold while no
  // mask has made a tint since: labels come in the same two colours by the million.
  std::uint32_t shadowColor = 0, textColor = 0;  // opaque colours: 0 is none
  std::uint64_t tintsMade = 0;                   // the cache's count when the glyphs took their tints
  // Told afresh each time the place is given to a text, and 0 once the cache
  // starts afresh: a handle to the run holds it, and finds the run only while
  // it still holds that text's glyphs.
  std::uint64_t stamp = 0;
  struct Placed {
    Mask* mask;
    const std::uint16_t* inverse;  // the mask's, read here without touching the mask
    const std::uint32_t *shadowTint, *textTint;
    std::int16_t left, top;  // the mask's box from the start pixel
    std::int16_t width, height;
  };
  std::array<Placed, kRunLength> glyphs{};
  // Makes the glyphs' tints those of these colours, unless they are already and no mask of the
  // cache (whose count of tints made is tintsMade) has made a tint since.
  void SetColors(std::uint32_t shadow, std::uint32_t text, const std::uint64_t& cacheTintsMade) {
    if (shadow != shadowColor || text != textColor || tintsMade != cacheTintsMade)
      FetchTints(shadow, text, cacheTintsMade);
  }
  // Whether a shadow dx pixels right and a row down blends with the text glyph by glyph (each
  // glyph's shadow, then the glyph) giving what blending the shadow first and then the text gives:
  // no glyph covers a pixel of a later glyph's shadow.
  bool Pairs(int dx) {
    const auto bit = static_cast<std::uint8_t>(1u << dx);
    return (pairsTried & bit) != 0 ? (pairs & bit) != 0 : TryPair(dx);
  }

 private:
  bool TryPair(int dx);
  void FetchTints(std::uint32_t shadow, std::uint32_t text, const std::uint64_t& cacheTintsMade);
};
static_assert(sizeof(Run) - sizeof(Run::glyphs) <= 64, "what every use of a run reads first fits one cache line");

// A glyph run as found for one text: the cache gives the run back for it only while the run's place
// still holds that text's glyphs, so a handle kept across other texts, or across the cache starting
// afresh, is refused rather than drawing another text.
struct RunHandle {
  Run* run = nullptr;
  std::uint64_t stamp = 0;
};

class GlyphCache {
 public:
  // All fonts' masks together stay within this, past which every font's cache starts afresh.
  static constexpr std::size_t kBudget = std::size_t{24} << 20;
  static std::size_t Bytes() { return totalBytes; }

  GlyphCache();
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // Starts every font afresh when their masks have reached the budget. Handles to glyph runs are
  // refused after it; masks and runs found by pointer must no longer be in use where it is called.
  static void Trim();

  // Masks by character slot (of at most kSlots), horizontal and vertical fraction.
  static constexpr std::size_t kSlots = 16;
  Mask* FindMask(std::size_t slot, int xFraction, int yFraction);
  Mask& StoreMask(std::size_t slot, int xFraction, int yFraction, Mask mask);
  // Gives a run's glyphs the tints of these colours (Run::SetColors).
  void SetColors(Run& run, std::uint32_t shadow, std::uint32_t text) { run.SetColors(shadow, text, tintsMade_); }

  // The run of a text of one to kRunLength characters whose baseline is at yFraction, if kept.
  Run* FindRun(std::string_view text, int yFraction);
  // When a text not found gets its run stored: at once, or only the second time it comes. A label
  // over its shadow pays for its run the first time, as its two texts then blend in one pass; a
  // text drawn on its own does not: a million different numbers (series captions 1 to 10^6, say)
  // would each take a place only to be pushed out, for more than placing their glyphs costs.
  enum class Retain { AtOnce, WhenRecurring };
  // A place for the run of a text not found, emptied for the caller to fill; none where retain says
  // not yet.
  Run* StoreRun(std::string_view text, int yFraction, Retain retain);
  // The handle of a run found or stored, and the run a handle names: none once its place has been
  // given to another text or the cache has started afresh.
  static RunHandle HandleOf(Run* run) { return {run, run != nullptr ? run->stamp : 0}; }
  static Run* Resolve(const RunHandle& handle) {
    return handle.run != nullptr && handle.run->stamp == handle.stamp ? handle.run : nullptr;
  }

 private:
  void Forget();
  static std::size_t Key(std::size_t slot, int xFraction, int yFraction) {
    return (slot * kFractions + static_cast<std::size_t>(xFraction)) * kFractions + static_cast<std::size_t>(yFraction);
  }

  static inline std::size_t totalBytes = 0;
  // What every look-up reads first, together ahead of the large tables.
  std::size_t bytes_ = 0;
  std::uint64_t lastStamp_ = 0;
  std::uint64_t tintsMade_ = 0;  // by this cache's masks: a run's tints stand while it does not change
  // The run found last: labels of one value come together (a chart's zeros, say).
  std::uint64_t lastKey_ = 0;
  Run* lastRun_ = nullptr;
  std::unordered_map<std::size_t, Mask> masks_;
  // The masks at the fraction of a pixel that baselines have had last (texts are placed at whole
  // pixels, so it hardly ever changes), by character and horizontal fraction: found without hashing
  // for each glyph of a million labels.
  int nearYFraction_ = -1;
  std::array<Mask*, kSlots * kFractions> near_{};

  // Runs by their text's characters, in sets of kWays places chosen by a hash of the characters: a
  // few texts to a set, so that the few hundred numbers of a chart do not keep taking each other's
  // places.
  static constexpr std::size_t kWays = 4, kSetBits = 8, kSets = std::size_t{1} << kSetBits;
  static std::size_t FirstOfSet(std::uint64_t key) { return ((key * 0x9E3779B97F4A7C15u) >> (64 - kSetBits)) * kWays; }
  std::array<std::uint64_t, kSets * kWays> runKeys_{};  // each run's characters, looked through first
  std::array<std::uint8_t, kSets> victims_{};           // the next place of each set to make way
  std::array<Run, kSets * kWays> runs_{};
  // The texts that came once, by a hash of their characters.
  static constexpr int kSeenBits = 12;
  std::array<std::uint64_t, std::size_t{1} << kSeenBits> seen_{};
};

}  // namespace zp::raster
