#include "platform/desktop/SdlFonts.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace quillby {
namespace {

// The most saturated pixel of a drawn line: text in one ink is grey, a colour emoji is not.
int mostColourful(SDL_Surface* surface) {
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  int most = 0;
  for (int y = 0; y < pixels->h; ++y)
    for (int x = 0; x < pixels->w; ++x) {
      const auto* p = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
      if (p[3] < 128) continue;
      most = std::max(most, std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}));
    }
  SDL_FreeSurface(pixels);
  return most;
}

// A child's or a list's name with an emoji is measured and drawn with the emoji in colour, one em
// wide like a letter; the large emoji font is opened only for a text that holds one.
TEST(SdlFonts, EmojiInANameAreDrawnInColourFromAFontOpenedOnlyWhenNeeded) {
  ASSERT_TRUE(std::filesystem::exists(SdlFonts::kEmojiFont)) << "scripts/install-deps installs it";
  SdlFonts fonts;
  ASSERT_TRUE(fonts.canOpen());
  SDL_Surface* name = fonts.render("Maya", 32, 0x202020FF);
  ASSERT_NE(name, nullptr);
  EXPECT_LT(mostColourful(name), 10);
  SDL_FreeSurface(name);
  EXPECT_FALSE(fonts.emojiFontOpened());

  const struct {
    const char* text;
    const char* withoutEmoji;
    int emoji;
  } cases[] = {{"Maya\U0001F984", "Maya", 1},
               {"Maya \u2764\uFE0F", "Maya ", 1},
               {"\U0001F436\U0001F431 Animals", " Animals", 2}};
  for (const auto& c : cases) {
    const int width = fonts.lineWidth(c.text, 32);
    const int plain = fonts.lineWidth(c.withoutEmoji, 32);
    EXPECT_GT(width, plain + 20 * c.emoji) << c.text;
    EXPECT_LT(width, plain + 32 * 2 * c.emoji) << c.text;
    SDL_Surface* drawn = fonts.render(c.text, 32, 0x202020FF);
    ASSERT_NE(drawn, nullptr) << c.text;
    EXPECT_EQ(drawn->w, width) << "drawn as wide as measured: " << c.text;
    EXPECT_GT(mostColourful(drawn), 100) << c.text;
    SDL_FreeSurface(drawn);
  }
  EXPECT_TRUE(fonts.emojiFontOpened());
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<const Uint8*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
      return false;
  return true;
}

// Each font is opened once and set to the size of the text at hand: a text measured and drawn
// after texts of other sizes must come out as from fonts that never drew another size, in the
// main font and in the fallback alike.
TEST(SdlFonts, ATextComesOutTheSameWhateverSizesWereDrawnBefore) {
  const char* texts[] = {"Spelling test", "\u05E9\u05DC\u05D5\u05DD"};
  const int sizes[] = {36, 18, 52, 18, 36, 24};
  SdlFonts reused;
  ASSERT_TRUE(reused.canOpen());
  for (const int size : sizes)
    for (const char* text : texts) {
      SdlFonts fresh;
      EXPECT_EQ(reused.lineWidth(text, size), fresh.lineWidth(text, size)) << text << " " << size;
      SDL_Surface* again = reused.render(text, size, 0x202020FF);
      SDL_Surface* first = fresh.render(text, size, 0x202020FF);
      EXPECT_TRUE(samePixels(again, first)) << text << " at " << size;
      SDL_FreeSurface(again);
      SDL_FreeSurface(first);
    }
}

}  // namespace
}  // namespace quillby
