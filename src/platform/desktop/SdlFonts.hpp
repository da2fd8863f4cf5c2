#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/TextLayout.hpp"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace quillby {

// The app's fonts, each opened once and set to the pixel size of the text at hand (a face opened
// per size would hold its own copy of the font's tables): Andika, and DejaVu for the runs of a
// line that need characters Andika lacks; emoji are drawn from the colour emoji font, a bitmap font
// opened once at its one size, only when a text holds an emoji, and scaled to the text's size.
// Measures lines as they are drawn. Starts the font library for as long as it lives (it counts its
// users), so it needs no window.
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

  // A face of one font file and the pixel size it is set to.
  struct SizedFont {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
  };
  // The faces of one font file, the one used last first. A new size takes a face of its own
  // while fewer than kFacesPerFont are open, else the face used longest ago is set to it (which
  // empties that face's glyph cache, so the few sizes a screen keeps drawing keep their own).
  struct FontFaces {
    std::vector<SizedFont> faces;
    bool unopenable = false;
  };
  static constexpr std::size_t kFacesPerFont = 6;

  // The main or the fallback font set to `pixelSize`; null when it cannot be opened.
  TTF_Font* font(int pixelSize, bool fallback);
  // The font a text run is drawn in at a pixel size: the main one, or the fallback when the main
  // one lacks a character of the run. Null when neither opens.
  TTF_Font* fontFor(std::string_view text, int pixelSize);
  TTF_Font* emojiFont();
  std::vector<Run> runsOf(std::string_view line);
  // The run's width and its surface scale: emoji are drawn one em of the text wide.
  int runWidth(const Run& run, int pixelSize);

  bool started_ = false;
  FontFaces main_, fallback_;
  TTF_Font* emoji_ = nullptr;
  bool emojiTried_ = false;
};

}  // namespace quillby
