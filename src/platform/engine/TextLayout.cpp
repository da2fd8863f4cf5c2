#include "platform/engine/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillby {
namespace {

constexpr float kSmallestFraction = 0.6f;
// A line's ink, from the top of an accented capital to the foot of a descender, and the distance
// between the lines of a paragraph, in em.
constexpr float kLineHeight = 1.2f;
constexpr float kLineAdvance = 1.3f;
constexpr std::size_t kCacheLimit = 4000;

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

int TextLayout::smallestSize(int pixelSize) {
  return std::max(1, static_cast<int>(std::lround(pixelSize * kSmallestFraction)));
}

int TextLayout::pixelSizeOf(float fontSize, float scale) {
  return std::max(6, static_cast<int>(std::lround(fontSize * scale)));
}

int TextLayout::lineHeight(int pixelSize) {
  return static_cast<int>(std::lround(pixelSize * kLineHeight));
}

int TextLayout::lineAdvance(int pixelSize) {
  return static_cast<int>(std::lround(pixelSize * kLineAdvance));
}

const TextFit& TextLayout::fit(const std::string& text, float fontSize, Rect rect, float scale) {
  return fitPixels(text, pixelSizeOf(fontSize, scale),
                   static_cast<int>(std::round(rect.width * scale)),
                   static_cast<int>(std::round(rect.height * scale)));
}

const TextFit& TextLayout::fitPixels(const std::string& text, int pixelSize, int boxWidth,
                                     int boxHeight) {
  Key key{text, pixelSize, boxWidth, boxHeight};
  if (auto found = fits_.find(key); found != fits_.end()) return found->second;
  if (fits_.size() >= kCacheLimit) fits_.clear();
  // A box made for one line at the text's size keeps the text on one line as long as a smaller
  // size allows; only then does it break. A box made for a paragraph breaks at every size.
  const std::size_t boxLines =
      std::max(1, boxHeight < lineHeight(pixelSize)
                      ? 0
                      : 1 + (boxHeight - lineHeight(pixelSize)) / lineAdvance(pixelSize));
  TextFit chosen;
  for (std::size_t mostLines : {boxLines, std::numeric_limits<std::size_t>::max()}) {
    for (int size = pixelSize; size >= smallestSize(pixelSize); --size) {
      chosen = layOut(text, size, boxWidth);
      if (chosen.lines.size() <= mostLines && fitsBox(chosen, boxWidth, boxHeight)) {
        chosen.fits = true;
        return fits_.emplace(std::move(key), std::move(chosen)).first->second;
      }
    }
  }
  chosen.fits = false;
  return fits_.emplace(std::move(key), std::move(chosen)).first->second;
}

bool TextLayout::fitsBox(const TextFit& fit, int boxWidth, int boxHeight) const {
  return fit.width <= boxWidth && fit.height <= boxHeight;
}

// Greedy breaking: each line takes as many whole words as fit the box; a word wider than the box
// stands alone on its line, whole.
TextFit TextLayout::layOut(const std::string& text, int pixelSize, int boxWidth) {
  TextFit fit;
  fit.pixelSize = pixelSize;
  fit.lineAdvance = lineAdvance(pixelSize);
  for (std::string_view paragraph : split(text, '\n')) {
    std::string line;
    for (std::string_view word : split(paragraph, ' ')) {
      if (word.empty()) continue;
      std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
      if (!line.empty() && metrics_.lineWidth(longer, pixelSize) > boxWidth) {
        fit.lines.push_back(std::move(line));
        line = std::string(word);
      } else {
        line = std::move(longer);
      }
    }
    fit.lines.push_back(std::move(line));
  }
  for (const std::string& line : fit.lines)
    if (!line.empty()) fit.width = std::max(fit.width, metrics_.lineWidth(line, pixelSize));
  fit.height = lineHeight(pixelSize) + static_cast<int>(fit.lines.size() - 1) * fit.lineAdvance;
  return fit;
}

}  // namespace quillby
