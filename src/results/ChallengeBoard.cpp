/*
 * Turns stored challenge results into ranked boards, decides which day boards to show, keep or
 * delete, and takes weekly records apart. parseDayBoard writes each ranking string with
 * rankingString, and boardRow reads it back by fixed positions, so both depend on six leading
 * digits and a region in the last two characters. Values of another shape are skipped or give
 * nothing.
 */
#include "results/ChallengeBoard.hpp"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "core/ChallengePost.hpp"
#include "platform/database/DatabasePath.hpp"
#include "platform/localization/Collation.hpp"

namespace quillby {
namespace {

constexpr std::size_t kDigits = 6;
constexpr std::size_t kRegionLength = 2;
constexpr int kLargestCount = 999;

// Empty text is refused explicitly, since all_of accepts an empty range and std::stoi would then
// throw.
bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number of at most three digits, stored as a number or as its decimal text.
std::optional<int> smallCount(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    // The range is checked before narrowing to int, so 5000000000 is refused rather than wrapped.
    const auto number = value.get<long long>();
    if (number < 0 || number > kLargestCount) return std::nullopt;
    return static_cast<int>(number);
  }
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (!allDigits(text) || text.size() > 3) return std::nullopt;
    return std::stoi(text);
  }
  return std::nullopt;
}

// The caller must pass at least three digits, as nothing is checked here: "042" gives 42.
int threeDigits(std::string_view text) {
  return (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
}

std::optional<int> dayNumber(const std::string& key, int daysLastYear) {
  if (!allDigits(key) || key.size() > 3) return std::nullopt;
  const int day = std::stoi(key);
  // 366 is accepted even after a year of 365 days, because the current year may be the leap year.
  if (day < 1 || day > std::max(daysLastYear, 366)) return std::nullopt;
  return day;
}

}  // namespace

lettersModel defaultLettersModel() {
  return {{"No Players Yet"}, {0}, {kLongestChallengeSeconds}, {std::string(kNoPlayerScore)}};
}

std::string rankingString(int correct, int seconds, std::string_view playerKey) {
  char digits[16];
  // The format pads but does not cut. The six digits hold for 0 to 999 right answers and 0 to 500
  // seconds, the ranges parseDayBoard lets through.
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
    // A longer time would make the second number negative and break the fixed width.
    if (!correct || !time || *time > kLongestChallengeSeconds) continue;
    model.username.push_back(unescapeKey(key));
    model.correct.push_back(*correct);
    model.time.push_back(*time);
  }
  // Positions are sorted instead of the players, so the three parallel lists stay in step.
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
  // The length is tested first, which keeps the substrings below within the text.
  if (score.size() < kDigits + kRegionLength || !allDigits(score.substr(0, kDigits)))
    return std::nullopt;
  BoardRow row;
  row.name = std::string(score.substr(kDigits));
  row.region = std::string(score.substr(score.size() - kRegionLength));
  // For "010427Mia AU" and 12 questions this is 1000 / 12, cut to 83, and the seconds are 500 -
  // 427 = 73.
  row.percent = static_cast<int>(threeDigits(score) * 100.0 / questions);
  row.seconds = kLongestChallengeSeconds - threeDigits(score.substr(3));
  return row;
}

std::vector<DayUse> planDays(const std::vector<std::string>& dayKeys, int today, int daysLastYear) {
  // Each day's age by the clock; over the year end a key above today is of the year before.
  std::vector<std::optional<int>> ages;
  std::vector<bool> lastYear;
  std::vector<int> known;
  for (const std::string& key : dayKeys) {
    const auto day = dayNumber(key, daysLastYear);
    std::optional<int> age;
    // With today 3 and 365 days last year, key 364 has age 4. Key 366 lies above both bounds and
    // gets no age, so it is kept.
    if (day && *day <= today)
      age = today - *day;
    else if (day && *day <= daysLastYear)
      age = today + daysLastYear - *day;
    ages.push_back(age);
    lastYear.push_back(day && *day > today);
    if (age) known.push_back(*age);
  }
  std::sort(known.begin(), known.end());
  // Keys such as "5" and "05" name the same day; left in, they would count as both the newest and
  // the second newest.
  known.erase(std::unique(known.begin(), known.end()), known.end());
  const int newest = known.empty() ? 0 : known.front();
  const int secondNewest = known.size() > 1 ? known[1] : newest;

  std::vector<DayUse> plan;
  for (std::size_t at = 0; at < dayKeys.size(); ++at) {
    const auto& age = ages[at];
    // With today 100 and keys 90, 95 and 99 the ages are 10, 5 and 1: 99 is yesterday, 95 is kept
    // as second newest, and 90 is deleted. A key above today is never deleted.
    if (!age)
      plan.push_back(DayUse::Keep);
    else if (*age == 0)
      plan.push_back(DayUse::Today);
    else if (*age == 1)
      plan.push_back(DayUse::Yesterday);
    else if (lastYear[at] || *age <= secondNewest || *age - newest < 2)
      plan.push_back(DayUse::Keep);
    else
      plan.push_back(DayUse::Delete);
  }
  return plan;
}

std::optional<WeeklyBest> weeklyBest(std::string_view record) {
  if (!recordedPlay(record)) return std::nullopt;
  // The shortest record is six digits, one character of name, a blank and two of region, ten in
  // all; this also keeps the positions below valid.
  if (record.size() < kDigits + 1 + kRegionLength + 1) return std::nullopt;
  const std::string_view key = record.substr(kDigits);
  const std::string_view region = key.substr(key.size() - kRegionLength);
  if (key[key.size() - kRegionLength - 1] != ' ') return std::nullopt;
  // The name is unescaped after the split, so the positions refer to the stored text.
  return WeeklyBest{unescapeKey(key.substr(0, key.size() - kRegionLength - 1)),
                    std::string(region)};
}

}  // namespace quillby
