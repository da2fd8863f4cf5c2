#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/Geometry.hpp"

namespace quillby {

// How wide a line of text is in the font it is drawn in. The desktop measures with the font it
// draws with; a test can measure with the same fonts through the same interface.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // The width in pixels of one line at a pixel size.
  virtual int lineWidth(std::string_view line, int pixelSize) = 0;
};

// A text laid out in its box: the size it is drawn at and its lines, each broken between words.
struct TextFit {
  int pixelSize = 0;
  std::vector<std::string> lines;
  int lineAdvance = 0;  // pixels from one line's centre to the next
  int width = 0;        // the widest line
  int height = 0;       // from the first line's top to the last line's foot
  // False when even at the smallest size the text is wider or taller than its box; it is then drawn
  // at that size, still broken only between words, and spills.
  bool fits = true;
};

// Fits texts into their boxes: the largest size, from the text's own down to its smallest, at which
// the text, broken only at spaces and newlines, fits the box's width and height. A text in a box
// made for one line shrinks on one line first and breaks only when its smallest size is too wide. A
// word is never cut: a word wider than the box at the smallest size makes the text not fit. Fits
// are kept, so drawing a text every frame measures it once.
class TextLayout final {
 public:
  explicit TextLayout(FontMetrics& metrics) : metrics_(metrics) {}

  // The fit of a text of `fontSize` canvas units in `rect` (canvas units) drawn at `scale` pixels
  // per unit: the box is the rect in whole pixels, as it is drawn.
  const TextFit& fit(const std::string& text, float fontSize, Rect rect, float scale);
  // The same in pixels.
  const TextFit& fitPixels(const std::string& text, int pixelSize, int boxWidth, int boxHeight);

  // The smallest pixel size a text of `pixelSize` shrinks to.
  static int smallestSize(int pixelSize);
  static int pixelSizeOf(float fontSize, float scale);
  // One line's height and the distance between lines, in pixels.
  static int lineHeight(int pixelSize);
  static int lineAdvance(int pixelSize);

 private:
  using Key = std::tuple<std::string, int, int, int>;

  TextFit layOut(const std::string& text, int pixelSize, int boxWidth);
  bool fitsBox(const TextFit& fit, int boxWidth, int boxHeight) const;

  FontMetrics& metrics_;
  std::map<Key, TextFit> fits_;
};

}  // namespace quillby
