#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillby {

// The maths kinds of the menus, as stored in keys and database paths.
inline constexpr std::string_view kBasicTables = "basic";
inline constexpr std::string_view kAdvancedTables = "advanced";
inline constexpr std::string_view kAddition = "addition";
inline constexpr std::string_view kSubtraction = "subtraction";

inline constexpr int kQuestionsPerTest = 12;
inline constexpr int kAdvancedTableCount = 7;

// The advanced tables are chosen by an index 1 to 7 and asked by their value (13, 20, 25, 50, 75,
// 125, 175). Keys and posts carry the index, questions the value. A number that is not one of
// the pair's own side comes back unchanged, so either call can be applied twice safely.
int advancedTableValue(int index);
int advancedTableIndex(int value);

// One question of a test: `multiplier` r of table n, written and answered by the maths kind
// ("7 × 3" = 21, "7 + 3" = 10, subtraction "19 - 3" = 16). An unknown kind has no question.
struct MathsQuestion {
  std::string text;
  int answer = 0;
};
std::optional<MathsQuestion> mathsQuestion(std::string_view kind, int multiplier, int table);

// The four tables a daily challenge draws each question's table from, by challenge level (1 to
// 3) and kind; none for a level not chosen.
std::optional<std::array<int, 4>> challengeTables(int level, std::string_view kind);

// A typed answer is right when it is a whole number of at most five digits equal to the answer
// ("007" is 7); empty or longer entries are wrong.
bool typedAnswerIsRight(std::string_view typed, int answer);

}  // namespace quillby
