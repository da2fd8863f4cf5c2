/*
 * Checks how a draw list decides what has to be painted again, without any window or renderer. A
 * frame is built by begin() and a run of add() calls, then compared with the frame last passed to
 * markShown(); changed(), changedArea() and changedAreas() report the difference. Building alone
 * does not alter the shown frame, so a test can compare several frames with the same one. The
 * later tests check visibleIn(), which leaves out commands that an opaque one hides or that lie
 * outside the given areas, and the clips that narrow both.
 */
#include "platform/desktop/DrawList.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

// Textures are only compared by address here: any distinct addresses do.
SDL_Texture* fakeTexture(int which) {
  // Static, so the addresses stay the same between calls and two pictures with the same number
  // compare equal. There are four of them: "which" must be 0 to 3. Nothing here may read through
  // the pointer.
  static char textures[4];
  return reinterpret_cast<SDL_Texture*>(&textures[which]);
}

// Leaves the opaque part at its default: a picture made here is not declared to hide what lies
// under it.
DrawCommand picture(int which, PixelRect target) {
  DrawCommand command;
  command.texture = fakeTexture(which);
  command.target = target;
  return command;
}

// A command without a texture is a plain fill. Its whole target is declared opaque, which lets it
// hide earlier commands.
DrawCommand opaqueFill(PixelRect target) {
  DrawCommand command;
  command.target = target;
  command.colour = 0xFF0000FF;
  command.opaque = target;
  return command;
}

// The window of the lists built here, 100 pixels square.
const PixelRect kWindow{0, 0, 100, 100};

// Starts a new frame and does not mark it shown; the caller does that when the frame is to become
// the one later frames are compared with.
void build(DrawList& list, const std::vector<DrawCommand>& commands, int width = 100) {
  list.begin(width, 100, 0xFFFFFFFF);
  for (const auto& command : commands) list.add(command);
}

TEST(DrawListTest, AFrameIsDrawnOnlyWhenItsPictureDiffersFromTheOneShown) {
  const std::vector<DrawCommand> still{opaqueFill({0, 0, 50, 50}), picture(0, {10, 10, 20, 20})};
  DrawList list;
  build(list, still);
  EXPECT_TRUE(list.changed()) << "nothing is shown yet";
  list.markShown();
  build(list, still);
  EXPECT_FALSE(list.changed()) << "the same picture again";

  struct Case {
    const char* what;
    std::vector<DrawCommand> commands;
    int width;
  };
  DrawCommand tinted = picture(0, {10, 10, 20, 20});
  tinted.colour = 0xE0E0E0FF;
  DrawCommand turned = picture(0, {10, 10, 20, 20});
  turned.angle = 5;
  const Case changes[] = {
      {"moved", {still[0], picture(0, {11, 10, 20, 20})}, 100},
      {"another texture", {still[0], picture(1, {10, 10, 20, 20})}, 100},
      {"tinted", {still[0], tinted}, 100},
      {"turned", {still[0], turned}, 100},
      {"one more", {still[0], still[1], picture(2, {60, 60, 5, 5})}, 100},
      {"one less", {still[0]}, 100},
      {"the window resized", still, 120},
  };
  // No markShown() in this loop: every case is compared with "still", and building "still" again
  // must then find no change, which shows that an undrawn frame leaves no trace.
  for (const Case& change : changes) {
    build(list, change.commands, change.width);
    EXPECT_TRUE(list.changed()) << change.what;
    build(list, still);
    EXPECT_FALSE(list.changed()) << "back to the shown picture after " << change.what;
  }

  list.invalidate();
  build(list, still);
  EXPECT_TRUE(list.changed()) << "the window lost the picture it showed";

  // Shown, the list is still the frame's list until the next one begins, and is then the one
  // the next is compared with.
  list.markShown();
  EXPECT_FALSE(list.changed());
  EXPECT_EQ(list.commands(), still);
  build(list, changes[0].commands);
  EXPECT_TRUE(list.changed());
  list.markShown();
  build(list, changes[0].commands);
  EXPECT_FALSE(list.changed()) << "the moved picture, shown";
  build(list, still);
  // The picture spans 10 to 30 in one frame and 11 to 31 in the other, so together they span 10 to
  // 31, 21 pixels wide.
  EXPECT_EQ(list.changedArea(), (PixelRect{10, 10, 21, 20})) << "back from the moved picture";
  list.invalidate();
  EXPECT_TRUE(list.changed()) << "invalidated while built";
}

