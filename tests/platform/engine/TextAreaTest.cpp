#include <gtest/gtest.h>

#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace quillby {
namespace {

// A text keeps off the rounded edges of the shape under it: a button's label keeps 12 units
// (or half a large radius) from its sides, a small letter tile a sixth of its width, so that a
// wide letter fits at the size of the narrow ones.
TEST(TextArea, KeepsOffRoundedEdgesInProportionToSmallTiles) {
  struct Case {
    const char* what;
    float width, radius;
    float margin;  // from each side
  };
  const Case cases[] = {
      {"wide button", 300, 14, 12},
      {"pill", 300, 40, 20},
      {"letter tile", 38, 14, 38.0f / 6},
      {"key", 72, 14, 12},
  };
  for (const Case& c : cases) {
    Image shape;
    shape.cornerRadius = c.radius;
    const Rect area = Text::area({10, 20, c.width, 40}, &shape);
    EXPECT_FLOAT_EQ(area.x, 10 + c.margin) << c.what;
    EXPECT_FLOAT_EQ(area.width, c.width - 2 * c.margin) << c.what;
    EXPECT_FLOAT_EQ(area.y, 24) << c.what;
  }
  Image picture;
  picture.sprite = "pictures/apple.svg";
  const Rect rect{0, 0, 38, 38};
  EXPECT_FLOAT_EQ(Text::area(rect, &picture).width, 38);
  EXPECT_FLOAT_EQ(Text::area(rect, nullptr).width, 38);
}

}  // namespace
}  // namespace quillby
