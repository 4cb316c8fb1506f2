#include "platform/raster/GlyphCache.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

#include "platform/raster/Pixel.h"

namespace zp::raster {

Mask::Mask(int l, int t, int w, int h)
    : left(l),
      top(t),
      width(w),
      height(h),
      pitch((w + kBlockWidth - 1) / kBlockWidth * kBlockWidth),
      origin(kBlockWidth),
      coverage(origin + static_cast<std::size_t>(pitch * h), 0) {}

void Mask::Seal() {
  inverse.resize(4 * coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i)
    std::fill_n(inverse.begin() + 4 * i, 4, static_cast<std::uint16_t>(2 * (255 - coverage[i])));
}

const std::uint32_t* Mask::TintFor(std::uint32_t color) {
  // Colours drawn are opaque: a tint not worked out yet, of colour 0, is never the one asked for.
  if (tints[lastTint].color == color) return tints[lastTint].pixels.data() + origin;
  for (std::size_t i = 0; i < tints.size(); ++i) {
    if (tints[i].color == color) {
      lastTint = i;
      return tints[i].pixels.data() + origin;
    }
  }
  return NewTint(color);
}

const std::uint32_t* Mask::NewTint(std::uint32_t color) {
  // Each colour in turn makes way, but never the one asked for last: a label's colour must not take
  // the place of its shadow's while both are in use.
  if (nextTint == lastTint) nextTint = (nextTint + 1) % tints.size();
  Tint& tint = tints[nextTint];
  lastTint = nextTint;
  nextTint = (nextTint + 1) % tints.size();
  tint.color = color;
  ++*tintsMade;
  tint.pixels.resize(coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i) tint.pixels[i] = ByteMul(color, coverage[i]);
  return tint.pixels.data() + origin;
}

void Run::FetchTints(std::uint32_t shadow, std::uint32_t text, const std::uint64_t& cacheTintsMade) {
  for (int i = 0; i < count; ++i) {
    Placed& glyph = glyphs[static_cast<std::size_t>(i)];
    // The shadow's first: a mask never gives up the tint asked for last to make the next.
    glyph.shadowTint = glyph.mask->TintFor(shadow);
    glyph.textTint = glyph.mask->TintFor(text);
  }
  shadowColor = shadow, textColor = text;
  tintsMade = cacheTintsMade;
}

bool Run::TryPair(int dx) {
  bool pair = true;
  for (int k = 0; k < count && pair; ++k) {
    const Placed& glyph = glyphs[static_cast<std::size_t>(k)];
    const Mask& a = *glyph.mask;
    for (int j = k + 1; j < count && pair; ++j) {
      // The later glyph's shadow, dx pixels right and a row down, over this glyph's box.
      const Placed& later = glyphs[static_cast<std::size_t>(j)];
      const Mask& b = *later.mask;
      const int aLeft = glyph.left, aTop = glyph.top, bLeft = later.left + dx, bTop = later.top + 1;
      for (int y = std::max(aTop, bTop); y < std::min(aTop + a.height, bTop + b.height) && pair; ++y) {
        for (int x = std::max(aLeft, bLeft); x < std::min(aLeft + a.width, bLeft + b.width) && pair; ++x)
          pair = a.At(x - aLeft, y - aTop) == 0 || b.At(x - bLeft, y - bTop) == 0;
      }
    }
  }
  const auto bit = static_cast<std::uint8_t>(1u << dx);
  pairsTried |= bit;
  if (pair) pairs |= bit;
  return pair;
}

namespace {

// Never destroyed: caches of fonts held by static caches go at exit, after any list would.
std::vector<GlyphCache*>& LiveCaches() {
  static auto* caches = new std::vector<GlyphCache*>;
  return *caches;
}

// The characters of a text of one to eight, byte i at bits 8i. Without a branch on the length:
// labels of random numbers come in every length, and each looks its text up.
std::uint64_t Packed(std::string_view text) {
  static_assert(kRunLength == 8, "a run's text is packed into 64 bits");
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t last = text.size() - 1;
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) key |= std::uint64_t{p[std::min(i, last)]} << 8 * i;
  // The bytes past the last character repeat it; they are cleared.
  return key & (~std::uint64_t{0} >> (8 * (7 - last)));
}

}  // namespace

