#pragma once

#include <array>
#include <string>
#include <vector>

namespace quillby {

class Random;

// The four choices of multiple choice: the word in slot `rightSlot` and three misspellings made
// from the word by the common spelling mistakes, tried in a fixed order (a "ght" written "te",
// "th" written "f", ...), each mistake used once; when no further mistake applies, a misspelling
// drops one letter drawn at random. Patterns match exactly, case included.
struct MultipleChoices {
  std::array<std::string, 4> choices;
  int rightSlot = 0;
};
MultipleChoices multipleChoices(const std::string& word, Random& random);

// The letter fill in the blanks and pop the balloons hide: a position drawn from 1 to n - 2 in a
// word of n >= 3 letters, so the first and last letters always show; 1 in a two-letter word, 0 in
// a one-letter word (and in an empty one).
int missingLetterIndex(std::size_t letterCount, Random& random);
// The word with the letter at `index` shown as "_" ("c_t"); the word unchanged when there is no
// letter at `index`.
std::string blankedWord(const std::vector<std::string>& letters, int index);

}  // namespace quillby
