#pragma once

#include <cstdint>

namespace quillby {

// The generator of the daily challenge draw. Every installation must draw the same words for the
// same day and level, so this is a fixed algorithm of our own that must never change once
// released (changing it would give some players other words than the rest on the same day):
//
//   state  = the 32-bit seed, sign-extended to 64 bits and reinterpreted as unsigned
//   draw   = one step of splitmix64 on `state`:
//              state += 0x9E3779B97F4A7C15
//              z = state
//              z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9
//              z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//              z = z ^ (z >> 31)
//   range  = min + floor(z * (max - min) / 2^64) for the half-open range [min, max)
//            (the high half of the 128-bit product; min when the range is empty)
//
// All arithmetic is unsigned 64-bit and wraps, so the result is the same on every compiler and
// machine.
class DailyGenerator final {
 public:
  explicit DailyGenerator(std::int32_t seed);

  std::uint64_t next();
  // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);

 private:
  std::uint64_t state_;
};

}  // namespace quillby
