#pragma once

#include <chrono>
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

// The UTC date a player of a day node played on: the day key as a day of the year in the
// player's "year", or, for a player stored without one, of the latest year in which that day is
// not after `today` (so on 1 January day 365 or 366 is yesterday, and a day above today is of the
// year before). Nothing for a key that is no day of that year, or a year that is no year.
std::optional<std::chrono::sys_days> playedDate(std::string_view dayKey,
                                                const nlohmann::json& player,
                                                std::chrono::year_month_day today);

// The players of one day node who played on one date: a day node holds one group, or several
// when a day number that came round again holds players of other years.
struct DayGroup {
  std::string dayKey;
  std::optional<std::chrono::sys_days> date;
  nlohmann::json players = nlohmann::json::object();  // stored player key: player node
  bool wholeDay = true;                               // no other group shares the day node
};
// A level node's groups, by day key in the database's order (a day answered as an array is read
// by index).
std::vector<DayGroup> groupDays(const nlohmann::json& level, std::chrono::year_month_day today);

// What the day read does with one group.
enum class DayUse { Today, Yesterday, Delete, Keep };
// Today and yesterday are shown. A group two or more days old is deleted, except that the two
// newest dates present are never deleted (the second only while less than a year old) and a
// group is deleted only when it is two or more days older than the newest date present too, so
// that a clock running ahead cannot wipe the boards;
// and when some player's date is after today, this clock runs behind the others and nothing is
// deleted. A group of no date is kept.
std::vector<DayUse> planDays(const std::vector<std::optional<std::chrono::sys_days>>& dates,
                             std::chrono::sys_days today);

// The weekly best record ("010073Mia AU"): the child's name alone ("Mia") and the region ("AU");
// nothing when the record has no six digits, no name or no region.
struct WeeklyBest {
  std::string name;
  std::string region;
};
std::optional<WeeklyBest> weeklyBest(std::string_view record);

}  // namespace quillby
