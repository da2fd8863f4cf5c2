/*
 * Drives the engine with made-up pointer, wheel and key events, one frame at a time, and compares
 * what the layout's handlers recorded with the calls expected. Tiles, buttons, sliders and the
 * scroll view compete for the same press, so many checks are about who gets it and who must stay
 * silent. Positions are worked out from the layout below, where the list starts at y 300 and its
 * rows are 50 high.
 */
#include <gtest/gtest.h>

#include "platform/engine/PointerHandler.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Slider.hpp"
#include "support/LayoutFixture.hpp"

namespace quillby {
namespace {

// A 1 x 4 row of 100-unit tiles at the top left, and a scroll view of 20 rows 50 units tall
// below it, each row with a button; the view shows 200 units.
constexpr const char* kLayout = R"({"objects": [{"name": "Canvas", "behaviours": ["recorder"],
  "children": [
   {"name": "grid", "rect": {"anchor": "topLeft", "pos": [0, 0], "size": [400, 100]},
    "tileGrid": {"rows": 1, "columns": 4, "tile": {"name": "tile", "pointer": {
      "onPointerDown": {"call": "recorder.withString", "arg": {"string": "down"}},
      "onPointerEnter": {"call": "recorder.withObject", "arg": "self"},
      "onPointerUp": {"call": "recorder.withString", "arg": {"string": "up"}}}}}},
   {"name": "list", "rect": {"anchor": "topLeft", "pos": [0, 300], "size": [400, 200]},
    "scroll": {"spacing": 0},
    "children": [{"name": "content", "children": [
      {"name": "row", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "offsetMax": [0, 50]},
       "children": [
        {"name": "pick", "rect": {"anchor": "left", "pos": [0, 0], "size": [100, 50]},
         "image": {"raycast": true}, "button": {"onClick": "recorder.plain"}},
        {"name": "level", "rect": {"anchor": "right", "pos": [0, 0], "size": [200, 50]},
         "slider": {}}]}]}]}]}]})";

// Starts each test with the list filled, laid out and unscrolled, and with no calls recorded.
class PointerInputTest : public LayoutFixture {
 protected:
  void SetUp() override {
    LayoutFixture::SetUp();
    start(kLayout);
    list().setRowCount(20);
    // A frame without input lets the new rows be laid out before a test aims at them; what was
    // recorded up to here is then dropped.
    step({});
    spy().calls.clear();
  }
  void step(std::vector<InputEvent> input) { engine->step(1.0 / 60, input); }
  // Press, move in steps one a frame, release, as a finger would.
  void drag(Vec2 from, Vec2 to, int steps = 8) {
    step({InputEvent::pointerDown(from)});
    // The last move lands exactly on `to`, and the release follows in a frame of its own. Without
    // the cast, `i / steps` would be a whole-number division, 0 until the last move.
    for (int i = 1; i <= steps; ++i)
      step({InputEvent::pointerMove(from + (to - from) * (static_cast<float>(i) / steps))});
    step({InputEvent::pointerUp(to)});
  }
  // Rows count from 1, and the row must exist, as the result of `find` is used unchecked.
  GameObject* inRow(int row, const char* name) {
    return engine->scene()->find("row" + std::to_string(row))->findChild(name);
  }
  ScrollView& list() { return *engine->scene()->find("list")->get<ScrollView>(); }
};

TEST_F(PointerInputTest, ADragTellsThePressedTileAndEachTileItPassesOnce) {
  // Moves of 25 units put several in each 100-unit tile, yet a tile is told of the pointer only
  // once. The release is heard once, though it happens over the fourth tile.
  drag({50, 50}, {350, 50}, 12);
  const std::vector<std::string> expected{"string down", "object tile1,2", "object tile1,3",
                                          "object tile1,4", "string up"};
  EXPECT_EQ(spy().calls, expected);
  EXPECT_TRUE(engine->errors().empty());
}

TEST_F(PointerInputTest, EventsCarryThePressThePointerAndWhatItIsOver) {
  auto& tile = *engine->scene()->find("tile1,1")->get<PointerHandler>();
  std::vector<PointerEvent> drags;
  std::optional<PointerEvent> release;
  tile.onDrag.addListener([&](const PointerEvent& event) { drags.push_back(event); });
  tile.onPointerUp.addListener([&](const PointerEvent& event) { release = event; });
  // Two moves of 120 units stop at x 140, on the second tile, and at 260, on the third.
  drag({20, 30}, {260, 30}, 2);
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[0].pressPosition, (Vec2{20, 30}));
  EXPECT_EQ(drags[0].position, (Vec2{140, 30}));
  EXPECT_FLOAT_EQ(drags[1].distance(), 240);
  EXPECT_EQ(drags[1].over, engine->scene()->find("tile1,3"));
  ASSERT_TRUE(release);
  EXPECT_EQ(release->pressed, engine->scene()->find("tile1,1"));
  EXPECT_EQ(release->over, engine->scene()->find("tile1,3"));
  // Off the tiles the pointer is over nothing that follows presses.
  drag({20, 30}, {600, 200}, 1);
  // The listener overwrites `release`, so this reads the second drag. Its end lies right of the
  // 400-wide tiles and above the list.
  EXPECT_EQ(release->over, nullptr);
}

