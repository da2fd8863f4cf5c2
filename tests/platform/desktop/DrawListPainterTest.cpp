#include "platform/desktop/DrawListPainter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/DrawList.hpp"

namespace quillby {
namespace {

// The painter on SDL's software renderer drawing into a surface of the window's format, read
// back pixel by pixel.
class DrawListPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    list_.begin(40, 40, 0x000000FF);
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  void fill(PixelRect target, std::uint32_t colour) {
    DrawCommand command;
    command.target = target;
    command.colour = colour;
    list_.add(command);
  }
  void triangle(std::uint32_t colour) {
    DrawCommand command;
    command.target = {0, 0, 40, 40};
    command.vertices = {{0, 0, colour}, {40, 0, colour}, {0, 40, colour}};
    command.indices = {0, 1, 2};
    list_.add(command);
  }
  std::uint32_t at(int x, int y) const {
    SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  DrawList list_;
};

// Opaque fills replace what lies under them; whatever is translucent and comes after them still
// mixes with it.
TEST_F(DrawListPainterTest, TranslucentCommandsAfterAnOpaqueFillStillBlend) {
  fill({0, 0, 40, 40}, 0xFF0000FF);
  triangle(0x00FF0080);
  fill({0, 0, 20, 40}, 0x0000FF80);
  ASSERT_EQ(paint(renderer_, list_, PixelRect{0, 0, 40, 40}), 0);
  EXPECT_EQ(at(30, 30), 0xFF0000u) << "the opaque fill, untouched";
  const std::uint32_t mixed = at(15, 35);
  EXPECT_GT(mixed >> 16, 0x60u) << "red still under the translucent blue";
  EXPECT_GT(mixed & 0xFF, 0x60u) << "blue over it";
  const std::uint32_t underTriangle = at(25, 5);
  EXPECT_GT(underTriangle >> 16, 0x60u) << "red under the translucent triangle";
  EXPECT_GT((underTriangle >> 8) & 0xFF, 0x60u) << "green over it";
}

// A translucent fill painted first leaves the renderer blending for the opaque one after it,
// which must still cover it whole.
TEST_F(DrawListPainterTest, AnOpaqueFillCoversATranslucentOneBeforeIt) {
  fill({0, 0, 40, 40}, 0x00FF0080);
  fill({10, 10, 20, 20}, 0x336699FF);
  ASSERT_EQ(paint(renderer_, list_, PixelRect{0, 0, 40, 40}), 0);
  EXPECT_EQ(at(20, 20), 0x336699u);
  EXPECT_EQ(at(2, 2) & 0xFF00FF, 0u) << "the background under translucent green";
  EXPECT_GT((at(2, 2) >> 8) & 0xFF, 0x60u);
}

// Within an area, painting starts at the last command whose opaque part covers all of it: what
// lies under it there is not drawn at all. A texture of another renderer, which this one refuses,
// tells whether a command under the cover was drawn.
TEST_F(DrawListPainterTest, AnAreaIsPaintedFromTheLastCommandCoveringItWhole) {
  SDL_Surface* otherSurface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* other = SDL_CreateSoftwareRenderer(otherSurface);
  SDL_Texture* foreign =
      SDL_CreateTexture(other, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
  ASSERT_NE(foreign, nullptr);
  DrawCommand under;
  under.texture = foreign;
  under.target = {0, 0, 40, 40};
  list_.add(under);
  DrawCommand cover;
  cover.target = {0, 0, 30, 40};
  cover.colour = 0x336699FF;
  cover.opaque = cover.target;
  list_.add(cover);
  fill({5, 5, 4, 4}, 0xFF000080);
  struct Case {
    PixelRect area;
    int refused;
  };
  for (const auto& [area, refused] : {Case{{0, 0, 30, 40}, 0}, Case{{20, 0, 20, 40}, 1}}) {
    SCOPED_TRACE(std::to_string(area.x) + "," + std::to_string(area.width));
    EXPECT_EQ(paint(renderer_, list_, area), refused);
    EXPECT_EQ(at(25, 20), 0x336699u);
  }
  EXPECT_GT(at(6, 6) >> 16, 0x90u) << "what comes after the cover is drawn over it";
  SDL_DestroyTexture(foreign);
  SDL_DestroyRenderer(other);
  SDL_FreeSurface(otherSurface);
}

}  // namespace
}  // namespace quillby
