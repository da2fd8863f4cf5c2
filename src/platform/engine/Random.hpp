#pragma once

#include <cstdint>

namespace quillby {

// The app's randomness: xoshiro256** seeded through splitmix64. Tests and scripted runs seed it, so
// that a run can be repeated. The ranges are computed here, never by the standard library's
// distributions, whose results differ between implementations.
class Random final {
 public:
  explicit Random(std::uint64_t seed = 0x5eed);
  void seed(std::uint64_t seed);

  std::uint64_t next();
  // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  // A float in [0, 1).
  float value();

 private:
  std::uint64_t state_[4];
};

}  // namespace quillby
