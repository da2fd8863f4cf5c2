/*
 * Ranks the players of a challenge day, reads ranking strings back into rows and decides which old
 * days go. A day node becomes fixed-width score strings whose plain digits can later be cut apart
 * by position. A level node is split into groups by date played, and a list of such dates is
 * turned into one use per date, in the same order. Input of the wrong shape gives an empty result,
 * is skipped or goes without a date, and a group without a date is kept.
 */
#include "results/ChallengeBoard.hpp"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "core/ChallengePost.hpp"
#include "platform/database/DatabasePath.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/localization/Collation.hpp"

namespace quillby {
namespace {

using namespace std::chrono;

// Three digits of right answers, then three of the time left or, in a weekly record, of whatever
// recordedPlay accepts; the player key starts at this offset in both.
constexpr std::size_t kDigits = 6;
constexpr std::size_t kRegionLength = 2;
constexpr int kLargestCount = 999;

bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number of at most three digits, stored as a number or as its decimal text.
std::optional<int> smallCount(const nlohmann::json& value) {
  // A float such as 10.0 is refused here. An unsigned value too large for long long turns negative
  // in the conversion and fails the range test.
  if (value.is_number_integer()) {
    const auto number = value.get<long long>();
    if (number < 0 || number > kLargestCount) return std::nullopt;
    return static_cast<int>(number);
  }
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // The length is checked before stoi, so the conversion cannot overflow; "007" passes and gives
    // 7.
    if (!allDigits(text) || text.size() > 3) return std::nullopt;
    return std::stoi(text);
  }
  return std::nullopt;
}

// The years a player's "year" may name.
constexpr long long kFirstYear = 1970;
constexpr long long kLastYear = 9999;

// The caller must have checked that at least three characters are there and that they are digits.
// "073" gives 0 + 70 + 3 = 73.
int threeDigits(std::string_view text) {
  return (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
}

}  // namespace

lettersModel defaultLettersModel() {
  // Each list gets one element, so the lists stay the same length; boardRow turns this score into
  // no row.
  return {{"No Players Yet"}, {0}, {kLongestChallengeSeconds}, {std::string(kNoPlayerScore)}};
}

std::string rankingString(int correct, int seconds, std::string_view playerKey) {
  char digits[16];
  // Zero padding keeps both numbers at fixed offsets, which boardRow relies on. That holds for 0
  // to 999 right and 0 to 500 seconds, the ranges parseDayBoard lets through.
  std::snprintf(digits, sizeof digits, "%03d%03d", correct, kLongestChallengeSeconds - seconds);
  return digits + std::string(playerKey);
}

lettersModel parseDayBoard(const nlohmann::json& day, const TextCollator& collator) {
  lettersModel model;
  if (!day.is_object()) return model;
  for (const auto& [key, player] : day.items()) {
    if (!player.is_object()) continue;
    const auto correct = player.contains("correct") ? smallCount(player["correct"]) : std::nullopt;
    const auto time = player.contains("time") ? smallCount(player["time"]) : std::nullopt;
    // A time of 501 would leave -1, printed as "-01", and the string could no longer be read back
    // as six digits.
    if (!correct || !time || *time > kLongestChallengeSeconds) continue;
    model.username.push_back(unescapeKey(key));
    model.correct.push_back(*correct);
    model.time.push_back(*time);
  }
  // Positions are sorted instead of the lists themselves, so that one index still finds the same
  // player in all three lists; only the scores come out in board order.
  std::vector<std::size_t> order(model.username.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (model.correct[a] != model.correct[b]) return model.correct[a] > model.correct[b];
    if (model.time[a] != model.time[b]) return model.time[a] < model.time[b];
    return collator.compare(model.username[a], model.username[b]) > 0;
  });
  model.score.reserve(order.size());
  for (const std::size_t at : order)
    model.score.push_back(rankingString(model.correct[at], model.time[at], model.username[at]));
  return model;
}

std::optional<BoardRow> boardRow(std::string_view score, int questions) {
  if (score == kNoPlayerScore || questions <= 0) return std::nullopt;
  // The size test comes first, so that the cuts below stay inside the string: six digits and a
  // two-letter region need at least 8 characters.
  if (score.size() < kDigits + kRegionLength || !allDigits(score.substr(0, kDigits)))
    return std::nullopt;
  BoardRow row;
  row.name = std::string(score.substr(kDigits));
  row.region = std::string(score.substr(score.size() - kRegionLength));
  // The cast cuts and does not round: 10 right of 12 is 83.33 and gives 83.
  row.percent = static_cast<int>(threeDigits(score) * 100.0 / questions);
  // Undoes the subtraction made in rankingString: "427" gives 500 - 427 = 73 seconds.
  row.seconds = kLongestChallengeSeconds - threeDigits(score.substr(3));
  return row;
}

