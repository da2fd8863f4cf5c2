/*
 * Turns a UTF-8 line into an SDL surface, or just its width, using a main font, a fallback font
 * and a bitmap emoji font. Both paths cut the line into runs of emoji or text, choose a font for
 * each run and add up the run widths, so measuring and drawing agree. Open faces are kept between
 * calls and reused by size, which means that even a width query can open, resize or reorder them.
 */
#include "platform/desktop/SdlFonts.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace quillby {
namespace {

// The colour emoji font's one bitmap size.
constexpr int kEmojiStrike = 109;

struct CodePoint {
  std::uint32_t code;
  std::size_t bytes;
};

// Expects `at` inside the text. The lead byte gives the count of following bytes: E2 98 80 has
// two, so 2, then 0x98, then 0x2600. A sequence cut off by the end of the text yields only the
// bytes left, at least one, so callers' loops always advance and stay in range.
CodePoint decode(std::string_view text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  std::uint32_t code = extra ? lead & (0x3F >> extra) : lead;
  for (int k = 1; k <= extra && at + k < text.size(); ++k)
    code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  return {code, std::min<std::size_t>(1 + extra, text.size() - at)};
}

// Pictographs, flags and skin tones are emoji; a symbol of the older blocks (a sun, a heart) is
// one only when the emoji selector follows it.
bool isPictograph(std::uint32_t code) {
  return code >= 0x1F000 && code <= 0x1FAFF;
}
bool isSymbol(std::uint32_t code) {
  return (code >= 0x2300 && code <= 0x23FF) || (code >= 0x2600 && code <= 0x27BF) ||
         (code >= 0x2B00 && code <= 0x2BFF);
}
// What joins the emoji before it: the joiner, the selectors, the keycap, tags.
bool joinsEmoji(std::uint32_t code) {
  return code == 0x200D || code == 0xFE0F || code == 0xFE0E || code == 0x20E3 ||
         (code >= 0xE0020 && code <= 0xE007F);
}

// One missing glyph is enough to send the whole run to the fallback font. Control characters below
// 0x20 don't count.
bool needsFallback(TTF_Font* font, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint point = decode(text, i);
    i += point.bytes;
    if (point.code >= 0x20 && !TTF_GlyphIsProvided32(font, point.code)) return true;
  }
  return false;
}

}  // namespace

SdlFonts::SdlFonts() {
  started_ = TTF_Init() == 0;
}

SdlFonts::~SdlFonts() {
  // Faces must be closed while SDL_ttf is still running, so TTF_Quit comes last, and only if
  // TTF_Init succeeded.
  for (const FontFaces* faces : {&main_, &fallback_})
    for (const SizedFont& face : faces->faces) TTF_CloseFont(face.font);
  if (emoji_) TTF_CloseFont(emoji_);
  if (started_) TTF_Quit();
}

bool SdlFonts::canOpen() {
  return font(28, false) != nullptr || font(28, true) != nullptr;
}

// The returned face stays owned here, and keeps its size only until a request for another size
// recycles it. Don't hold it across such requests.
TTF_Font* SdlFonts::font(int pixelSize, bool fallback) {
  if (!started_) return nullptr;
  FontFaces& font = fallback ? fallback_ : main_;
  if (font.unopenable) return nullptr;
  auto& faces = font.faces;
  auto sized = std::find_if(faces.begin(), faces.end(),
                            [&](const SizedFont& face) { return face.pixelSize == pixelSize; });
  if (sized == faces.end() && faces.size() < kFacesPerFont) {
    TTF_Font* opened = TTF_OpenFont(fallback ? kFallbackFont : kMainFont, pixelSize);
    if (opened == nullptr && !fallback) opened = TTF_OpenFont(kFallbackFont, pixelSize);
    if (opened == nullptr) {
      // Give the font up for good only if no face of it ever opened; otherwise just this size
      // fails and later calls may try again.
      font.unopenable = faces.empty();
      return nullptr;
    }
    faces.push_back({opened, pixelSize});
    sized = faces.end() - 1;
  } else if (sized == faces.end()) {
    // The cache is full, so the last face, the one unused for longest, is resized.
    sized = faces.end() - 1;
    if (TTF_SetFontSize(sized->font, pixelSize) != 0) return nullptr;
    sized->pixelSize = pixelSize;
  }
  // Moves the face used to the front and keeps the others in order: sizes 20, 28, 40 become 40,
  // 20, 28 after a request for 40.
  std::rotate(faces.begin(), sized, sized + 1);
  return faces.front().font;
}

TTF_Font* SdlFonts::fontFor(std::string_view text, int pixelSize) {
  TTF_Font* chosen = font(pixelSize, false);
  if (chosen != nullptr && needsFallback(chosen, text)) chosen = font(pixelSize, true);
  return chosen;
}

