#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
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

// What a text does when it does not fit its box at its smallest size.
enum class TextOverflow {
  Spill,     // it is drawn at that size, still broken only between words, and spills
  Ellipsis,  // each paragraph on one line at that size, cut to end with "…" (labels of names)
  Scroll,    // one line that runs on past its box, which shows the part around the caret (fields)
};

// How a text is fitted: what it does when too long, how far it shrinks and the largest size it
// may take (a group of sibling texts shares the smallest size any of them needs).
struct FitRule {
  TextOverflow overflow = TextOverflow::Spill;
  float smallestFraction = 0.6f;  // of its own size
  int largestPixels = 0;          // 0: its own size
  auto operator<=>(const FitRule&) const = default;
};

// A text laid out in its box: the size it is drawn at and its lines, each broken between words.
struct TextFit {
  int pixelSize = 0;
  std::vector<std::string> lines;
  int lineAdvance = 0;  // pixels from one line's centre to the next
  int width = 0;        // the widest line
  int height = 0;       // from the first line's top to the last line's foot
  // False when even at the smallest size the text is wider or taller than its box; it is then drawn
  // at that size, still broken only between words, and spills. A text that ends with "…" or
  // scrolls fits once cut or scrolled.
  bool fits = true;
  bool cut = false;  // ends with "…"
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
  const TextFit& fit(const std::string& text, float fontSize, Rect rect, float scale,
                     FitRule rule = {});
  // The same in pixels.
  const TextFit& fitPixels(const std::string& text, int pixelSize, int boxWidth, int boxHeight,
                           FitRule rule = {});

  // The smallest pixel size a text of `pixelSize` shrinks to.
  static int smallestSize(int pixelSize, float fraction = 0.6f);
  static int pixelSizeOf(float fontSize, float scale);
  // One line's height and the distance between lines, in pixels.
  static int lineHeight(int pixelSize);
  static int lineAdvance(int pixelSize);

 private:
  // A fit is kept under its text, size, box and rule, and looked up by a view of them: a text
  // drawn again at every step is found without copying it.
  struct KeyView {
    std::string_view text;
    int pixelSize, boxWidth, boxHeight;
    FitRule rule;
    bool operator==(const KeyView&) const = default;
  };
  struct Key {
    std::string text;
    int pixelSize, boxWidth, boxHeight;
    FitRule rule;
    operator KeyView() const { return {text, pixelSize, boxWidth, boxHeight, rule}; }
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
  };
  struct KeyEqual {
    using is_transparent = void;
    bool operator()(const KeyView& one, const KeyView& other) const { return one == other; }
  };

  TextFit wrapped(const std::string& text, int pixelSize, int boxWidth, int boxHeight,
                  FitRule rule);
  TextFit oneLine(const std::string& text, int pixelSize, int boxWidth, int boxHeight,
                  FitRule rule);
  TextFit layOut(const std::string& text, int pixelSize, int boxWidth);
  TextFit single(std::string line, int pixelSize);
  TextFit cut(const std::string& text, int pixelSize, int boxWidth, int boxHeight);
  std::string cutToWidth(const std::string& text, int pixelSize, int boxWidth);
  bool fitsBox(const TextFit& fit, int boxWidth, int boxHeight) const;

  FontMetrics& metrics_;
  std::unordered_map<Key, TextFit, KeyHash, KeyEqual> fits_;
};

}  // namespace quillby
