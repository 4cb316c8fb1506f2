#include "platform/raster/Compositor.h"

namespace zp::raster {

const Tints& TintCache::For(std::uint32_t source) {
  for (std::size_t i = 0; i < tints_.size(); ++i)
    if (filled_[i] && tints_[i].source == source) return tints_[i];
  const std::size_t i = next_;
  next_ = (next_ + 1) % tints_.size();
  filled_[i] = true;
  tints_[i].source = source;
  for (std::uint32_t a = 0; a < 256; ++a) tints_[i].byCoverage[a] = ByteMul(source, a);
  return tints_[i];
}

}  // namespace zp::raster
