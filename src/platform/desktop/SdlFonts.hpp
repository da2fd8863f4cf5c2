#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/TextLayout.hpp"

typedef struct _TTF_Font TTF_Font;

namespace quillby {

// The app's two fonts, opened once per pixel size: Andika, and DejaVu for texts that need
// characters Andika lacks. Measures lines in the font a line is drawn in. Starts the font library
// for as long as it lives (it counts its users), so it needs no window.
class SdlFonts final : public FontMetrics {
 public:
  SdlFonts();
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // False when neither font can be opened.
  bool canOpen();
  // The font a text is drawn in at a pixel size: the main one, or the fallback when the main one
  // lacks a character of the text. Null when neither opens.
  TTF_Font* fontFor(std::string_view text, int pixelSize);
  int lineWidth(std::string_view line, int pixelSize) override;

  static constexpr const char* kMainFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
  static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

 private:
  TTF_Font* font(int pixelSize, bool fallback);

  bool started_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace quillby
