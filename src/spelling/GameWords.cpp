/*
 * Makes the word material for the spelling games: wrong spellings to set beside the right one, and
 * words with one letter hidden. Misspellings come from a fixed table first and from random letter
 * loss once it is used up. Random positions come from the caller's Random, so the results depend
 * on its state and on the order of draws.
 */
#include "spelling/GameWords.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/engine/Random.hpp"
#include "platform/text/Letters.hpp"

namespace quillby {
namespace {

// Scanned from the top, so the order decides which misspellings a word gets: "night" gives "nite",
// then "neght", then a dropped letter.
constexpr std::pair<std::string_view, std::string_view> kMistakes[] = {
    {"ght", "te"}, {"th", "f"},    {"ie", "ei"},    {"ei", "ie"},   {"ll", "l"},  {"ion", "en"},
    {"ou", "e"},   {"aw", "or"},   {"ite", "ight"}, {"er", "ar"},   {"on", "en"}, {"an", "en"},
    {"y", "ey"},   {"ing", "eng"}, {"ail", "ale"},  {"ale", "ail"}, {"a", "e"},   {"le", "el"},
    {"i", "e"},    {"u", "oo"},    {"c", "k"},      {"v", "f"},     {"z", "s"},   {"ss", "s"},
    {"f", "th"},   {"ome", "um"},  {"o", "u"},      {"e", "i"},
};

std::string replacedEverywhere(std::string word, std::string_view pattern,
                               std::string_view replacement) {
  // The search resumes behind the inserted text. "y" becomes "ey", which contains "y" again, so
  // resuming at the same place would never end.
  for (std::size_t at = word.find(pattern); at != std::string::npos;
       at = word.find(pattern, at + replacement.size()))
    word.replace(at, pattern.size(), replacement);
  return word;
}

std::string withoutOneLetter(const std::string& word, Random& random) {
  std::vector<std::string> letters = lettersOf(word);
  // Without letters there is no position to draw or erase.
  if (letters.empty()) return word;
  letters.erase(letters.begin() + random.range(0, static_cast<int>(letters.size())));
  return joinLetters(letters);
}

}  // namespace

MultipleChoices multipleChoices(const std::string& word, Random& random) {
  MultipleChoices result;
  result.rightSlot = random.range(0, 4);
  std::size_t nextMistake = 0;
  for (int slot = 0; slot < 4; ++slot) {
    std::string& choice = result.choices[static_cast<std::size_t>(slot)];
    if (slot == result.rightSlot) {
      choice = word;
      continue;
    }
    // nextMistake carries over between slots, so each slot continues where the last one stopped.
    while (nextMistake < std::size(kMistakes) &&
           word.find(kMistakes[nextMistake].first) == std::string::npos)
      ++nextMistake;
    if (nextMistake < std::size(kMistakes)) {
      choice =
          replacedEverywhere(word, kMistakes[nextMistake].first, kMistakes[nextMistake].second);
      ++nextMistake;
    } else {
      choice = withoutOneLetter(word, random);
    }
  }
  return result;
}

int missingLetterIndex(std::size_t letterCount, Random& random) {
  // The upper bound is exclusive: 5 letters give 1 to 3, and 3 letters always give 1.
  if (letterCount >= 3) return random.range(1, static_cast<int>(letterCount) - 1);
  return letterCount == 2 ? 1 : 0;
}

std::string blankedWord(const std::vector<std::string>& letters, int index) {
  std::vector<std::string> shown = letters;
  // An empty word arrives with index 0 from missingLetterIndex and passes through unchanged.
  if (index >= 0 && static_cast<std::size_t>(index) < shown.size())
    shown[static_cast<std::size_t>(index)] = "_";
  return joinLetters(shown);
}

}  // namespace quillby
