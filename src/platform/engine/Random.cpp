/*
 * Produces repeatable random numbers: the same seed and the same order of calls give the same
 * results. Every draw advances the shared state, and an int range may use more than one.
 */
#include "platform/engine/Random.hpp"

namespace quillby {
namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t rotateLeft(std::uint64_t value, int bits) {
  // Needs bits from 1 to 63, as shifting by 64 is undefined.
  return (value << bits) | (value >> (64 - bits));
}

}  // namespace

Random::Random(std::uint64_t seedValue) {
  seed(seedValue);
}

void Random::seed(std::uint64_t seedValue) {
  // Each call advances seedValue, so the four words come from successive steps.
  for (auto& word : state_) word = splitmix64(seedValue);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t shifted = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= shifted;
  state_[3] = rotateLeft(state_[3], 45);
  return result;
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, because INT_MIN to INT_MAX would overflow an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                               static_cast<std::int64_t>(minInclusive));
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // The limit is a multiple of span: for 6 it is UINT64_MAX - 3, and draws from there up are
  // repeated.
  std::uint64_t drawn = next();
  while (drawn >= limit) drawn = next();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(drawn % span));
}

float Random::value() {
  // 24 bits fit a float exactly, so the largest result, (2^24 - 1) / 2^24, stays below 1.
  return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24);
}

float Random::range(float minInclusive, float maxInclusive) {
  // Dividing by 2^24 - 1 instead lets unit reach 1, and so the upper bound.
  const float unit = static_cast<float>(next() >> 40) / static_cast<float>((1 << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace quillby
