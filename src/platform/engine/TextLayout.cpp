#include "platform/engine/TextLayout.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

namespace quillby {
namespace {

constexpr float kSmallestFraction = 0.6f;
// A line's ink, from the top of an accented capital to the foot of a descender, and the distance
// between the lines of a paragraph, in em.
constexpr float kLineHeight = 1.2f;
constexpr float kLineAdvance = 1.3f;
constexpr std::size_t kCacheLimit = 4000;
constexpr const char* kEllipsis = "\u2026";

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

int TextLayout::smallestSize(int pixelSize, float fraction) {
  return std::max(1, static_cast<int>(std::lround(pixelSize * fraction)));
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

const TextFit& TextLayout::fit(const std::string& text, float fontSize, Rect rect, float scale,
                               FitRule rule) {
  return fitPixels(text, pixelSizeOf(fontSize, scale),
                   static_cast<int>(std::round(rect.width * scale)),
                   static_cast<int>(std::round(rect.height * scale)), rule);
}

std::size_t TextLayout::KeyHash::operator()(const KeyView& key) const {
  std::size_t hash = std::hash<std::string_view>()(key.text);
  for (const std::size_t part :
       {static_cast<std::size_t>(key.pixelSize), static_cast<std::size_t>(key.boxWidth),
        static_cast<std::size_t>(key.boxHeight), static_cast<std::size_t>(key.rule.overflow),
        static_cast<std::size_t>(std::bit_cast<std::uint32_t>(key.rule.smallestFraction)),
        static_cast<std::size_t>(key.rule.largestPixels)})
    hash = hash * 1099511628211u ^ part;
  return hash;
}

const TextFit& TextLayout::fitPixels(const std::string& text, int pixelSize, int boxWidth,
                                     int boxHeight, FitRule rule) {
  const KeyView key{text, pixelSize, boxWidth, boxHeight, rule};
  if (auto found = fits_.find(key); found != fits_.end()) return found->second;
  if (fits_.size() >= kCacheLimit) fits_.clear();
  TextFit chosen = rule.overflow == TextOverflow::Scroll
                       ? oneLine(text, pixelSize, boxWidth, boxHeight, rule)
                       : wrapped(text, pixelSize, boxWidth, boxHeight, rule);
  if (!chosen.fits && rule.overflow == TextOverflow::Ellipsis)
    chosen = cut(text, chosen.pixelSize, boxWidth, boxHeight);
  return fits_.emplace(Key{text, pixelSize, boxWidth, boxHeight, rule}, std::move(chosen))
      .first->second;
}

TextFit TextLayout::wrapped(const std::string& text, int pixelSize, int boxWidth, int boxHeight,
                            FitRule rule) {
  const int smallest = smallestSize(pixelSize, rule.smallestFraction);
  const int largest = std::max(
      smallest, rule.largestPixels > 0 ? std::min(pixelSize, rule.largestPixels) : pixelSize);
  // A box made for one line at the text's size keeps the text on one line as long as a smaller
  // size allows; only then does it break. A box made for a paragraph breaks at every size.
  const std::size_t boxLines =
      std::max(1, boxHeight < lineHeight(largest)
                      ? 0
                      : 1 + (boxHeight - lineHeight(largest)) / lineAdvance(largest));
  // Most texts fit at their own size: measured there first, they are measured at no other size
  // (and need no other size of the font opened).
  if (largest > smallest) {
    TextFit own = layOut(text, largest, boxWidth);
    if (own.lines.size() <= boxLines && fitsBox(own, boxWidth, boxHeight)) return own;
  }
  // What does not fit at the smallest size fits at no larger one: a long name from elsewhere is
  // measured once, not at every size.
  TextFit least = layOut(text, smallest, boxWidth);
  least.fits = fitsBox(least, boxWidth, boxHeight);
  if (!least.fits) return least;
  for (std::size_t mostLines : {boxLines, std::numeric_limits<std::size_t>::max()}) {
    for (int size = largest; size > smallest; --size) {
      TextFit chosen = layOut(text, size, boxWidth);
      if (chosen.lines.size() <= mostLines && fitsBox(chosen, boxWidth, boxHeight)) return chosen;
    }
    if (least.lines.size() <= mostLines) return least;
  }
  return least;
}

// A field's one line: the largest size at which it fits, else the smallest, running on past the
// box's width (the field shows the part around its caret).
TextFit TextLayout::oneLine(const std::string& text, int pixelSize, int boxWidth, int boxHeight,
                            FitRule rule) {
  const int smallest = smallestSize(pixelSize, rule.smallestFraction);
  if (pixelSize > smallest) {
    TextFit own = single(text, pixelSize);
    if (fitsBox(own, boxWidth, boxHeight)) return own;
  }
  TextFit least = single(text, smallest);
  least.fits = least.height <= boxHeight;
  if (least.width > boxWidth) return least;
  for (int size = std::max(smallest, pixelSize); size > smallest; --size) {
    TextFit chosen = single(text, size);
    if (fitsBox(chosen, boxWidth, boxHeight)) return chosen;
  }
  return least;
}

TextFit TextLayout::single(std::string line, int pixelSize) {
  TextFit fit;
  fit.pixelSize = pixelSize;
  fit.lineAdvance = lineAdvance(pixelSize);
  fit.width = line.empty() ? 0 : metrics_.lineWidth(line, pixelSize);
  fit.height = lineHeight(pixelSize);
  fit.lines.push_back(std::move(line));
  return fit;
}

// Each paragraph on one line, those too wide for the box cut to end with "…".
TextFit TextLayout::cut(const std::string& text, int pixelSize, int boxWidth, int boxHeight) {
  TextFit fit;
  fit.pixelSize = pixelSize;
  fit.lineAdvance = lineAdvance(pixelSize);
  fit.cut = true;
  for (std::string_view paragraph : split(text, '\n')) {
    std::string line(paragraph);
    int width = line.empty() ? 0 : metrics_.lineWidth(line, pixelSize);
    if (width > boxWidth) {
      line = cutToWidth(line, pixelSize, boxWidth);
      width = metrics_.lineWidth(line, pixelSize);
    }
    fit.width = std::max(fit.width, width);
    fit.lines.push_back(std::move(line));
  }
  fit.height = lineHeight(pixelSize) + static_cast<int>(fit.lines.size() - 1) * fit.lineAdvance;
  fit.fits = fitsBox(fit, boxWidth, boxHeight);
  return fit;
}

// The longest start of the text, on one line, that fits the width with "…" after it. The start is
// found by doubling then halving its length, so a text of any length costs a few short
// measurements.
std::string TextLayout::cutToWidth(const std::string& text, int pixelSize, int boxWidth) {
  const auto startOf = [&](std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end)
      if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == characters) break;
    std::string start = text.substr(0, end);
    while (!start.empty() && start.back() == ' ') start.pop_back();
    return start;
  };
  const auto fitsWith = [&](std::size_t characters) {
    return metrics_.lineWidth(startOf(characters) + kEllipsis, pixelSize) <= boxWidth;
  };
  std::size_t good = 0, bad = 1;
  while (fitsWith(bad)) {
    if (startOf(bad).size() >= text.size()) return startOf(bad);
    good = bad;
    bad *= 2;
  }
  while (bad - good > 1) {
    const std::size_t middle = good + (bad - good) / 2;
    (fitsWith(middle) ? good : bad) = middle;
  }
  return startOf(good) + kEllipsis;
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
