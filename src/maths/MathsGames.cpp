/*
 * Turns a maths kind, a multiplier r and a table n into what the maths games need: a question with
 * a gap, three choice numbers, a size check and a preference key. No state is kept between calls,
 * and an unknown kind gives no question and no choices.
 */
#include "maths/MathsGames.hpp"

#include "core/TimesSign.hpp"
#include "maths/MathsQuestions.hpp"
#include "platform/text/Letters.hpp"

namespace quillby {
namespace {

constexpr int kLongestGridAnswer = 99;
constexpr std::size_t kLongestGridWord = 12;

}  // namespace

std::optional<BlankQuestion> blankQuestion(std::string_view kind, int multiplier, int table) {
  const std::string n = std::to_string(table);
  auto question = [](std::string rest, int shown, int missing) {
    return BlankQuestion{"?" + rest, rest, shown, missing};
  };
  if (kind == kBasicTables || kind == kAdvancedTables)
    return question(std::string(kTimesSign) + n + " =", multiplier * table, multiplier);
  if (kind == kAddition) return question(" + " + n + " =", multiplier + table, multiplier);
  // The added 12 keeps the result above zero for multipliers from 1 and tables up to 12: 1 and 12
  // give "? - 12 =" with 1 shown and 13 missing.
  if (kind == kSubtraction)
    return question(" - " + n + " =", multiplier + 12 - table, multiplier + 12);
  return std::nullopt;
}

std::optional<std::array<int, 3>> multipleChoiceNumbers(std::string_view kind, int multiplier,
                                                        int table, int slot) {
  const int r = multiplier, n = table;
  if (kind == kBasicTables || kind == kAdvancedTables) {
    const int p = r * n;
    // Multiplier 4 and table 7 give 35, 27, 28 here, 29, 28, 40 for slot 1 and 28, 33, 35 for any
    // other slot.
    if (slot == 2) return std::array{p + n, p - 1, p};
    if (slot == 1) return std::array{p + 1, p, (n + 1) * (r + 1)};
    return std::array{p, p + 5, n * (r + 1)};
  }
  if (kind == kAddition) {
    const int s = r + n;
    if (slot == 2) return std::array{s + n, s - 1, s};
    if (slot == 1) return std::array{s + 1, s, s + 2};
    return std::array{s, s + 5, s + 1};
  }
  if (kind == kSubtraction) {
    const int d = r + 12 - n;
    if (slot == 2) return std::array{d - n, d - 1, d};
    if (slot == 1) return std::array{d + 1, d, d - 1};
    return std::array{d, d + 5, d - 1};
  }
  return std::nullopt;
}

bool fitsTheMathsGrid(int answer, const std::string& words) {
  return answer <= kLongestGridAnswer && lettersOf(words).size() <= kLongestGridWord;
}

std::string mathsBestGameTimesKey(std::string_view child, std::string_view kind, int table) {
  // The table choice joins the same parts itself when it reads these times, so both must change
  // together.
  return std::string(child) + "bestGameTimes" + std::string(kind) + std::to_string(table);
}

}  // namespace quillby
