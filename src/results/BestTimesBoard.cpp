/*
 * Turns a JSON object's text values into a sorted board: the strings are copied out, each is split
 * into its seconds and the rest, and those that pass are sorted and copied whole into the result.
 * The parsed entries only point into the copied strings, so that vector must not change until the
 * board is built.
 */
#include "results/BestTimesBoard.hpp"

#include <algorithm>

#include "games/BestGameTimes.hpp"
#include "platform/localization/Collation.hpp"

namespace quillby {
namespace {

constexpr std::size_t kLongestSeconds = 6;

struct Entry {
  long seconds = 0;
  std::string_view rest;
  const std::string* text = nullptr;
};

bool parse(const std::string& text, Entry& entry) {
  const std::size_t blank = text.find(' ');
  // A blank at 0 means no digits at all. The length limit also keeps stol below from overflowing.
  // "73 Mia AU" has its blank at 2 and splits into 73 and "Mia AU".
  if (blank == 0 || blank == std::string::npos || blank > kLongestSeconds) return false;
  for (std::size_t at = 0; at < blank; ++at)
    if (text[at] < '0' || text[at] > '9') return false;
  entry.seconds = std::stol(text.substr(0, blank));
  entry.rest = std::string_view(text).substr(blank + 1);
  entry.text = &text;
  // Six digits at most, so the seconds fit an int.
  return possibleBestTime(static_cast<int>(entry.seconds)) != kNoBestTime && !entry.rest.empty();
}

}  // namespace

std::vector<std::string> sortedBestTimes(const nlohmann::json& node, const TextCollator& collator) {
  std::vector<std::string> texts;
  if (node.is_object())
    for (const auto& value : node)
      if (value.is_string()) texts.push_back(value.get<std::string>());
  std::vector<Entry> entries;
  entries.reserve(texts.size());
  for (const std::string& text : texts)
    if (Entry entry; parse(text, entry)) entries.push_back(entry);
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    if (a.seconds != b.seconds) return a.seconds < b.seconds;
    return collator.compare(a.rest, b.rest) < 0;
  });
  std::vector<std::string> board;
  board.reserve(entries.size());
  for (const Entry& entry : entries) board.push_back(*entry.text);
  return board;
}

}  // namespace quillby
