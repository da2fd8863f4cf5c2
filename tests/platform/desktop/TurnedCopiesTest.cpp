/*
 * Paints one frame twice through `paint`, once letting the renderer turn the texture and once
 * handing over a `TurnedCopies`, and demands equal pixels. A canvas has its own surface, renderer
 * and texture, so its `TurnedCopies` must be built on that same renderer. The counters `made`,
 * `size` and `bytes` then show whether a copy was reused, refused for its size or freed with its
 * texture.
 */
#include "platform/desktop/TurnedCopies.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/DrawList.hpp"
#include "platform/desktop/DrawListPainter.hpp"

namespace quillby {
namespace {

constexpr int kSize = 64;

// A software renderer on a window-format surface, with a texture of soft-edged, partly clear
// pixels to turn: what the renderer does with their coverage is what must come out the same.
struct Canvas {
  // `turned` stays null here, so a test that wants copies sets it afterwards on this canvas's
  // renderer.
  Canvas() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    constexpr int width = 24, height = 17;
    std::vector<std::uint32_t> pixels(width * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // The three left columns are fully clear, then alpha climbs to the right and downwards: 76
        // at x 3, y 0, and held at 255 from x 18 on, where 40 + 18 * 12 is already 256.
        const std::uint32_t alpha = x < 3 ? 0 : std::min(255, 40 + x * 12 + y * 3);
        // RGBA8888 keeps red in the highest byte and alpha in the lowest. Red reaches 230 and
        // green falls no lower than 31, so both fit a byte, while x * y can reach 368 and needs
        // the mask.
        pixels[y * width + x] = (static_cast<std::uint32_t>(x * 10) << 24) |
                                (static_cast<std::uint32_t>(255 - y * 14) << 16) |
                                (static_cast<std::uint32_t>((x * y) & 0xFF) << 8) | alpha;
      }
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, width,
                                height);
    // The last argument is the length of a row in bytes, not pixels: 24 * 4 = 96.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  ~Canvas() {
    // Left to itself, the member would be destroyed after this body, when the renderer it was
    // built on is already gone.
    turned.reset();
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // The list of a frame: a striped background, then `command` on this canvas's texture.
  DrawList frame(DrawCommand command) const {
    DrawList list;
    list.begin(kSize, kSize, 0x204060FF);
    // Stripes 4 wide every 8 leave the background showing between them, so the texture's partly
    // clear pixels blend over two different colours.
    for (int stripe = 0; stripe < kSize; stripe += 8) {
      DrawCommand fill;
      fill.target = {stripe, 0, 4, kSize};
      fill.colour = 0xE0C020FF;
      list.add(fill);
    }
    command.texture = texture;
    list.add(command);
    return list;
  }
  std::vector<std::uint32_t> pixels() const {
    // SDL may still hold queued draws; without the flush the surface could be read before they
    // land on it.
    SDL_RenderFlush(renderer);
    std::vector<std::uint32_t> all;
    for (int y = 0; y < kSize; ++y) {
      // The pitch counts bytes and may include padding, so the row is found by bytes before the
      // cast to pixels.
      const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
      // RGB888 leaves the top byte without a colour, so it is masked out of the comparison.
      for (int x = 0; x < kSize; ++x)
        all.push_back(reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF);
    }
    return all;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::unique_ptr<TurnedCopies> turned;
};

// Besides turning, the command crops and stretches: columns 1 to 22 of the 24 are drawn 30 wide,
// and 17 rows 21 high. A copy has to match the renderer's scaling as well as its turn.
DrawCommand turnedBy(float angle, int flip, std::uint32_t colour = 0xFFFFFFFF) {
  DrawCommand command;
  command.target = {18, 20, 30, 21};
  command.source = {1, 0, 22, 17};
  command.angle = angle;
  command.flip = flip;
  command.colour = colour;
  return command;
}

// Drawn from its turned copy, a command gives the very pixels the renderer's own turn gives,
// tinted, mirrored, about its pivot or its centre, whole or in two areas.
TEST(TurnedCopies, ACopyDrawsTheSamePixelsAsTheTurnItself) {
  struct Case {
    const char* name;
    DrawCommand command;
  };
  // The pivot's numbers are half the target's width of 30 and its full height of 21; the other
  // cases leave `pivoted` as it is.
  DrawCommand pivoted = turnedBy(-6, 0);
  pivoted.pivoted = true;
  pivoted.pivotX = 15, pivoted.pivotY = 21;
  const Case cases[] = {{"a sway", turnedBy(5.0625f, 0)},
                        {"about the pivot", pivoted},
                        {"a steep turn", turnedBy(-47.5f, 0)},
                        {"mirrored only", turnedBy(0, 1)},
                        {"turned and flipped, tinted", turnedBy(12, 2, 0x80FF40C0)}};
  // The unturned target covers y 20 to 41, so the border at y 30 cuts through it, and a copy must
  // join there without a seam.
  const std::vector<std::vector<PixelRect>> splits = {{{0, 0, kSize, kSize}},
                                                      {{0, 0, kSize, 30}, {0, 30, kSize, 34}}};
  for (const Case& item : cases)
    for (const auto& areas : splits) {
      SCOPED_TRACE(std::string(item.name) + " in " + std::to_string(areas.size()) + " area(s)");
      Canvas direct, copied;
      copied.turned = std::make_unique<TurnedCopies>(copied.renderer);
      ASSERT_EQ(paint(direct.renderer, direct.frame(item.command), areas), 0);
      ASSERT_EQ(paint(copied.renderer, copied.frame(item.command), areas, copied.turned.get()), 0);
      // One copy even when two areas are painted: the second area has to reuse what the first one
      // made.
      EXPECT_EQ(copied.turned->made(), 1u);
      EXPECT_EQ(direct.pixels(), copied.pixels());
    }
}

// A turn is made once for all the places it is drawn, and only while it fits the copies' bytes.
TEST(TurnedCopies, ATurnIsMadeOnceWhereverItIsDrawnAndNotPastTheLimit) {
  Canvas direct, copied, limited;
  copied.turned = std::make_unique<TurnedCopies>(copied.renderer);
  // A limit of 1000 bytes is less than one copy needs: 30 x 21 pixels at four bytes each are 2520
  // before the turn widens them.
  limited.turned = std::make_unique<TurnedCopies>(limited.renderer, 1000);
  const PixelRect whole{0, 0, kSize, kSize};
  for (const int shift : {0, 7, -5}) {
    SCOPED_TRACE("moved by " + std::to_string(shift));
    DrawCommand command = turnedBy(3.74f, 0);
    // Only the place changes, to (25, 13) for 7 and (13, 25) for -5; angle, size and source stay,
    // so the first copy still serves.
    command.target.x += shift;
    command.target.y -= shift;
    paint(direct.renderer, direct.frame(command), whole);
    paint(copied.renderer, copied.frame(command), whole, copied.turned.get());
    paint(limited.renderer, limited.frame(command), whole, limited.turned.get());
    EXPECT_EQ(direct.pixels(), copied.pixels());
    // With no copy kept, the picture must still come out the same.
    EXPECT_EQ(direct.pixels(), limited.pixels());
  }
  EXPECT_EQ(copied.turned->made(), 1u);
  EXPECT_GT(copied.turned->bytes(), 1000u);
  EXPECT_EQ(limited.turned->size(), 0u) << "one copy is more than 1000 bytes";
}

// A freed texture's address may come back with other pixels: its copies go with it.
TEST(TurnedCopies, CopiesOfAForgottenTextureAreFreed) {
  Canvas canvas;
  canvas.turned = std::make_unique<TurnedCopies>(canvas.renderer);
  const PixelRect whole{0, 0, kSize, kSize};
  paint(canvas.renderer, canvas.frame(turnedBy(4, 0)), whole, canvas.turned.get());
  paint(canvas.renderer, canvas.frame(turnedBy(-4, 0)), whole, canvas.turned.get());
  // Two angles of one texture count as two copies, and one `forget` of that texture must remove
  // both.
  ASSERT_EQ(canvas.turned->size(), 2u);
  canvas.turned->keepOnly({canvas.texture});
  EXPECT_EQ(canvas.turned->size(), 2u);
  canvas.turned->forget(canvas.texture);
  EXPECT_EQ(canvas.turned->size(), 0u);
  EXPECT_EQ(canvas.turned->bytes(), 0u);
  // Painting again after `forget` gives `keepOnly` a copy to free; an empty list names no texture
  // to keep.
  paint(canvas.renderer, canvas.frame(turnedBy(4, 0)), whole, canvas.turned.get());
  canvas.turned->keepOnly({});
  EXPECT_EQ(canvas.turned->size(), 0u);
}

}  // namespace
}  // namespace quillby
