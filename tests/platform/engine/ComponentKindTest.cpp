#include <gtest/gtest.h>

#include "platform/engine/Button.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace quillby {
namespace {

// Objects find their components by the number of each component's own type: equal types share
// one number, other types have others, and a copied object's components keep theirs.
TEST(ComponentKind, ComponentsAreFoundByTheirOwnTypeOnly) {
  EXPECT_EQ(componentKindOf<Text>(), componentKind(typeid(Text)));
  EXPECT_NE(componentKindOf<Text>(), componentKindOf<Image>());
  EXPECT_NE(componentKindOf<Image>(), 0u);

  GameObject original("original");
  Image& image = original.add<Image>();
  original.add<Text>();
  EXPECT_EQ(image.kind(), componentKindOf<Image>());
  EXPECT_EQ(original.get<Image>(), &image);
  EXPECT_EQ(original.get<Button>(), nullptr);

  const auto copy = original.clone();
  ASSERT_NE(copy->get<Text>(), nullptr);
  EXPECT_NE(copy->get<Image>(), &image) << "the copy's own image";
  EXPECT_EQ(copy->get<Image>()->kind(), image.kind());
  EXPECT_EQ(copy->get<Button>(), nullptr);
}

}  // namespace
}  // namespace quillby
