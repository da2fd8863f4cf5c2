#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quillby {

class TextCollator;

// One day's players of a challenge board, one entry per player whose node has the expected
// shape: `username` the player key as typed, `correct` and `time` the posted values, `score` the
// ranking strings in board order (best first). `username`, `correct` and `time` keep the order
// the database gave.
struct lettersModel {
  std::vector<std::string> username;
  std::vector<int> correct;
  std::vector<int> time;
  std::vector<std::string> score;
};

// The model of a day nobody has played yet: one entry that shows no row.
lettersModel defaultLettersModel();
inline constexpr std::string_view kNoPlayerScore = "000000";

// Right answers and 500 minus the time, each as at least three digits, then the player key:
// 10 right in 73 seconds by Mia AU gives "010427Mia AU".
std::string rankingString(int correct, int seconds, std::string_view playerKey);

// A day node's players ("Mia AU": {"correct": 10, "time": 73}) as a ranked model: more right
// answers first, then less time, then the player key in descending culture order. A player whose
// "correct" or "time" is missing, is not a whole number (or its decimal text), is negative, or
// whose time passes 500, is left out; the key is shown unescaped.
lettersModel parseDayBoard(const nlohmann::json& day, const TextCollator& collator);

// A board row read back from a ranking string of `parseDayBoard`.
struct BoardRow {
  std::string name;    // the player key, region code included
  std::string region;  // its last two characters
  int percent = 0;     // right answers out of `questions`, cut to a whole number
  int seconds = 0;
};
// Nothing for the no-player entry or a string of another shape.
std::optional<BoardRow> boardRow(std::string_view score, int questions);

// What the day read does with one day child of a level.
enum class DayUse { Today, Yesterday, Delete, Keep };
// `dayKeys` the level's day keys as stored; `today` the UTC day of the year; `daysLastYear` 365 or
// 366. Today and yesterday are shown (on 1 January yesterday is the last day of the year before).
// A day two or more days old is deleted, except that the two newest days present are never
// deleted and a day is deleted only when it is two or more days older than the newest day present
// too, so that a clock running ahead cannot wipe the boards. A key larger than today (other than
// yesterday over the year end) and a key that is no day number are kept.
std::vector<DayUse> planDays(const std::vector<std::string>& dayKeys, int today, int daysLastYear);

// The weekly best record ("010073Mia AU"): the child's name alone ("Mia") and the region ("AU");
// nothing when the record has no six digits, no name or no region.
struct WeeklyBest {
  std::string name;
  std::string region;
};
std::optional<WeeklyBest> weeklyBest(std::string_view record);

}  // namespace quillby
