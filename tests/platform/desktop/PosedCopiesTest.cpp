#include "platform/desktop/PosedCopies.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/DrawList.hpp"
#include "platform/desktop/DrawListPainter.hpp"
#include "support/SoftwareCanvas.hpp"

namespace quillby {
namespace {

constexpr int kSize = kCanvasSize;

// The canvas with the copies of its poses.
struct Canvas : SoftwareCanvas {
  ~Canvas() { posed.reset(); }
  std::unique_ptr<PosedCopies> posed;
};

// A figure's part, its source a rect of the texture: drawn at 30 x 21 it is also stretched.
DrawCommand turnedBy(float angle, int flip, std::uint32_t colour = 0xFFFFFFFF) {
  DrawCommand command;
  command.posed = true;
  command.target = {18, 20, 30, 21};
  command.source = {1, 0, 22, 17};
  command.angle = angle;
  command.flip = flip;
  command.colour = colour;
  return command;
}

DrawCommand squashed() {
  DrawCommand command = turnedBy(0, 0);
  command.target = {20, 20, 22, 18};
  return command;
}

// Drawn from the copy of its pose, a part gives the very pixels the renderer's own turn gives:
// tinted, mirrored, about its pivot or its centre, whole or in two areas. A plain stretch is the
// renderer's too, made once through another of its paths, which rounds a channel up to 3 levels
// apart; the copy then draws the same in two areas as whole.
TEST(PosedCopies, ACopyDrawsThePixelsOfThePoseItself) {
  struct Case {
    const char* name;
    DrawCommand command;
    int tolerance;
  };
  DrawCommand pivoted = turnedBy(-6, 0);
  pivoted.pivoted = true;
  pivoted.pivotX = 15, pivoted.pivotY = 21;
  const Case cases[] = {{"a sway", turnedBy(5.0625f, 0), 0},
                        {"about the pivot", pivoted, 0},
                        {"a steep turn", turnedBy(-47.5f, 0), 0},
                        {"mirrored only", turnedBy(0, 1), 0},
                        {"turned and flipped, tinted", turnedBy(12, 2, 0x80FF40C0), 0},
                        {"squashed by a pixel", squashed(), 3}};
  const PixelRect whole{0, 0, kSize, kSize};
  const std::vector<PixelRect> halves = {{0, 0, kSize, 30}, {0, 30, kSize, 34}};
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    Canvas direct, copied, copiedInHalves;
    copied.posed = std::make_unique<PosedCopies>(copied.renderer);
    copiedInHalves.posed = std::make_unique<PosedCopies>(copiedInHalves.renderer);
    ASSERT_EQ(paint(direct.renderer, direct.frame(item.command), whole), 0);
    ASSERT_EQ(paint(copied.renderer, copied.frame(item.command), whole, copied.posed.get()), 0);
    ASSERT_EQ(paint(copiedInHalves.renderer, copiedInHalves.frame(item.command), halves,
                    copiedInHalves.posed.get()),
              0);
    EXPECT_EQ(copied.posed->made(), 1u);
    EXPECT_LE(largestDifference(direct.picture(), copied.picture()), item.tolerance);
    EXPECT_EQ(largestDifference(copied.picture(), copiedInHalves.picture()), 0);
    if (item.tolerance == 0) {
      ASSERT_EQ(paint(direct.renderer, direct.frame(item.command), halves), 0);
      EXPECT_EQ(largestDifference(direct.picture(), copiedInHalves.picture()), 0);
    }
  }
}

// A pose is made once for all the places it is drawn, and only while it fits the copies' bytes;
// what is not a figure's part, or is drawn at its own size, is drawn as it is.
TEST(PosedCopies, APoseIsMadeOnceWhereverItIsDrawnAndNotPastTheLimit) {
  Canvas direct, copied, limited;
  copied.posed = std::make_unique<PosedCopies>(copied.renderer);
  limited.posed = std::make_unique<PosedCopies>(limited.renderer, 1000);
  const PixelRect whole{0, 0, kSize, kSize};
  for (const int shift : {0, 7, -5}) {
    SCOPED_TRACE("moved by " + std::to_string(shift));
    DrawCommand command = turnedBy(3.74f, 0);
    command.target.x += shift;
    command.target.y -= shift;
    paint(direct.renderer, direct.frame(command), whole);
    paint(copied.renderer, copied.frame(command), whole, copied.posed.get());
    paint(limited.renderer, limited.frame(command), whole, limited.posed.get());
    EXPECT_EQ(largestDifference(direct.picture(), copied.picture()), 0);
    EXPECT_EQ(largestDifference(direct.picture(), limited.picture()), 0);
  }
  EXPECT_EQ(copied.posed->made(), 1u);
  EXPECT_GT(copied.posed->bytes(), 1000u);
  EXPECT_EQ(limited.posed->size(), 0u) << "one copy is more than 1000 bytes";

  DrawCommand notAPart = turnedBy(3.74f, 0);
  notAPart.posed = false;
  DrawCommand atItsOwnSize = turnedBy(0, 0);
  atItsOwnSize.target.width = atItsOwnSize.source.width;
  atItsOwnSize.target.height = atItsOwnSize.source.height;
  for (const DrawCommand& command : {notAPart, atItsOwnSize})
    paint(copied.renderer, copied.frame(command), whole, copied.posed.get());
  EXPECT_EQ(copied.posed->made(), 1u);
}

// Past the limit, a new pose takes the room of those not drawn for a second (a reaction just
// ended), never of those on screen; copies not drawn for 5 s are freed.
TEST(PosedCopies, ANewPoseTakesTheRoomOfThoseNotDrawnLately) {
  Canvas canvas;
  std::uint64_t now = 10'000;
  canvas.posed =
      std::make_unique<PosedCopies>(canvas.renderer, 2 * 38 * 28 * 4, [&] { return now; });
  PosedCopies& copies = *canvas.posed;
  const PixelRect whole{0, 0, kSize, kSize};
  const auto draw = [&](float angle) {
    paint(canvas.renderer, canvas.frame(turnedBy(angle, 0)), whole, &copies);
  };
  draw(2);
  draw(3);
  ASSERT_EQ(copies.size(), 2u);
  now += 500;
  draw(4);
  EXPECT_EQ(copies.made(), 2u) << "both copies were drawn in the last second";
  now += 1'000;
  draw(4);
  EXPECT_EQ(copies.made(), 3u);
  EXPECT_EQ(copies.size(), 1u) << "the two poses of a second ago made room for it";
  EXPECT_LE(copies.bytes(), 2u * 38 * 28 * 4);
  now += 4'000;
  copies.prepare({});
  EXPECT_EQ(copies.size(), 1u);
  now += 1'001;
  copies.prepare({});
  EXPECT_EQ(copies.size(), 0u);
}

// A freed texture's address may come back with other pixels: its copies go with it.
TEST(PosedCopies, CopiesOfAForgottenTextureAreFreed) {
  Canvas canvas;
  canvas.posed = std::make_unique<PosedCopies>(canvas.renderer);
  const PixelRect whole{0, 0, kSize, kSize};
  paint(canvas.renderer, canvas.frame(turnedBy(4, 0)), whole, canvas.posed.get());
  paint(canvas.renderer, canvas.frame(turnedBy(-4, 0)), whole, canvas.posed.get());
  ASSERT_EQ(canvas.posed->size(), 2u);
  canvas.posed->keepOnly({canvas.texture});
  EXPECT_EQ(canvas.posed->size(), 2u);
  canvas.posed->forget(canvas.texture);
  EXPECT_EQ(canvas.posed->size(), 0u);
  EXPECT_EQ(canvas.posed->bytes(), 0u);
  paint(canvas.renderer, canvas.frame(turnedBy(4, 0)), whole, canvas.posed.get());
  canvas.posed->keepOnly({});
  EXPECT_EQ(canvas.posed->size(), 0u);
}

}  // namespace
}  // namespace quillby
