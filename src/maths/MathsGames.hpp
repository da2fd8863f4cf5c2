#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillby {

// The maths games of the maths screen, by their number (the game buttons' tags and the entries of
// the best game times).
enum MathsGame : int {
  kFillInTheBlanks = 0,
  kMathsWordSearch = 1,
  kMathsMultipleChoice = 2,
  kNumberScramble = 3,
  kMathsCrossword = 4,
  kMathsBalloons = 5,
};
inline constexpr int kMathsGameCount = 6;

// Fill in the blanks: the question with its multiplier r left out ("? × 7 =") and the result
// shown beside it. The child types the missing number, which takes the place of the "?" in front
// of `rest`. For subtraction the missing number is r + 12 ("? - 5 =" with 10 shown: 15).
struct BlankQuestion {
  std::string text;  // "? × 7 ="
  std::string rest;  // " × 7 ="
  int shown = 0;     // the result: 28
  int missing = 0;   // the number to type: 4
};
std::optional<BlankQuestion> blankQuestion(std::string_view kind, int multiplier, int table);

// Multiple choice: the three numbers of the choice buttons, the answer in `slot` (0 to 2) and two
// near misses beside it. No miss equals the answer; the two misses may equal each other.
std::optional<std::array<int, 3>> multipleChoiceNumbers(std::string_view kind, int multiplier,
                                                        int table, int slot);

// Answers a grid game can lay: at most 99 and written in at most 12 characters (the grid is 14
// wide and a word search word starts at least one column in from each side).
bool fitsTheMathsGrid(int answer, const std::string& words);

// The preference key of a child's best game times of one table: the table is the table number
// (1 to 12) or, for the advanced tables, the index 1 to 7, never the advanced table's value.
std::string mathsBestGameTimesKey(std::string_view child, std::string_view kind, int table);

}  // namespace quillby
