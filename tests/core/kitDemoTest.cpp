/*
 * Exercises the board, the line drawn by a drag and the long scrolling list on one demonstration
 * scene. Each test loads the scene afresh, acts through the pointer, wheel or keys, and compares
 * the laid-out rectangles, the scroll offset and the status text with what the input should give.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Line.hpp"
#include "platform/engine/ScrollView.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// The screen kit's page from the tests' scenes: a 7 x 6 board of tiles and a list of 1,000 rows.
class kitDemoTest : public ::testing::Test {
 protected:
  void SetUp() override { screen.load("kitDemo"); }
  // Gives the rectangle after layout, so a change of canvas size needs a frame before it is read.
  Rect rectOf(std::string_view name) {
    return screen.engine().scene()->rectOf(screen.object(name));
  }
  ScrollView& list() { return *screen.object("listView").get<ScrollView>(); }
  // The button has the same name in each row, so it is looked up inside its own row.
  GameObject& pick(int row) {
    return *screen.object("row" + std::to_string(row)).findChild("pick");
  }

  ScreenFixture screen;
};

TEST_F(kitDemoTest, TheBoardHasATaggedSquareTileForEachRowAndColumnInsideItsRect) {
  // A base canvas, a wider one and a taller one: tiles must stay square and inside the board
  // whichever side has room to spare.
  for (const Vec2 canvas : {Vec2{1280, 800}, Vec2{1600, 800}, Vec2{1280, 1100}}) {
    screen.engine().setCanvasSize(canvas);
    screen.frames(1);
    const GameObject& grid = screen.object("grid");
    ASSERT_EQ(grid.childCount(), 6u * 7u + 1u);  // and the line over them
    const Rect board = rectOf("grid");
    for (int row = 1; row <= 6; ++row)
      for (int column = 1; column <= 7; ++column) {
        const std::string tag = std::to_string(row) + "," + std::to_string(column);
        const Rect tile = rectOf("tile" + tag);
        EXPECT_EQ(screen.object("tile" + tag).tag(), tag);
        EXPECT_NEAR(tile.width, tile.height, 0.01) << tag << " at width " << canvas.x;
        EXPECT_GE(tile.x, board.x);
        // The 0.01 absorbs floating-point rounding at the far edges.
        EXPECT_LE(tile.x + tile.width, board.x + board.width + 0.01);
        EXPECT_LE(tile.y + tile.height, board.y + board.height + 0.01);
      }
    // Columns left to right, rows top to bottom.
    EXPECT_LT(rectOf("tile1,1").x, rectOf("tile1,7").x);
    // y grows downwards, so the first row has the smaller value.
    EXPECT_LT(rectOf("tile1,1").y, rectOf("tile6,1").y);
  }
}

TEST_F(kitDemoTest, ADragAcrossTheTilesDrawsALineFromTheTilePressedToTheTileReached) {
  EXPECT_FALSE(screen.shown("trace"));
  screen.drag("tile2,2", "tile5,5");
  EXPECT_EQ(screen.text("status"), "2,2 - 5,5 .");
  const Line& line = *screen.object("trace").get<Line>();
  EXPECT_TRUE(screen.shown("trace"));
  // The line joins the centres of the two tiles.
  EXPECT_EQ(line.from, rectOf("tile2,2").centre());
  EXPECT_EQ(line.to, rectOf("tile5,5").centre());
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(kitDemoTest, AThousandRowsScrollByWheelKeysAndDragAndTheirButtonsKnowTheirRow) {
  ASSERT_EQ(list().rows().size(), 1000u);
  EXPECT_EQ(screen.text("row1000"), "1000");
  EXPECT_TRUE(screen.shown("row1"));
  EXPECT_FALSE(screen.shown("row1000"));  // far below the view
  screen.wheel("listView", -2);
  // Two notches down, given as -2, raise the offset by two wheel steps.
  EXPECT_FLOAT_EQ(list().offset(), 2 * list().wheelStep);
  screen.press(Key::End);
  // The furthest offset puts the end of the content at the bottom of the view.
  EXPECT_FLOAT_EQ(list().offset(), list().contentHeight() - list().viewHeight());
  EXPECT_TRUE(screen.shown("row1000"));
  EXPECT_FALSE(screen.shown("row1"));
  // Tapped by path, because "pick" alone would fit any row. The leading "Scene/" is cut off, as
  // names are given relative to the scene.
  screen.tap(pick(1000).path().substr(std::string("Scene/").size()));
  EXPECT_EQ(screen.text("status"), "1000");
  // Back at offset 0, a drag of 150 upwards must give an offset of 150.
  screen.press(Key::Home);
  const Vec2 onRow3 = rectOf("row3").centre();
  screen.drag(onRow3, onRow3 - Vec2{0, 150});
  EXPECT_NEAR(list().offset(), 150, 0.01);
  EXPECT_EQ(screen.text("status"), "1000");  // the drag was no tap
}

}  // namespace
}  // namespace quillby
