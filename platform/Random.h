#pragma once
// A random whole-number generator. Each instance is seeded afresh, so successive generators
// give different sequences; tests replace the source to make the draws known.
#include <functional>
#include <memory>

#include "platform/Types.h"

namespace zp {

class Random {
 public:
  Random();
  ~Random();
  Random(const Random&) = delete;
  Random& operator=(const Random&) = delete;

  // A whole number from a to b, both included. Reversed bounds are read as the same range.
  Integer InRange(Integer a, Integer b);

  // Where draws come from: given the two bounds (already ordered), answers a number between
  // them. Replacing it affects every generator; an empty source restores the real one.
  using Source = std::function<Integer(Integer low, Integer high)>;
  static Source SetSource(Source source);

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace zp