GlyphCache::GlyphCache() { LiveCaches().push_back(this); }

GlyphCache::~GlyphCache() {
  totalBytes -= bytes_;
  auto& live = LiveCaches();
  live.erase(std::find(live.begin(), live.end(), this));
}

void GlyphCache::Trim() {
  if (totalBytes < kBudget) return;
  for (GlyphCache* cache : LiveCaches()) cache->Forget();
}

void GlyphCache::Forget() {
  totalBytes -= bytes_;
  bytes_ = 0;
  masks_.clear();
  near_ = {};
  nearYFraction_ = -1;
  runKeys_ = {};
  for (Run& run : runs_) run.yFraction = -1, run.stamp = 0;
  lastRun_ = nullptr;
}

Mask* GlyphCache::FindMask(std::size_t slot, int xFraction, int yFraction) {
  const std::size_t at = slot * kFractions + static_cast<std::size_t>(xFraction);
  if (yFraction == nearYFraction_ && near_[at] != nullptr) return near_[at];
  if (yFraction != nearYFraction_) {
    near_ = {};
    nearYFraction_ = yFraction;
  }
  auto it = masks_.find(Key(slot, xFraction, yFraction));
  return it == masks_.end() ? nullptr : (near_[at] = &it->second);
}

Mask& GlyphCache::StoreMask(std::size_t slot, int xFraction, int yFraction, Mask mask) {
  bytes_ += mask.Bytes();
  totalBytes += mask.Bytes();
  Mask& kept = masks_.insert_or_assign(Key(slot, xFraction, yFraction), std::move(mask)).first->second;
  kept.tintsMade = &tintsMade_;
  if (yFraction == nearYFraction_) near_[slot * kFractions + static_cast<std::size_t>(xFraction)] = &kept;
  return kept;
}

Run* GlyphCache::FindRun(std::string_view text, int yFraction) {
  assert(!text.empty() && text.size() <= kRunLength);
  const std::uint64_t key = Packed(text);
  // In the run's own width: compared with a wider one, each run's would be widened first.
  const std::size_t length = text.size();
  auto holds = [length](const Run& run) { return run.length == static_cast<std::uint8_t>(length); };
  if (key == lastKey_ && lastRun_ != nullptr && lastRun_->yFraction == yFraction && holds(*lastRun_))
    return lastRun_;
  const std::size_t first = FirstOfSet(key);
  // Every way's run is asked for from the caches below while the keys are compared, not after:
  // otherwise a million labels each wait for the one run they need.
  for (std::size_t way = 0; way < kWays; ++way) __builtin_prefetch(&runs_[first + way]);
  unsigned found = 0;  // the ways holding the text, found without a branch per way
  for (std::size_t way = 0; way < kWays; ++way) found |= unsigned{runKeys_[first + way] == key} << way;
  for (; found != 0; found &= found - 1) {
    Run& run = runs_[first + static_cast<std::size_t>(std::countr_zero(found))];
    if (run.yFraction == yFraction && holds(run)) {
      lastKey_ = key, lastRun_ = &run;
      return &run;
    }
  }
  return nullptr;
}

Run* GlyphCache::StoreRun(std::string_view text, int yFraction, Retain retain) {
  const std::uint64_t key = Packed(text);
  if (retain == Retain::WhenRecurring) {
    std::uint64_t& seen = seen_[(key * 0xC2B2AE3D27D4EB4Fu) >> (64 - kSeenBits)];
    if (seen != key) {
      seen = key;
      return nullptr;
    }
  }
  // The place to make way in the text's set is chosen in turn.
  const std::size_t first = FirstOfSet(key);
  const std::size_t slot = first + victims_[first / kWays]++ % kWays;
  runKeys_[slot] = key;
  Run& run = runs_[slot];
  lastKey_ = key, lastRun_ = &run;
  run = Run{};
  run.yFraction = yFraction;
  run.length = static_cast<std::uint8_t>(text.size());
  run.stamp = ++lastStamp_;
  run.left = run.top = std::numeric_limits<int>::max();
  run.right = run.bottom = std::numeric_limits<int>::min();
  return &run;
}

}  // namespace zp::raster
