#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/desktop/SdlFrontEnd.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/ScrollView.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

struct Pixel {
  int r, g, b;
};

// The kit's page drawn by the real renderer into the headless window, read back from a picture.
class SdlKitDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.open(WindowMode::Headless, 1280, 800));
    screen.load("kitDemo");
  }
  void TearDown() override {
    if (picture) SDL_FreeSurface(picture);
  }
  // `focused` is drawn with its caret shown (the caret blinks with the frame number).
  void draw(const InputField* focused = nullptr) {
    screen.frames(1);
    window.draw(*screen.engine().scene(), focused, focused ? 0 : screen.engine().frameCount());
    const auto file = folder / "frame.png";
    ASSERT_TRUE(window.saveScreenshot(file));
    if (picture) SDL_FreeSurface(picture);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  // The window is the reference canvas's size, so canvas units are pixels.
  Pixel at(Vec2 point) const {
    const auto* row =
        static_cast<const Uint8*>(picture->pixels) + static_cast<int>(point.y) * picture->pitch;
    const Uint8* pixel = row + static_cast<int>(point.x) * 4;
    return {pixel[0], pixel[1], pixel[2]};
  }
  Rect rectOf(const GameObject& object) { return screen.engine().scene()->rectOf(object); }

  ScreenFixture screen;
  SdlFrontEnd window{screen.log(), std::filesystem::path(QUILLBY_SOURCE_DIR) / "assets"};
  TempFolder folder;
  SDL_Surface* picture = nullptr;
};

bool isTeal(Pixel pixel) {
  return pixel.r < 90 && pixel.g > 160 && pixel.b > 140;
}

TEST_F(SdlKitDrawingTest, ARowScrolledOutOfTheViewIsNotDrawnAroundIt) {
  GameObject& pick = *screen.object("row1").findChild("pick");
  draw();
  const Rect button = rectOf(pick);
  const Vec2 onButton{button.x + 12, button.centre().y};
  ASSERT_TRUE(isTeal(at(onButton)));
  const float viewTop = rectOf(screen.object("listView")).y;
  // Scrolled so that the button stands above the view, over the screen's background.
  screen.object("listView").get<ScrollView>()->scrollTo(button.centre().y - viewTop + 20);
  draw();
  const Vec2 movedUp{onButton.x, rectOf(pick).centre().y};
  ASSERT_LT(movedUp.y, viewTop);
  EXPECT_FALSE(isTeal(at(movedUp)));
  EXPECT_TRUE(
      isTeal(at({onButton.x, rectOf(*screen.object("row2").findChild("pick")).centre().y})));
}

TEST_F(SdlKitDrawingTest, ALineRunsFromItsStartColourToItsEndColourOverTheTiles) {
  screen.drag("tile2,2", "tile5,5");
  draw();
  const Rect first = rectOf(screen.object("tile2,2"));
  const Rect last = rectOf(screen.object("tile5,5"));
  // Beside each end's letter, on the line, over the tile's white.
  const Vec2 nearStart = first.centre() + Vec2{first.width * 0.3f, first.width * 0.3f};
  const Vec2 nearEnd = last.centre() - Vec2{last.width * 0.3f, last.width * 0.3f};
  const Pixel start = at(nearStart), end = at(nearEnd);
  // Coral over white, then sun over white: red stays, green rises towards the end.
  EXPECT_GT(start.r, 230);
  EXPECT_LT(start.g, 190);
  EXPECT_GT(end.g, start.g + 30);
  // Off the line the tile stays white.
  const Pixel off = at(first.centre() + Vec2{first.width * 0.35f, -first.width * 0.35f});
  EXPECT_GT(off.g, 240);
}

// An empty centred field shows its placeholder; the caret stands before it, not through it.
TEST_F(SdlKitDrawingTest, TheCaretOfAnEmptyFieldStandsBeforeItsPlaceholder) {
  screen.addLayoutFolder(std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/scenes");
  screen.load("field");
  const Rect field = rectOf(screen.object("answer"));
  draw(screen.object("answer").get<InputField>());
  std::vector<int> caretColumns;
  for (int x = static_cast<int>(field.x); x < static_cast<int>(field.x + field.width); ++x) {
    const Pixel pixel = at({static_cast<float>(x), field.centre().y});
    if (pixel.r == 0x3C && pixel.g == 0x46 && pixel.b == 0x6E) caretColumns.push_back(x);
  }
  ASSERT_FALSE(caretColumns.empty()) << "no caret drawn";
  // "Type a letter" at the field's size spans well over 100 units around the centre.
  EXPECT_LT(caretColumns.back(), field.centre().x - 60);
}

}  // namespace
}  // namespace quillby
