#include "platform/desktop/ShapeCache.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/desktop/DrawListPainter.hpp"
#include "platform/desktop/SvgRaster.hpp"
#include "platform/engine/Log.hpp"
#include "support/SoftwareCanvas.hpp"

namespace quillby {
namespace {

// A picture in the window's own pixel format, drawn by SDL's software renderer as the app draws on
// a virtual display.
class Canvas {
 public:
  Canvas(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    SDL_SetRenderDrawColor(renderer_, 250, 246, 238, 255);
    SDL_RenderClear(renderer_);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() { return renderer_; }
  SDL_Surface* surface() { return surface_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

ShapeKey shape(int width, int height, float radius, float border, int shadow, std::uint32_t fill) {
  ShapeKey key;
  key.width = width;
  key.height = height;
  key.radiusTenths = static_cast<int>(radius * 10);
  key.borderTenths = static_cast<int>(border * 10);
  key.fill = fill;
  key.borderColour = 0x3C466EFF;
  key.shadow = shadow;
  key.shadowColour = shadow > 0 ? 0x0000002E : 0;
  return key;
}

// A panel's shape is drawn in pieces from a small texture; on screen it must show the pixels the
// shape rasterised whole shows, whatever its corners, border, shadow and transparency, and also
// where only a part of the window is drawn again.
TEST(ShapeCache, AShapeDrawnInPiecesShowsThePixelsOfTheWholeShape) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const ShapeKey cases[] = {
      shape(900, 560, 24, 0, 6, 0xFFFFFFFF),     // a card with a shadow
      shape(520, 74, 37, 0, 4, 0x5B8DEFFF),      // a pill button, shortened across only
      shape(640, 420, 18.4f, 3, 0, 0xFFF4D6C0),  // a translucent panel with a border
      shape(84, 600, 12, 2.5f, 3, 0x80C080FF),   // tall and narrow
      shape(500, 300, 0, 6, 0, 0x00000000),      // a square ring: border only, no corners
      shape(60, 40, 8, 1, 2, 0xFFFFFFFF),        // small: drawn whole
      shape(280, 280, 140, 0, 0, 0xFFD34AFF),    // a round sun: opaque inside its arcs
      shape(620, 360, 120, 2, 0, 0x6CC070FF),    // a hill: big corners and a border
  };
  Log log;
  for (const ShapeKey& key : cases) {
    const int width = key.width, height = key.height + key.shadow;
    Canvas pieces(width + 20, height + 20), whole(width + 20, height + 20);
    ShapeCache cache(pieces.renderer(), log);
    ASSERT_FALSE(cache.commands(key, 0, 0).empty()) << "the shape cannot be made";
    // The cache keeps a drawn shape's commands: drawn elsewhere first, then freed and made again,
    // they must still be the shape's, moved to where it is drawn now.
    cache.commands(key, 3, 7);
    cache.keepOnly({});
    cache.commands(key, 3, 7);
    // Drawn whole, then again in two areas, as a window draws only the part that changed.
    DrawList list;
    list.begin(width + 20, height + 20, 0xFAF6EEFF);
    for (DrawCommand& command : cache.commands(key, 10, 10)) list.add(command);
    ASSERT_EQ(paint(pieces.renderer(), list, PixelRect{0, 0, width + 20, height + 20}), 0);
    ASSERT_EQ(paint(pieces.renderer(), list,
                    {PixelRect{7, 13, width / 3, height / 2 + 1},
                     PixelRect{width / 2 + 3, height / 3, width / 2, height / 3}}),
              0);
    SDL_Surface* rasterised = rasteriseSvg(shapeSvg(key), width, height);
    ASSERT_NE(rasterised, nullptr);
    SDL_Texture* wholeTexture = SDL_CreateTextureFromSurface(whole.renderer(), rasterised);
    const SDL_Rect to{10, 10, width, height};
    SDL_RenderCopy(whole.renderer(), wholeTexture, nullptr, &to);
    SDL_DestroyTexture(wholeTexture);
    SDL_FreeSurface(rasterised);
    EXPECT_LE(largestDifference(pieces.surface(), whole.surface()), 1)
        << key.width << " x " << key.height;
  }
}

// The pieces tile the shape exactly, and a big panel's texture is small.
TEST(ShapeCache, PiecesCoverTheShapeOnceFromASmallTexture) {
  const ShapeKey card = shape(1100, 640, 24, 2, 6, 0xFFFFFFFF);
  const ShapeKey cached = cachedShapeOf(card);
  EXPECT_LT(cached.width * (cached.height + cached.shadow), 100 * 100);
  long covered = 0;
  for (const ShapePiece& piece : piecesOf(card)) {
    covered += static_cast<long>(piece.target.width) * piece.target.height;
    EXPECT_LE(piece.source.x + piece.source.width, cached.width);
    EXPECT_LE(piece.source.y + piece.source.height, cached.height + cached.shadow);
    EXPECT_TRUE(piece.source.width == piece.target.width || piece.source.width == 1);
    EXPECT_TRUE(piece.source.height == piece.target.height || piece.source.height == 1);
  }
  EXPECT_EQ(covered, 1100L * 646);
  EXPECT_EQ(piecesOf(card).size(), 9u);
  EXPECT_EQ(cachedShapeOf(cached), cached) << "a shape cached short is its own cached shape";
  EXPECT_EQ(piecesOf(shape(20, 16, 8, 1, 2, 0xFFFFFFFF)).size(), 1u);
}

// Over budget, a trim frees the textures not drawn since the trim before and keeps those drawn;
// under budget it frees nothing, however long a texture has gone undrawn.
TEST(ShapeCache, ATrimOverBudgetFreesOnlyWhatWasNotDrawnSinceTheLast) {
  Canvas canvas(16, 16);
  Log log;
  ShapeCache cache(canvas.renderer(), log);
  // Round shapes are never shortened: each is about 8 MiB with its kept pixels.
  const ShapeKey first = shape(1000, 1000, 500, 0, 0, 0xFF0000FF);
  const ShapeKey second = shape(1000, 1000, 500, 0, 0, 0x00FF00FF);
  ASSERT_FALSE(cache.commands(first, 0, 0).empty());
  ASSERT_FALSE(cache.commands(second, 0, 0).empty());
  EXPECT_FALSE(cache.trim()) << "both were drawn since the cache began";
  cache.commands(second, 0, 0);
  EXPECT_TRUE(cache.trim());
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_FALSE(cache.trim()) << "under budget";
  EXPECT_FALSE(cache.trim());
  EXPECT_EQ(cache.size(), 1u);
  cache.commands(first, 0, 0);
  EXPECT_TRUE(cache.trim()) << "the second was drawn before the last trim, not since";
  EXPECT_EQ(cache.size(), 1u);
}

}  // namespace
}  // namespace quillby
