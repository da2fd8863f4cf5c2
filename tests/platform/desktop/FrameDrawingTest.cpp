#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/engine/Text.hpp"
#include "support/ScreenFixture.hpp"
#include "support/ScreenWindow.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

// The real window path on SDL's dummy video driver: the fixture steps a screen, the window
// draws each frame only when its picture changed.
class FrameDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(loop_.opened); }

  bool frame() { return loop_.frame(); }

  // Steps until a frame is not drawn (the screen came to rest), at most `limit` frames.
  bool settle(int limit = 120) {
    for (int i = 0; i < limit; ++i)
      if (!frame()) return true;
    return false;
  }

  ScreenFixture screen_;
  ScreenWindow loop_{screen_};
  SdlFrontEnd& window_ = loop_.front;
};

TEST_F(FrameDrawingTest, AStillScreenIsNotDrawnAgainUntilCodeChangesIt) {
  screen_.load("login");
  EXPECT_TRUE(frame()) << "the first frame is drawn";
  ASSERT_TRUE(settle());
  const auto drawn = window_.framesDrawn();
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(frame());
  EXPECT_EQ(window_.framesDrawn(), drawn);

  // A change made from code, with no input, shows in the very next frame.
  screen_.object("nextPageButton").get<Text>()->setText("Onward");
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());

  // A screenshot between drawn frames still holds the picture.
  TempFolder folder;
  EXPECT_TRUE(window_.saveScreenshot(folder / "still.png"));
  EXPECT_GT(std::filesystem::file_size(folder / "still.png"), 10'000u) << "more than background";
}

TEST_F(FrameDrawingTest, ATimerChangesThePictureWithoutInput) {
  screen_.load("login");
  // The onboarding's fourth page dresses the figure anew every second from a repeating timer.
  for (int page = 1; page < 4; ++page) screen_.tap("nextPageButton");
  ASSERT_TRUE(settle());
  int drawn = 0;
  for (int i = 0; i < 130; ++i) drawn += frame() ? 1 : 0;
  EXPECT_GE(drawn, 2) << "two timer calls in just over two seconds";
  EXPECT_LT(drawn, 130) << "frames between the calls are still";
}

// Texture caches are emptied when they grow past their limit; a frame must never draw with a
// texture freed on the way (the renderer refuses such a command, and the window says so).
TEST_F(FrameDrawingTest, AFrameThatEmptiesTheTextCacheDrawsEveryCommand) {
  screen_.load("login");
  Text& label = *screen_.object("nextPageButton").get<Text>();
  for (int i = 0; i < 700; ++i) {
    label.setText("Page " + std::to_string(i));
    ASSERT_TRUE(frame()) << i;
  }
  EXPECT_TRUE(screen_.log().captured(LogLevel::Error).empty())
      << ::testing::PrintToString(screen_.log().captured(LogLevel::Error));
}