TTF_Font* SdlFonts::emojiFont() {
  if (!emojiTried_ && started_) {
    // Set before opening, so a missing emoji font is looked for only once.
    emojiTried_ = true;
    emoji_ = TTF_OpenFont(kEmojiFont, kEmojiStrike);
  }
  return emoji_;
}

// The line cut where it passes between emoji and other text. Without the emoji font, the whole
// line goes to the text fonts (which draw what emoji they have).
std::vector<SdlFonts::Run> SdlFonts::runsOf(std::string_view line) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < line.size();) {
    const CodePoint point = decode(line, i);
    const bool selected =
        i + point.bytes < line.size() && decode(line, i + point.bytes).code == 0xFE0F;
    bool emoji = isPictograph(point.code) || (isSymbol(point.code) && selected);
    // A joiner or selector stays in the emoji run before it, so the font receives the sequence
    // whole. After text it stays text.
    if (!runs.empty() && runs.back().emoji && joinsEmoji(point.code)) emoji = true;
    if (emoji && emojiFont() == nullptr) emoji = false;
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({"", emoji});
    runs.back().text.append(line.substr(i, point.bytes));
    i += point.bytes;
  }
  return runs;
}

int SdlFonts::runWidth(const Run& run, int pixelSize) {
  TTF_Font* chosen = run.emoji ? emojiFont() : fontFor(run.text, pixelSize);
  if (chosen == nullptr || run.text.empty()) return 0;
  int width = 0;
  TTF_SizeUTF8(chosen, run.text.c_str(), &width, nullptr);
  if (!run.emoji) return width;
  // Emoji are measured at their bitmap size and scaled: 218 wide at pixel size 28 gives 218 * 28 /
  // 109 = 56.
  return static_cast<int>(std::lround(static_cast<double>(width) * pixelSize / kEmojiStrike));
}

int SdlFonts::lineWidth(std::string_view line, int pixelSize) {
  int width = 0;
  for (const Run& run : runsOf(line)) width += runWidth(run, pixelSize);
  return width;
}

// `rgba` holds red in the top byte and alpha in the lowest. The caller frees the surface; null
// means no font or no surface could be had. An empty line gives a transparent surface one pixel
// wide.
SDL_Surface* SdlFonts::render(std::string_view line, int pixelSize, std::uint32_t rgba) {
  const SDL_Color colour{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                         static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba)};
  const std::vector<Run> runs = runsOf(line);
  TTF_Font* text = font(pixelSize, false);
  if (text == nullptr) text = font(pixelSize, true);
  if (runs.size() == 1 && !runs[0].emoji) {
    TTF_Font* chosen = fontFor(runs[0].text, pixelSize);
    return chosen ? TTF_RenderUTF8_Blended(chosen, runs[0].text.c_str(), colour) : nullptr;
  }
  if (text == nullptr) return nullptr;
  // The runs side by side on the text font's baseline; emoji scaled to one em, in their colours.
  const int ascent = TTF_FontAscent(text), height = TTF_FontHeight(text);
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, lineWidth(line, pixelSize)),
                                                      height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (whole == nullptr) return nullptr;
  int x = 0;
  for (const Run& run : runs) {
    const int width = runWidth(run, pixelSize);
    TTF_Font* chosen = run.emoji ? emojiFont() : fontFor(run.text, pixelSize);
    SDL_Surface* piece =
        chosen ? TTF_RenderUTF8_Blended(chosen, run.text.c_str(), colour) : nullptr;
    if (piece != nullptr) {
      // Copies the piece's pixels with their alpha instead of blending them into the transparent
      // surface.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      SDL_Rect target{x, 0, width, piece->h};
      if (run.emoji) {
        target.h =
            static_cast<int>(std::lround(static_cast<double>(piece->h) * pixelSize / kEmojiStrike));
        target.y = std::max(0, (height - target.h) / 2);
        // The stretch needs source and target in the same 32-bit format.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(piece, SDL_PIXELFORMAT_ARGB8888, 0);
        if (converted != nullptr) {
          SDL_SoftStretchLinear(converted, nullptr, whole, &target);
          SDL_FreeSurface(converted);
        }
      } else {
        // Lines up baselines: with ascents of 30 for the line and 26 for this font, the piece
        // starts 4 pixels down.
        target.y = ascent - TTF_FontAscent(chosen);
        SDL_BlitSurface(piece, nullptr, whole, &target);
      }
      SDL_FreeSurface(piece);
    }
    // Advances even if the piece failed to render, so later runs keep their measured places.
    x += width;
  }
  return whole;
}

}  // namespace quillby
