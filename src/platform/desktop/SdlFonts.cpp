/*
 * Chooses a font for a text and measures lines with it. fontFor takes the main font, scans the
 * text for a glyph it lacks and, on the first one, switches to the fallback at the same size. The
 * map owns each opened font, so returned pointers last until this object is destroyed.
 */
#include "platform/desktop/SdlFonts.hpp"

#include <SDL_ttf.h>

#include <cstdint>
#include <string>

namespace quillby {
namespace {

// Characters the main font lacks send the whole text to the fallback.
bool needsFallback(TTF_Font* font, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::uint32_t code = lead;
    // The lead byte gives the number of bytes that follow. For E2 82 AC that is 2, the mask 0x3F
    // >> 2 keeps the value 2, and the loop builds 0x20AC.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra) code = lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += 1 + extra;
    if (code >= 0x20 && !TTF_GlyphIsProvided32(font, code)) return true;
  }
  return false;
}

}  // namespace

SdlFonts::SdlFonts() {
  started_ = TTF_Init() == 0;
}

SdlFonts::~SdlFonts() {
  // Fonts must be closed while the library is still running.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (started_) TTF_Quit();
}

bool SdlFonts::canOpen() {
  return font(28, false) != nullptr || font(28, true) != nullptr;
}

TTF_Font* SdlFonts::font(int pixelSize, bool fallback) {
  if (!started_) return nullptr;
  const auto key = std::make_pair(pixelSize, fallback);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont(fallback ? kFallbackFont : kMainFont, pixelSize);
  if (opened == nullptr && !fallback) opened = TTF_OpenFont(kFallbackFont, pixelSize);
  // A failed open is stored as null too, so it is not tried again for this key.
  fonts_[key] = opened;
  return opened;
}

TTF_Font* SdlFonts::fontFor(std::string_view text, int pixelSize) {
  TTF_Font* chosen = font(pixelSize, false);
  if (chosen != nullptr && needsFallback(chosen, text)) chosen = font(pixelSize, true);
  return chosen;
}

int SdlFonts::lineWidth(std::string_view line, int pixelSize) {
  TTF_Font* chosen = fontFor(line, pixelSize);
  if (chosen == nullptr || line.empty()) return 0;
  int width = 0;
  TTF_SizeUTF8(chosen, std::string(line).c_str(), &width, nullptr);
  return width;
}

}  // namespace quillby