TEST_F(PointerInputTest, ATileRemovedWhileDraggedHearsNoMore) {
  step({InputEvent::pointerDown({50, 50})});
  engine->scene()->find("tile1,1")->destroy();
  // Gives the removal a frame to take effect before the pointer moves on. The tiles it then
  // crosses stay silent too, as the pressed one is gone.
  step({});
  step({InputEvent::pointerMove({150, 50})});
  step({InputEvent::pointerMove({250, 50}), InputEvent::pointerUp({250, 50})});
  const std::vector<std::string> expected{"string down"};
  EXPECT_EQ(spy().calls, expected);
}

TEST_F(PointerInputTest, DraggingTheContentScrollsItAndTakesThePressFromTheButton) {
  // The content follows the finger by 150 units, so the release is over the same button in row 4
  // as the press. Only the lost press keeps it from clicking.
  drag({50, 475}, {50, 325});
  EXPECT_FLOAT_EQ(list().offset(), 150);
  EXPECT_TRUE(spy().calls.empty());
  // A tap that barely moves is still a tap, on the row now under the finger.
  step({InputEvent::pointerDown({50, 310})});
  step({InputEvent::pointerMove({52, 314})});
  step({InputEvent::pointerUp({52, 314})});
  EXPECT_EQ(spy().calls, std::vector<std::string>{"plain"});
  // The view still followed the tap's 4 units down, from 150 to 146, without taking the press.
  EXPECT_FLOAT_EQ(list().offset(), 146);
}

TEST_F(PointerInputTest, ASliderInAScrollViewDragsItselfNotTheView) {
  drag({220, 325}, {390, 480});
  EXPECT_FLOAT_EQ(list().offset(), 0);
  // The slider covers x 200 to 400, so 390 is 190 / 200 = 0.95; the 155 units downwards must not
  // scroll the list.
  EXPECT_FLOAT_EQ(inRow(1, "level")->get<Slider>()->value(), 0.95f);
}

TEST_F(PointerInputTest, RowsOutsideTheViewTakeNoPresses) {
  list().scrollTo(500);
  step({});
  // Row 1 now lies above the view, over the empty space under the tiles: a press there hits it
  // not; the row shown at the view's top does.
  const Rect row1 = engine->scene()->rectOf(*inRow(1, "pick"));
  ASSERT_LT(row1.y, 300);
  EXPECT_EQ(engine->hitTest(row1.centre()), nullptr);
  // 500 units hide ten rows of 50, which puts row 11 at the top of the view, from y 300 to 350.
  EXPECT_EQ(engine->hitTest({50, 310}), inRow(11, "pick"));
}

TEST_F(PointerInputTest, TheWheelAndTheScrollKeysMoveTheViewUnderThePointer) {
  // A page is nine tenths of the 200 units shown, 180. The end is 1000 units of rows less the
  // view, 800.
  const float page = 200 * 0.9f, end = 20 * 50 - 200;
  struct Case {
    InputEvent input;
    float offset;
  };
  const Case cases[] = {
      {InputEvent::wheel({200, 400}, -2), 2 * list().wheelStep},
      {InputEvent::wheel({200, 400}, 1), list().wheelStep},
      {InputEvent::wheel({200, 50}, -1), list().wheelStep},  // over the tiles: not the list's
      {InputEvent::keyDown(Key::Home), 0},
      {InputEvent::keyDown(Key::PageDown), page},
      {InputEvent::keyDown(Key::PageDown), page * 2},
      {InputEvent::keyDown(Key::PageUp), page},
      {InputEvent::keyDown(Key::End), end},
      {InputEvent::keyDown(Key::PageDown), end},
      {InputEvent::wheel({200, 400}, 100), 0},
  };
  // The cases share one view and run in order, each starting from the offset the last one left:
  // two wheel steps down, then one up, leave one. Page down at the end and a wheel turn of 100
  // steps show the offset held at 800 and 0.
  for (const Case& entry : cases) {
    step({entry.input});
    EXPECT_FLOAT_EQ(list().offset(), entry.offset)
        << "after key " << static_cast<int>(entry.input.key) << " / wheel "
        << entry.input.wheelSteps;
  }
}

}  // namespace
}  // namespace quillby