// A frame that changed is drawn only where it changed; the window must hold the same pixels as
// if it had been drawn whole.
TEST_F(FrameDrawingTest, DrawingOnlyTheChangedPartGivesTheWholePicture) {
  screen_.load("login");
  for (int page = 1; page < 4; ++page) screen_.tap("nextPageButton");
  ASSERT_TRUE(settle());
  TempFolder folder;
  bool drawn = false;
  for (int i = 0; i < 130 && !drawn; ++i) {
    screen_.frames(1);
    drawn = window_.draw(*screen_.engine().scene(), nullptr, screen_.engine().frameCount());
    if (!drawn) window_.present();
  }
  ASSERT_TRUE(drawn) << "the timer dressed the figure anew";
  ASSERT_TRUE(window_.saveScreenshot(folder / "changed-part.png"));
  window_.present();
  window_.redrawWhole();
  ASSERT_TRUE(window_.draw(*screen_.engine().scene(), nullptr, screen_.engine().frameCount()));
  ASSERT_TRUE(window_.saveScreenshot(folder / "whole.png"));
  const auto read = [](const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  EXPECT_TRUE(read(folder / "changed-part.png") == read(folder / "whole.png"));
}

// Two changes far apart are drawn each in its own area; the window must still hold the same
// pixels as if it had been drawn whole.
TEST_F(FrameDrawingTest, DrawingTwoChangesApartGivesTheWholePicture) {
  screen_.load("login");
  ASSERT_TRUE(settle());
  screen_.object("nextPageButton").get<Text>()->setText("Onward");
  screen_.object("decorSun").rect().offsetMin.x += 12;
  screen_.object("decorSun").rect().offsetMax.x += 12;
  TempFolder folder;
  ASSERT_TRUE(frame());
  ASSERT_TRUE(window_.saveScreenshot(folder / "changed-parts.png"));
  window_.redrawWhole();
  ASSERT_TRUE(window_.draw(*screen_.engine().scene(), nullptr, screen_.engine().frameCount()));
  ASSERT_TRUE(window_.saveScreenshot(folder / "whole.png"));
  window_.present();
  const auto read = [](const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  EXPECT_TRUE(read(folder / "changed-parts.png") == read(folder / "whole.png"));
  EXPECT_GT(window_.partialFrames(), 0u);
}

// A screen's textures stay cached while it is shown; once the next screen has drawn its first
// frame, what the screen before left behind is freed.
// A picture that turns repaints only the box around it turned, not the square it could sweep;
// the window must still hold the same pixels as if it had been drawn whole.
TEST_F(FrameDrawingTest, DrawingATurningPictureWhereItChangedGivesTheWholePicture) {
  screen_.addLayoutFolder(std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/scenes");
  screen_.load("turningPicture");
  ASSERT_TRUE(settle());
  const auto read = [](const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  TempFolder folder;
  for (const float degrees : {6.0f, -5.5f, 30.0f, 0.0f}) {
    screen_.object("turning").rect().rotation.z = degrees;
    screen_.frames(1);
    const auto partial = window_.partialFrames();
    ASSERT_TRUE(window_.draw(*screen_.engine().scene(), nullptr, screen_.engine().frameCount()));
    EXPECT_EQ(window_.partialFrames(), partial + 1) << degrees;
    ASSERT_TRUE(window_.saveScreenshot(folder / "changed-part.png"));
    window_.present();
    window_.redrawWhole();
    ASSERT_TRUE(window_.draw(*screen_.engine().scene(), nullptr, screen_.engine().frameCount()));
    ASSERT_TRUE(window_.saveScreenshot(folder / "whole.png"));
    window_.present();
    EXPECT_TRUE(read(folder / "changed-part.png") == read(folder / "whole.png")) << degrees;
  }
}

// An SVG keeps its aspect when it is rasterised, so a picture can come out a pixel narrower or
// shorter than its rect: copied stretched by that pixel, it would be scaled again at every frame.
TEST_F(FrameDrawingTest, APictureAPixelOffItsRectIsCopiedAtTheSizeItIsDrawn) {
  screen_.addLayoutFolder(std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/scenes");
  screen_.load("pictureSizes");
  ASSERT_TRUE(frame());
  int pictures = 0;
  for (const DrawCommand& command : window_.drawList().commands()) {
    if (command.texture == nullptr) continue;
    int width = 0, height = 0;
    SDL_QueryTexture(command.texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, command.target.width);
    EXPECT_EQ(height, command.target.height);
    ++pictures;
  }
  EXPECT_EQ(pictures, 1);
}

TEST_F(FrameDrawingTest, TheTexturesOfTheScreenBeforeAreFreedOnceTheNextOneIsDrawn) {
  screen_.load("login");
  for (int page = 1; page < 4; ++page) screen_.tap("nextPageButton");
  ASSERT_TRUE(settle());
  const std::size_t onboarding = window_.cachedTextures();
  screen_.load("choice");
  frame();
  frame();
  const std::size_t hub = window_.cachedTextures();
  ASSERT_GT(hub, 0u);
  screen_.load("login");
  frame();
  frame();
  // No more than a window that has only ever shown this screen holds.
  ScreenFixture fresh;
  ScreenWindow only(fresh);
  fresh.load("login");
  only.frame();
  only.frame();
  EXPECT_LE(window_.cachedTextures(), only.front.cachedTextures())
      << "the onboarding's " << onboarding << " and the hub's " << hub << " textures";
  EXPECT_TRUE(screen_.log().captured(LogLevel::Error).empty());
}

}  // namespace
}  // namespace quillby
