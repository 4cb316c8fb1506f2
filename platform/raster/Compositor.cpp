/*
 * Finds a colour's ramp among the two cached ones, or builds it in the slot filled longest ago.
 */
#include "platform/raster/Compositor.h"

namespace zp::raster {

const Ramp& RampCache::For(std::uint32_t source) {
  for (std::size_t i = 0; i < ramps_.size(); ++i)
    if (filled_[i] && ramps_[i].source == source) return ramps_[i];
  const std::size_t i = next_;
  next_ = (next_ + 1) % ramps_.size();
  filled_[i] = true;
  ramps_[i].source = source;
  // Entry a is the colour premultiplied by coverage a.
  for (std::uint32_t a = 0; a < 256; ++a) ramps_[i].byCoverage[a] = ByteMul(source, a);
  return ramps_[i];
}

}  // namespace zp::raster
