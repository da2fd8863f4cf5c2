/*
 * Pins down time parsing, the settable clock and the seeded random generator with fixed values.
 * Parsing reports success by its result and hands the time back through its second argument, so
 * the time is compared only for texts that are valid.
 */
#include <gtest/gtest.h>

#include "platform/engine/Clock.hpp"
#include "platform/engine/Random.hpp"

namespace quillby {
namespace {

TEST(ParseUtcTime, AcceptsDatesAndTimesAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool valid;
    long long secondsSinceEpoch;
  };
  // A missing time means midnight and a missing Z still means UTC. Refused are a leap day in a
  // common year, hour 24, an offset from UTC and any other order of the date.
  const Case cases[] = {{"1970-01-01", true, 0},
                        {"2026-12-27T08:30:00Z", true, 1798360200},
                        {"2024-02-29T00:00:00", true, 1709164800},
                        {"2023-02-29", false, 0},
                        {"2026-13-01", false, 0},
                        {"2026-12-27T24:00:00Z", false, 0},
                        {"2026-12-27T08:30:00+01:00", false, 0},
                        {"27/12/2026", false, 0},
                        {"", false, 0}};
  for (const auto& [text, valid, seconds] : cases) {
    SCOPED_TRACE(text);
    TimePoint parsed;
    ASSERT_EQ(parseUtcTime(text, parsed), valid);
    if (!valid) continue;
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(parsed.time_since_epoch()).count(),
              seconds);
  }
}

TEST(SettableClock, MovesOnWithFrameTime) {
  SettableClock clock;
  TimePoint start;
  parseUtcTime("2026-01-01T23:59:59Z", start);
  clock.set(start);
  // Crosses midnight into the next day and keeps the half second.
  clock.advance(std::chrono::duration<double>(1.5));
  EXPECT_EQ(clock.now() - start, std::chrono::milliseconds(1500));
}

TEST(Random, IsRepeatableForASeedAndStaysInRange) {
  Random first(42), second(42), other(43);
  std::vector<int> a, b, c;
  for (int i = 0; i < 50; ++i) {
    a.push_back(first.range(0, 10));
    b.push_back(second.range(0, 10));
    c.push_back(other.range(0, 10));
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // The generator is our own, so its output is the same on every platform and library.
  Random pinned(1);
  EXPECT_EQ(pinned.next(), 0xb3f2af6d0fc710c5ULL);
  Random ranges(7);
  // The upper bound is left out, so -2 to 2 fill five slots. Each expects about 1000 of the 5000
  // draws, and 800 leaves room for chance.
  std::array<int, 5> seen{};
  for (int i = 0; i < 5000; ++i) {
    const int value = ranges.range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    ++seen[static_cast<std::size_t>(value + 2)];
    const float unit = ranges.value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LT(unit, 1.0f);
  }
  for (int count : seen) EXPECT_GT(count, 800);
  // An empty range gives back its lower bound.
  EXPECT_EQ(ranges.range(5, 5), 5);
}

}  // namespace
}  // namespace quillby
