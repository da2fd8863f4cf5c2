/*
 * Writes and answers the questions of a maths test, picks the tables of a challenge and judges
 * typed answers. The advanced tables are translated between index and value by their position in
 * one array, so its order decides which stored times belong to which table. No state is kept
 * between calls.
 */
#include "maths/MathsQuestions.hpp"

#include <algorithm>
#include <charconv>
#include "core/TimesSign.hpp"

namespace quillby {
namespace {

constexpr std::array<int, kAdvancedTableCount> kAdvancedValues{13, 20, 25, 50, 75, 125, 175};
constexpr std::size_t kLongestTypedAnswer = 5;

}  // namespace

int advancedTableValue(int index) {
  // Also keeps the array access in range; index 3 reads entry 2, which is 25, and a second call
  // returns 25 as it is.
  if (index < 1 || index > kAdvancedTableCount) return index;
  return kAdvancedValues[static_cast<std::size_t>(index - 1)];
}

int advancedTableIndex(int value) {
  const auto found = std::find(kAdvancedValues.begin(), kAdvancedValues.end(), value);
  if (found == kAdvancedValues.end()) return value;
  return static_cast<int>(found - kAdvancedValues.begin()) + 1;
}

std::optional<MathsQuestion> mathsQuestion(std::string_view kind, int multiplier, int table) {
  const std::string r = std::to_string(multiplier), n = std::to_string(table);
  if (kind == kBasicTables || kind == kAdvancedTables)
    return MathsQuestion{r + std::string(kTimesSign) + n, multiplier * table};
  if (kind == kAddition) return MathsQuestion{r + " + " + n, multiplier + table};
  if (kind == kSubtraction)
    return MathsQuestion{std::to_string(multiplier + 12) + " - " + n, multiplier + 12 - table};
  return std::nullopt;
}

std::optional<std::array<int, 4>> challengeTables(int level, std::string_view kind) {
  // Every kind other than the basic tables, the advanced one included, gets four consecutive
  // tables.
  const bool times = kind == kBasicTables;
  switch (level) {
    case 1:
      return times ? std::array{1, 2, 5, 10} : std::array{1, 2, 3, 4};
    case 2:
      return times ? std::array{3, 4, 6, 7} : std::array{5, 6, 7, 8};
    case 3:
      return times ? std::array{8, 9, 11, 12} : std::array{9, 10, 11, 12};
    default:
      return std::nullopt;
  }
}

bool typedAnswerIsRight(std::string_view typed, int answer) {
  // Five characters at most also keep the number well within an int.
  if (typed.empty() || typed.size() > kLongestTypedAnswer) return false;
  int number = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
  // Parsing stops without an error at the first character that is no digit, so "12a" is refused
  // only because the end was not reached.
  return error == std::errc() && end == typed.data() + typed.size() && number == answer;
}

}  // namespace quillby
