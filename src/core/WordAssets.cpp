/*
 * Cuts text assets into lines and fields with one shared splitter that keeps empty pieces.
 */
#include "core/WordAssets.hpp"

#include <algorithm>

namespace quillby {
namespace {

// Gives one piece more than there are separators: "a::b" at ':' gives "a", "" and "b", and empty
// text gives one empty piece.
std::vector<std::string> splitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
  std::size_t start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    // For the last piece `end` is npos, and substr() cuts the oversized length to what is left.
    pieces.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace

std::vector<std::string> splitLines(std::string_view text) {
  return splitAt(text, '\n');
}
std::vector<std::string> splitFields(std::string_view line) {
  return splitAt(line, ':');
}

std::vector<std::vector<std::string>> splitLinesAndFields(std::string_view text) {
  std::vector<std::vector<std::string>> lines;
  for (const auto& line : splitLines(text)) lines.push_back(splitFields(line));
  return lines;
}

}  // namespace quillby
