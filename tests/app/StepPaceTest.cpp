/*
 * Tests the two decisions that set the stepping pace: which interval suits the current calm state,
 * and whether a step counts as busy from what was drawn in it and in the one before.
 */
#include "app/StepPace.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

TEST(StepPaceTest, StepsAtFullRateUntilTheScreenIsCalm) {
  constexpr double busy = StepPace::kBusySeconds;
  constexpr double calm = StepPace::kCalmSeconds;
  struct Case {
    const char* what;
    StepPace::Calm state;
    double interval;
  };
  // The half-second row gives calm and the 0.4 row gives busy, so the boundary counts as calm;
  // either recent time, or either flag after two quiet seconds, is enough for busy.
  const Case cases[] = {
      {"still for a second", {1.0, 1.0, false, false}, calm},
      {"just settled", {0.5, 0.5, false, false}, calm},
      {"input a moment ago", {0.2, 1.0, false, false}, busy},
      {"something moved a moment ago", {1.0, 0.4, false, false}, busy},
      {"a finger held still on the screen", {2.0, 2.0, true, false}, busy},
      {"bodies moving or a camera showing", {2.0, 2.0, false, true}, busy},
      {"at start, before anything is known", {}, busy},
  };
  for (const Case& c : cases) EXPECT_EQ(StepPace::interval(c.state), c.interval) << c.what;
}

TEST(StepPaceTest, OnlyFrameAfterFrameWithoutAPoseIsBusy) {
  struct Case {
    const char* what;
    bool drew, drewBefore, posed, busy;
  };
  const Case cases[] = {
      {"nothing drawn", false, true, false, false},
      {"a lone frame: a clock's second, a caret's blink", true, false, false, false},
      {"a figure's pose after a drawn frame", true, true, true, false},
      {"frame after frame, no pose: something moves", true, true, false, true},
  };
  // A posed frame isn't busy even when it follows another drawn frame.
  for (const Case& c : cases)
    EXPECT_EQ(StepPace::busyStep(c.drew, c.drewBefore, c.posed), c.busy) << c.what;
}

}  // namespace
}  // namespace quillby
