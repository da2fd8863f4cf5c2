#include "platform/engine/TextFits.hpp"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "support/LayoutFixture.hpp"

namespace quillby {
namespace {

// Every character (byte) is half the pixel size wide.
class HalfEm final : public FontMetrics {
 public:
  int lineWidth(std::string_view line, int pixelSize) override {
    return static_cast<int>(line.size()) * pixelSize / 2;
  }
};

class TextFitsTest : public LayoutFixture {
 protected:
  int drawnSize(const char* name) {
    const GameObject& object = *engine->scene()->find(name);
    const Text& text = *object.get<Text>();
    return fits.ofText(object, text, engine->scene()->rectOf(object)).pixelSize;
  }

  HalfEm metrics;
  TextLayout layout{metrics};
  SceneTextFits fits{layout};
};

// Buttons of a row, and texts shown in turn in one place, keep one size: the smallest that any
// of the group needs, a hidden member's too; a text outside the group keeps its own.
TEST_F(TextFitsTest, TextsOfOneGroupShareTheSmallestSizeAnyOfThemNeeds) {
  const auto text = [](const char* name, const char* words, const char* group, bool active) {
    return std::string(R"({"name": ")") + name + R"(", "active": )" + (active ? "true" : "false") +
           (group ? std::string(R"(, "sharedTextSize": ")") + group + "\"" : "") +
           R"(, "rect": {"anchor": "topLeft", "pos": [0, 0], "size": [150, 24]},
           "text": {"text": ")" +
           words + R"(", "size": 20}})";
  };
  start(
      R"({"objects": [{"name": "Canvas", "children": [)" + text("short", "Share", "footer", true) +
      "," + text("long", "Words from our users", "footer", true) + "," +
      text("later", "Terms of use here", "pages", false) + "," +
      text("page", "Next", "pages", true) + "," + text("alone", "Privacy", nullptr, true) + "]}]}");
  fits.begin(*engine->scene(), 1);
  EXPECT_EQ(drawnSize("long"), 15);  // 20 characters of half an em across 150 pixels
  EXPECT_EQ(drawnSize("short"), drawnSize("long"));
  EXPECT_EQ(drawnSize("page"), 300 / 17) << "a hidden page's text sizes the one shown";
  EXPECT_EQ(drawnSize("alone"), 20);
}

}  // namespace
}  // namespace quillby
