/*
 * Draws whole numbers from a per-instance 64-bit Mersenne Twister seeded from the system's random
 * device, unless a process-wide replacement source has been set.
 */
#include "platform/Random.h"

#include <random>
#include <utility>

namespace zp {

namespace {
Random::Source& ReplacedSource() {
  static Random::Source source;
  return source;
}
}  // namespace

struct Random::Engine {
  std::mt19937_64 bits;
};

Random::Random() : engine_(std::make_unique<Engine>()) {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  engine_->bits.seed(seed);
}

Random::~Random() = default;

Integer Random::InRange(Integer a, Integer b) {
  if (b < a) std::swap(a, b);
  // The replacement sees the bounds already swapped into order, and the instance's engine is then
  // not advanced.
  if (ReplacedSource()) return ReplacedSource()(a, b);
  return std::uniform_int_distribution<Integer>(a, b)(engine_->bits);
}

Random::Source Random::SetSource(Source source) { return std::exchange(ReplacedSource(), std::move(source)); }

}  // namespace zp
