/*
 * Produces a repeatable number sequence from a seed: each draw advances the one state word, and a
 * range draw scales one full draw down. The results depend on the number and order of calls as
 * well as on the seed.
 */
#include "spelling/DailyGenerator.hpp"

namespace quillby {

DailyGenerator::DailyGenerator(std::int32_t seed)
    : state_(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed))) {}

std::uint64_t DailyGenerator::next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int DailyGenerator::range(int minInclusive, int maxExclusive) {
  // An empty range takes no draw, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, because the distance between two ints can exceed an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                               static_cast<std::int64_t>(minInclusive));
  // A draw of 2^63 with a span of 10 gives 5; the result stays below the span.
  const auto scaled =
      static_cast<std::uint64_t>((static_cast<unsigned __int128>(next()) * span) >> 64);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(scaled));
}

}  // namespace quillby
