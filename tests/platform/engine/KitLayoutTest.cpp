/*
 * Loads one small layout holding two sound objects and two faulty ones, then compares the parsed
 * components and the engine's error list. A faulty value must leave an error naming its key and
 * object, while the rest of the scene still loads.
 */
#include <gtest/gtest.h>

#include "platform/engine/Line.hpp"
#include "platform/engine/ScrollView.hpp"
#include "support/LayoutFixture.hpp"

namespace quillby {
namespace {

using KitLayoutTest = LayoutFixture;

// Looks for a part only, so the rest of a message can be reworded freely.
bool anyErrorContains(const Engine& engine, const std::string& part) {
  for (const auto& error : engine.errors())
    if (error.find(part) != std::string::npos) return true;
  return false;
}

TEST_F(KitLayoutTest, TheKitsLayoutValuesAreReadAndItsFaultsAreSceneErrors) {
  start(R"({"objects": [{"name": "Canvas", "children": [
    {"name": "list", "scroll": {"template": "entry", "spacing": 3, "padding": 7, "bar": "sky"}},
    {"name": "stroke", "line": {"from": [1, 2], "to": [30, 40], "width": 9, "colour": "sky",
                                "endColour": "#FF0000"}},
    {"name": "noTiles", "tileGrid": {"rows": 0, "columns": 3, "tile": {}}},
    {"name": "noShape", "rect": {"aspect": -1}}]}]})");
  const auto& list = *engine->scene()->find("list")->get<ScrollView>();
  EXPECT_EQ(list.templateName, "entry");
  EXPECT_FLOAT_EQ(list.spacing, 3);
  EXPECT_FLOAT_EQ(list.padding, 7);
  const auto& line = *engine->scene()->find("stroke")->get<Line>();
  EXPECT_EQ(line.from, (Vec2{1, 2}));
  EXPECT_EQ(line.to, (Vec2{30, 40}));
  EXPECT_FLOAT_EQ(line.width, 9);
  // Both name the colour "sky", so they are compared with each other and the test need not know
  // its value.
  EXPECT_EQ(line.startColour, list.barColour);
  EXPECT_EQ(line.endColour, (Colour{1, 0, 0, 1}));
  EXPECT_EQ(engine->scene()->find("noTiles")->childCount(), 0u);
  EXPECT_TRUE(anyErrorContains(*engine, "\"tileGrid\" of Scene/Canvas/noTiles"));
  EXPECT_TRUE(anyErrorContains(*engine, "\"aspect\" of Scene/Canvas/noShape"));
  // Exactly the two faults: the sound objects add no error.
  EXPECT_EQ(engine->errors().size(), 2u);
}

}  // namespace
}  // namespace quillby