TEST(DrawListTest, TheChangedAreaHoldsWhatMovedFromWhereItWasToWhereItIs) {
  const DrawCommand card = opaqueFill({0, 0, 100, 100});
  const DrawCommand label = picture(0, {60, 60, 20, 10});
  const std::vector<DrawCommand> shown{card, picture(1, {10, 10, 20, 20}), label};
  // Turned a quarter about its corner at 10,10, the square reaches past the window's left edge, so
  // the area starts at 0. The expected 32 by 32 is more than the two positions need: a turned
  // command's area is a generous bound, not an exact outline.
  DrawCommand turned = picture(1, {10, 10, 20, 20});
  turned.angle = 90;
  turned.pivoted = true;  // about its top-left corner: it swings to the left (or up)
  struct Case {
    const char* what;
    std::vector<DrawCommand> now;
    PixelRect area;
  };
  // Moving from 10 to 15 covers 10 to 35, hence a width of 25. In "one removed" the label takes an
  // earlier place in the list but is the same command, so it adds nothing to the area.
  const Case cases[] = {
      {"nothing", shown, {}},
      {"moved right", {card, picture(1, {15, 10, 20, 20}), label}, {10, 10, 25, 20}},
      {"a caret added", {card, shown[1], label, opaqueFill({5, 90, 2, 8})}, {5, 90, 2, 8}},
      {"one removed", {card, label}, {10, 10, 20, 20}},
      {"turned", {card, turned, label}, {0, 0, 32, 32}},
  };
  DrawList list;
  // The shown frame is built and marked again for each case, so no case is compared with the one
  // before it.
  for (const Case& c : cases) {
    build(list, shown);
    list.markShown();
    build(list, c.now);
    EXPECT_EQ(list.changedArea(), c.area) << c.what;
  }
  list.invalidate();
  EXPECT_EQ(list.changedArea(), (PixelRect{0, 0, 100, 100})) << "unknown: the whole window";
}

// Things that move apart from each other are drawn again each in its own area: what lies between
// them in the list, and did not change, is not drawn again.
TEST(DrawListTest, ThingsThatChangeApartAreDrawnAgainInTheirOwnAreas) {
  // The sky lies under everything and does not change, so it must not stretch the areas to the
  // whole window.
  const DrawCommand sky = picture(3, {0, 0, 200, 100});
  const DrawCommand card = opaqueFill({80, 40, 40, 20});
  const DrawCommand left = picture(0, {10, 10, 10, 10});
  const DrawCommand right = picture(1, {180, 70, 10, 10});
  const std::vector<DrawCommand> shown{sky, left, card, right};
  // Takes the command by value, so the shown original stays as it was; a negative "dy" moves it
  // up.
  const auto moved = [](DrawCommand command, int dy) {
    command.target.y += dy;
    return command;
  };
  struct Case {
    const char* what;
    std::vector<DrawCommand> now;
    std::vector<PixelRect> areas;
  };
  // Each area joins the old and the new place: rising by 2 turns 10 to 20 into 8 to 20, 12 pixels
  // high. Falling by 5, the old 10 to 20 and the new 15 to 25 overlap and become one area 15 high.
  // With one removed, the card is matched although its index changed.
  const Case cases[] = {
      {"both rose",
       {sky, moved(left, -2), card, moved(right, -2)},
       {{10, 8, 10, 12}, {180, 68, 10, 12}}},
      {"one added between", {sky, left, card, picture(2, {40, 80, 5, 5}), right}, {{40, 80, 5, 5}}},
      {"one removed, one rose",
       {sky, card, moved(right, -3)},
       {{10, 10, 10, 10}, {180, 67, 10, 13}}},
      {"two that overlap join", {sky, moved(left, 5), card, right}, {{10, 10, 10, 15}}},
  };
  DrawList list;
  for (const Case& c : cases) {
    build(list, shown, 200);
    list.markShown();
    build(list, c.now, 200);
    EXPECT_EQ(list.changedAreas(), c.areas) << c.what;
  }
}

