#include "platform/desktop/TextureCopy.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/DrawList.hpp"
#include "platform/desktop/DrawListPainter.hpp"
#include "support/SoftwareCanvas.hpp"

namespace quillby {
namespace {

// A picture tinted once and copied plainly looks as the picture copied with the tint: its soft
// edge blends the same, within the rounding of the renderer's two blends (a level or two), and
// fading it stays the copy's.
TEST(TintedCopy, CopiedPlainlyItLooksAsThePictureCopiedTinted) {
  const PixelRect whole{0, 0, kCanvasSize, kCanvasSize};
  for (const std::uint32_t tint : {0xFF00FFFFu, 0xFFEB0480u, 0x808080FFu}) {
    SCOPED_TRACE(tint);
    SoftwareCanvas tinted, plain;
    DrawCommand copy;
    copy.target = {10, 12, 24, 17};
    copy.colour = tint;
    ASSERT_EQ(paint(tinted.renderer, tinted.frame(copy), whole), 0);

    SDL_Texture* once = tintedCopy(plain.renderer, plain.texture, tint >> 8);
    ASSERT_NE(once, nullptr);
    DrawList list = plain.frame(copy);
    DrawList fromCopy;
    fromCopy.begin(kCanvasSize, kCanvasSize, 0x204060FF);
    for (DrawCommand command : list.commands()) {
      if (command.texture == plain.texture) {
        command.texture = once;
        command.colour = 0xFFFFFF00 | (tint & 0xFF);
      }
      fromCopy.add(command);
    }
    ASSERT_EQ(paint(plain.renderer, fromCopy, whole), 0);
    EXPECT_LE(largestDifference(tinted.picture(), plain.picture()), 2);
    SDL_DestroyTexture(once);
  }
}

}  // namespace
}  // namespace quillby
