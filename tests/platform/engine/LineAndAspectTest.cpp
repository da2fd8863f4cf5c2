/*
 * Checks two pieces of geometry by their numbers: the outline of a round-ended line, and the rect
 * that an aspect cuts out of its parent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Line.hpp"
#include "platform/engine/RectTransform.hpp"

namespace quillby {
namespace {

float distanceTo(Vec2 point, Vec2 centre) {
  return std::hypot(point.x - centre.x, point.y - centre.y);
}

TEST(LineTest, TheOutlineRoundsEachEndAtHalfTheWidth) {
  struct Case {
    Vec2 from, to;
  };
  // The last line has no length and so no direction, yet must still get both round ends.
  for (const Case& entry :
       {Case{{0, 0}, {100, 0}}, Case{{10, 10}, {-40, 70}}, Case{{5, 5}, {5, 5}}}) {
    Line line;
    line.from = entry.from;
    line.to = entry.to;
    line.width = 20;
    const auto outline = line.outline();
    // The first `capPoints` points belong to the start and the rest to the end; the size is
    // asserted first because the loop indexes both halves.
    ASSERT_EQ(outline.size(), 2u * Line::capPoints);
    for (int i = 0; i < Line::capPoints; ++i) {
      EXPECT_NEAR(distanceTo(outline[i], line.from), 10, 1e-3);
      EXPECT_NEAR(distanceTo(outline[Line::capPoints + i], line.to), 10, 1e-3);
    }
    // The start's half circle faces away from the end.
    const Vec2 apex = outline[Line::capPoints / 2];
    // For the line from (0, 0) to (100, 0) the apex lies near (-10, 0), 110 from the end; 9.99
    // leaves room for rounding.
    EXPECT_GE(distanceTo(apex, line.to), distanceTo(line.from, line.to) + 9.99f);
  }
}

TEST(AspectTest, AnAspectKeepsTheLargestRectOfThatShapePlacedByThePivot) {
  struct Case {
    float aspect;
    Vec2 pivot;
    Rect expected;
  };
  const Rect parent{0, 0, 400, 200};
  // The aspect is width over height, and the pivot shares out the space left. Aspect 1 in 400 x
  // 200 gives a width of 200, and half of the spare 200 puts x at 100.
  const Case cases[] = {
      {1, {0.5f, 0.5f}, {100, 0, 200, 200}},  // wider than square: narrowed, centred
      {1, {0, 0.5f}, {0, 0, 200, 200}},       // pinned left
      {4, {0.5f, 0.5f}, {0, 50, 400, 100}},   // flatter than the parent: lowered, centred
      {4, {0.5f, 1}, {0, 100, 400, 100}},     // pinned to the bottom
      {0, {0.5f, 0.5f}, {0, 0, 400, 200}},    // no aspect
  };
  for (const Case& entry : cases) {
    RectTransform rect;
    rect.aspect = entry.aspect;
    rect.pivot = entry.pivot;
    const Rect fitted = rect.resolve(parent);
    EXPECT_FLOAT_EQ(fitted.x, entry.expected.x) << entry.aspect;
    EXPECT_FLOAT_EQ(fitted.y, entry.expected.y) << entry.aspect;
    EXPECT_FLOAT_EQ(fitted.width, entry.expected.width) << entry.aspect;
    EXPECT_FLOAT_EQ(fitted.height, entry.expected.height) << entry.aspect;
  }
}

}  // namespace
}  // namespace quillby