TEST(DrawListTest, LeavesOutWhatIsOffScreenClearOrHiddenUnderAnOpaqueCommand) {
  DrawCommand translucent = opaqueFill({0, 0, 100, 100});
  translucent.opaque = {};
  translucent.colour = 0xFF000080;
  // An invisible area that takes presses fills its rect with a clear colour: nothing to paint.
  DrawCommand clear = translucent;
  clear.colour = 0xFFFFFF00;
  // Upright it would end at 50, just where the opaque square ends, and be hidden; the turn pushes
  // a corner past that edge. The next one is turned as well, but lies deep enough inside to stay
  // covered.
  DrawCommand turned = picture(2, {40, 40, 10, 10});
  turned.angle = 30;
  DrawCommand turnedInside = picture(3, {20, 20, 10, 10});
  turnedInside.angle = 30;
  DrawList list;
  build(list, {picture(0, {120, 10, 10, 10}), picture(1, {-30, 0, 20, 20}),
               picture(0, {20, 20, 10, 10}), turned, turnedInside, opaqueFill({10, 10, 40, 40}),
               picture(1, {45, 45, 10, 10}), clear, translucent});
  EXPECT_EQ(list.commands().size(), 6u)
      << "the two off-screen pictures and the clear fill are left out";
  const auto visible = list.visibleIn({kWindow});
  ASSERT_EQ(visible.size(), 4u) << "the pictures under the opaque square are not drawn";
  EXPECT_EQ(visible[0]->texture, fakeTexture(2)) << "turned, it sweeps out of the square: kept";
  // A command without a texture is a fill: this is the opaque square itself.
  EXPECT_TRUE(visible[1]->texture == nullptr);
  EXPECT_EQ(visible[2]->target, (PixelRect{45, 45, 10, 10})) << "only partly covered: kept";
  EXPECT_TRUE(visible[3]->opaque.empty()) << "a translucent cover hides nothing";

  // In two areas: what reaches into neither is left out, and the square still hides what is
  // under it.
  const auto inAreas = list.visibleIn({{50, 50, 10, 10}, {45, 30, 4, 4}});
  ASSERT_EQ(inAreas.size(), 4u);
  EXPECT_EQ(inAreas[0]->texture, fakeTexture(2));
  EXPECT_TRUE(inAreas[1]->texture == nullptr);
  EXPECT_EQ(inAreas[2]->target, (PixelRect{45, 45, 10, 10}));
  EXPECT_TRUE(inAreas[3]->opaque.empty());
  // The two that remain are the square and the translucent cover; the two pictures are what is
  // hidden here.
  EXPECT_EQ(list.visibleIn({{22, 22, 4, 4}}).size(), 2u) << "the two pictures under the square";
  EXPECT_EQ(list.visibleIn({{95, 95, 5, 5}}).size(), 1u) << "only the translucent cover reaches";
}

TEST(DrawListTest, AClipBoundsWhatIsDrawnAndWhatCounts) {
  DrawList list;
  list.begin(100, 100, 0xFFFFFFFF);
  // Lets through only the rows from 50 to 100.
  list.pushClip({0, 50, 100, 50});
  list.add(picture(0, {10, 10, 20, 20}));  // above the clip: left out
  list.add(picture(1, {10, 40, 20, 20}));
  // A nested clip narrows the outer one and does not replace it: columns 0 to 50 and rows 50 to
  // 100 remain, as the fill's clip shows below.
  list.pushClip({0, 0, 50, 100});  // inside the one before
  list.add(opaqueFill({0, 0, 100, 100}));
  list.popClip();
  list.popClip();
  list.add(picture(2, {10, 10, 20, 20}));
  ASSERT_EQ(list.commands().size(), 3u);
  // The picture spans rows 40 to 60, of which the clip leaves 50 to 60.
  EXPECT_EQ(bounds(list.commands()[0]), (PixelRect{10, 50, 20, 10}));
  EXPECT_EQ(list.commands()[1].clip, (PixelRect{0, 50, 50, 50}));
  EXPECT_FALSE(list.commands()[2].clipped);
  // The clipped fill hides the clipped picture, not the one drawn after outside any clip.
  const auto visible = list.visibleIn({kWindow});
  // Cut to its clip, the fill still covers the 10 visible rows of the picture before it, so the
  // fill and the last picture remain.
  ASSERT_EQ(visible.size(), 2u);
  EXPECT_EQ(visible[1]->texture, fakeTexture(2));
}

}  // namespace
}  // namespace quillby