std::optional<sys_days> playedDate(std::string_view dayKey, const nlohmann::json& player,
                                   year_month_day today) {
  const std::string key(dayKey);
  if (!allDigits(key) || key.size() > 3) return std::nullopt;
  const int day = std::stoi(key);
  // The same day number can be another date in another year: day 60 is 29 February in a leap year
  // and 1 March otherwise. Day 366 of a common year gives nothing.
  const auto dateIn = [day](int year) -> std::optional<sys_days> {
    const sys_days first{std::chrono::year{year} / January / 1};
    if (day < 1 || day > (std::chrono::year{year}.is_leap() ? 366 : 365)) return std::nullopt;
    return first + days{day - 1};
  };
  // A player that is not an object is dated like one without a year.
  const auto stored = player.is_object() ? player.find(kPlayerYearKey) : player.end();
  if (player.is_object() && stored != player.end()) {
    // A year that is present but unusable ends the search with no date. The fallback below is only
    // for players without a year, so a bad one is never replaced by a guess.
    if (!stored->is_number_integer()) return std::nullopt;
    const auto year = stored->get<long long>();
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    return dateIn(static_cast<int>(year));
  }
  // Day 366 exists only in leap years: at most four years back.
  for (int year = static_cast<int>(today.year()), tries = 0; tries < 5; --year, ++tries)
    if (const auto date = dateIn(year); date && *date <= sys_days{today}) return date;
  return std::nullopt;
}

std::vector<DayGroup> groupDays(const nlohmann::json& level, year_month_day today) {
  std::vector<DayGroup> groups;
  // items() refers to the value it walks and does not own it, so the children are held in named
  // variables that outlive the loops.
  const nlohmann::json days = keyedChildren(level);
  for (const auto& [dayKey, day] : days.items()) {
    const std::size_t first = groups.size();
    const nlohmann::json players = keyedChildren(day);
    for (const auto& [playerKey, player] : players.items()) {
      const auto date = playedDate(dayKey, player, today);
      // The search starts at this day node's first group, so players of different day nodes are
      // never merged. Players without a date compare equal and share a group.
      auto group = std::find_if(groups.begin() + static_cast<std::ptrdiff_t>(first), groups.end(),
                                [&](const DayGroup& g) { return g.date == date; });
      if (group == groups.end()) {
        // push_back may move the groups and invalidate the iterator, so it is taken again
        // afterwards.
        groups.push_back({dayKey, date});
        group = groups.end() - 1;
      }
      group->players[playerKey] = player;
    }
    // Known only once all players of the day are placed, since a later player can open a second
    // group.
    for (std::size_t at = first; at < groups.size(); ++at)
      groups[at].wholeDay = groups.size() - first == 1;
  }
  return groups;
}

std::vector<DayUse> planDays(const std::vector<std::optional<sys_days>>& dates, sys_days today) {
  std::vector<int> known;
  bool clockBehind = false;
  for (const auto& date : dates) {
    if (!date) continue;
    // The age in days; a negative one is a date after today.
    const int age = static_cast<int>((today - *date).count());
    clockBehind = clockBehind || age < 0;
    known.push_back(age);
  }
  // Repeated ages are dropped, so that the second newest is really another date. With ages 0, 3
  // and 5, the newest is 0 and the second newest 3, so 3 is kept and 5 is deleted.
  std::sort(known.begin(), known.end());
  known.erase(std::unique(known.begin(), known.end()), known.end());
  const auto past = std::lower_bound(known.begin(), known.end(), 0);
  const int newest = past == known.end() ? 0 : *past;
  // A date a year old or more is never the second one kept: it is last year's, not a gap.
  const bool recentSecond = past != known.end() && past + 1 != known.end() && *(past + 1) < 365;
  const int secondNewest = recentSecond ? *(past + 1) : newest;

  std::vector<DayUse> plan;
  for (const auto& date : dates) {
    // The -1 only keeps a missing date out of the two tests for 0 and 1; the branch after them
    // keeps it by testing the date itself.
    const int age = date ? static_cast<int>((today - *date).count()) : -1;
    if (age == 0)
      plan.push_back(DayUse::Today);
    else if (age == 1)
      plan.push_back(DayUse::Yesterday);
    else if (!date || clockBehind || age <= secondNewest || age - newest < 2)
      plan.push_back(DayUse::Keep);
    else
      plan.push_back(DayUse::Delete);
  }
  return plan;
}

std::optional<WeeklyBest> weeklyBest(std::string_view record) {
  if (!recordedPlay(record)) return std::nullopt;
  // Six digits, at least one letter of name, a blank and the region make 10 characters; the length
  // test also keeps the index below from wrapping.
  if (record.size() < kDigits + 1 + kRegionLength + 1) return std::nullopt;
  const std::string_view key = record.substr(kDigits);
  const std::string_view region = key.substr(key.size() - kRegionLength);
  if (key[key.size() - kRegionLength - 1] != ' ') return std::nullopt;
  // The name is cut off before it is unescaped, because unescaping can change the length and so
  // the offsets.
  return WeeklyBest{unescapeKey(key.substr(0, key.size() - kRegionLength - 1)),
                    std::string(region)};
}

}  // namespace quillby
