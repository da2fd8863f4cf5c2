#include "lists/ScannedWords.hpp"

#include "lists/CustomListStore.hpp"
#include "platform/text/Utf16.hpp"

namespace quillby {
namespace {

constexpr std::string_view kSplitCharacters = ",\n ";
constexpr std::string_view kWordTrim = "1*.234567890!?!,)(";
constexpr std::string_view kTextTrim = "1*. 234567890!?!,)(";

std::string_view trimmed(std::string_view text, std::string_view set) {
  const auto first = text.find_first_not_of(set);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(set) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string withTypographicApostrophes(std::string_view piece) {
  std::string result;
  for (const char c : piece)
    result += c == '\'' ? std::string_view("\u2019") : std::string_view(&c, 1);
  return result;
}

// Not empty, and short enough for the stored form: a longer "word" is no word of a printed list.
bool storable(std::string_view word) {
  return !word.empty() && utf16Length(word) <= CustomListStore::kLongestEntry;
}

// The length of a character a list word may not hold at `at` (a path separator, a control
// character, or the second dot of ".."), or 0.
std::size_t refusedAt(std::string_view word, std::size_t at) {
  const auto byte = static_cast<unsigned char>(word[at]);
  if (byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F) return 1;
  if (byte == '.' && at + 1 < word.size() && word[at + 1] == '.') return 2;
  if (byte == 0xC2 && at + 1 < word.size()) {
    const auto next = static_cast<unsigned char>(word[at + 1]);
    if (next >= 0x80 && next <= 0x9F) return 2;
  }
  return 0;
}

// `word` cut at every character a list word may not hold, each part trimmed, empty parts dropped.
void appendSavableParts(std::string_view word, std::vector<std::string>& words) {
  std::size_t start = 0;
  for (std::size_t at = 0; at <= word.size();) {
    const std::size_t refused = at < word.size() ? refusedAt(word, at) : 1;
    if (refused == 0) {
      ++at;
      continue;
    }
    if (const auto part = trimmed(word.substr(start, at - start), kWordTrim); storable(part))
      words.emplace_back(part);
    at += refused;
    start = at;
  }
}

}  // namespace

std::vector<std::string> scannedWords(std::string_view text) {
  std::vector<std::string> words;
  if (utf16Length(trimmed(text, kTextTrim)) <= 1) return words;
  for (const std::string_view piece : split(text, kSplitCharacters)) {
    const std::string typographic = withTypographicApostrophes(piece);
    const std::string_view word = trimmed(typographic, kWordTrim);
    if (word.empty()) continue;
    if (CustomListStore::isSafeWord(word)) {
      if (storable(word)) words.emplace_back(word);
    } else {
      appendSavableParts(word, words);
    }
  }
  return words;
}

std::string recognitionLanguageHint(std::string_view locale) {
  if (locale == "sv_SE") return "swedish";
  if (locale == "fr_FR") return "french";
  if (locale == "es_ES") return "spanish";
  if (locale == "de_DE") return "german";
  return "english";
}

}  // namespace quillby
