#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/TextLayout.hpp"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace quillby {

// The app's fonts, opened once per pixel size: Andika, and DejaVu for the runs of a line that need
// characters Andika lacks; emoji are drawn from the colour emoji font, a bitmap font opened once
// at its one size, only when a text holds an emoji, and scaled to the text's size. Measures lines
// as they are drawn. Starts the font library for as long as it lives (it counts its users), so it
// needs no window.
class SdlFonts final : public FontMetrics {
 public:
  SdlFonts();
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // False when neither text font can be opened.
  bool canOpen();
  int lineWidth(std::string_view line, int pixelSize) override;
  // One line drawn in `rgba` at a pixel size, its emoji in colour; null when nothing can be drawn.
  // The caller frees the surface.
  SDL_Surface* render(std::string_view line, int pixelSize, std::uint32_t rgba);
  // Whether the emoji font has been opened: it is opened for the first text that needs it.
  bool emojiFontOpened() const { return emoji_ != nullptr; }

  static constexpr const char* kMainFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
  static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

 private:
  // A piece of a line drawn in one font.
  struct Run {
    std::string text;
    bool emoji = false;
  };

  TTF_Font* font(int pixelSize, bool fallback);
  // The font a text run is drawn in at a pixel size: the main one, or the fallback when the main
  // one lacks a character of the run. Null when neither opens.
  TTF_Font* fontFor(std::string_view text, int pixelSize);
  TTF_Font* emojiFont();
  std::vector<Run> runsOf(std::string_view line);
  // The run's width and its surface scale: emoji are drawn one em of the text wide.
  int runWidth(const Run& run, int pixelSize);

  bool started_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  TTF_Font* emoji_ = nullptr;
  bool emojiTried_ = false;
};

}  // namespace quillby
