/*
 * Turns a count of correct words into a share between 0 and 1, and a share into a whole percent.
 */
#include "lists/ListProgress.hpp"

#include <algorithm>

namespace quillby {

float progressFraction(std::size_t correctWords, int wordCount) {
  if (wordCount < 1) return 0.0f;
  return std::min(1.0f, static_cast<float>(correctWords) / static_cast<float>(wordCount));
}

float customListFraction(std::size_t correctWords, std::size_t recordLength) {
  if (correctWords == 0 || recordLength < 2) return 0.0f;
  // A record of 5 entries is the name and 4 words, so 3 correct words give 0.75.
  return std::min(1.0f, static_cast<float>(correctWords) / static_cast<float>(recordLength - 1));
}

int progressPercent(float fraction) {
  const float percent = fraction * 100.0f;
  return static_cast<int>(percent);
}

}  // namespace quillby
