/*
 * Records a finished challenge. The play goes to the day's node of the database and, if it beats
 * the best of its level, to the week's node; the last day played and the weekly total are kept in
 * login's static fields and in the preferences under the child's name. postChallenge runs these
 * steps in order. The four kinds share one path: stateOf gives the fields and keys of a kind,
 * kindWord its part of the node names. The weekly best is decided inside a database update,
 * against the node handed to it there.
 */
#include "core/ChallengePost.hpp"

#include <cstdio>
#include <ctime>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Services.hpp"
#include "platform/localization/Culture.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {
namespace {

using namespace std::chrono;

// A record starts with two zero-padded fields of three digits, correct answers and then seconds;
// the player's key follows.
constexpr std::size_t kScoreDigits = 6;

// The last-played day's year is kept under the day's key followed by this.
constexpr const char* kYearSuffix = "Year";

// The app state and per-child keys a kind's posts keep.
struct KindState {
  // The references reach login's static fields, so even a const KindState can write to them, as
  // loadLastPlayedYears does.
  int& lastPlayed;
  int& lastPlayedYear;
  int& weeklyTotal;
  std::string& weeklyBest;
  const char* lastPlayedKey;
  const char* weeklyTotalKey;
};

KindState stateOf(ChallengeKind kind) {
  switch (kind) {
    case ChallengeKind::Multiplication:
      return {login::lastPlayedMultiplicationChallenge,
              login::lastPlayedMultiplicationChallengeYear,
              login::totalWeeklyMultiplicationChallengeScore,
              login::bestWeeklyMultiplicationChallengePlayer,
              "lastPlayedMultiplicationChallenge",
              "totalWeeklyMultiplicationChallengeScore"};
    case ChallengeKind::Addition:
      return {login::lastPlayedAdditionChallenge,
              login::lastPlayedAdditionChallengeYear,
              login::totalWeeklyAdditionChallengeScore,
              login::bestWeeklyAdditionChallengePlayer,
              "lastPlayedAdditionChallenge",
              "totalWeeklyAdditionChallengeScore"};
    case ChallengeKind::Subtraction:
      return {login::lastPlayedSubtractionChallenge,
              login::lastPlayedSubtractionChallengeYear,
              login::totalWeeklySubtractionChallengeScore,
              login::bestWeeklySubtractionChallengePlayer,
              "lastPlayedSubtractionChallenge",
              "totalWeeklySubtractionChallengeScore"};
    // Spelling is returned after the switch, so that every path gives a result.
    case ChallengeKind::Spelling:
      break;
  }
  return {login::lastPlayedSpellingChallenge,
          login::lastPlayedSpellingChallengeYear,
          login::totalWeeklySpellingChallengeScore,
          login::bestWeeklySpellingChallengePlayer,
          "lastPlayedSpellingChallenge",
          "totalWeeklySpellingChallengeScore"};
}

std::string yearKeyOf(const KindState& state) {
  return std::string(state.lastPlayedKey) + kYearSuffix;
}

// The weekday in the machine's own time zone. tm_wday and weekday both count from Sunday as 0, so
// the number carries over; if the conversion fails, the UTC weekday is used.
weekday localWeekday(TimePoint when) {
  const std::time_t seconds = system_clock::to_time_t(when);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return weekday{floor<days>(when)};
  return weekday{static_cast<unsigned>(local.tm_wday)};
}

// The weekly total starts again on the culture's first day of the week, whenever the week
// differs from the week the last play's day number falls in (counted in sevens from 1 January),
// and when the last play was in another year.
void restartWeeklyTotal(KindState& state, TimePoint now, int week, int year,
                        const WeekCulture& culture) {
  // Day 45 gives 45 / 7 + 1 = 7. Day 0 means no play yet, and "never" equals no week number, so
  // the total is cleared.
  const std::string lastPlayedWeek =
      state.lastPlayed == 0 ? "never" : std::to_string(state.lastPlayed / 7 + 1);
  if (localWeekday(now) == culture.firstDay || std::to_string(week) != lastPlayedWeek ||
      state.lastPlayedYear != year)
    state.weeklyTotal = 0;
}

std::string levelKey(int level) {
  return std::to_string(level);
}

}  // namespace

std::string_view kindWord(ChallengeKind kind) {
  switch (kind) {
    case ChallengeKind::Multiplication:
      return "Multiplication";
    case ChallengeKind::Addition:
      return "Addition";
    case ChallengeKind::Subtraction:
      return "Subtraction";
    case ChallengeKind::Spelling:
      break;
  }
  return "Spelling";
}

// The fixed width lets recordedPlay read by position: 8 correct in 45 seconds gives "008045". Both
// values must lie between 0 and 999, as a fourth digit would shift the fields.
std::string challengeScore(int correct, int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%03d%03d", correct, seconds);
  return text;
}

std::string playerKey(std::string_view child, std::string_view region) {
  return std::string(child) + " " + std::string(region);
}

DatabasePath dailyChallengeNode(ChallengeKind kind, int level, int day) {
  return dailyLevelNode(kind, level) / day;
}

DatabasePath dailyLevelNode(ChallengeKind kind, int level) {
  return DatabasePath("Daily" + std::string(kindWord(kind)) + "Challenge") / level;
}

nlohmann::json playerEntry(int correct, int seconds, int year) {
  return {{"correct", correct}, {"time", seconds}, {kPlayerYearKey, year}};
}

DatabasePath weeklyNode(ChallengeKind kind, int week) {
  return DatabasePath("Best" + std::string(kindWord(kind)) + "Challenge") / week;
}

DatabasePath weeklyBestNode(ChallengeKind kind, int week, int level) {
  return weeklyNode(kind, week) / level;
}

// Week numbers come round every year, so a record counts only when the year stored for its level
// is the ISO year asked for. A missing record, one that is not text or one without a year gives
// nothing.
std::optional<std::string> recordOfWeek(const nlohmann::json& weekNode, int level, IsoWeek week) {
  const nlohmann::json levels = keyedChildren(weekNode);
  const auto record = levels.find(levelKey(level));
  if (record == levels.end() || !record->is_string() || !levels.contains(kRecordYearsKey))
    return std::nullopt;
  const nlohmann::json years = keyedChildren(levels[kRecordYearsKey]);
  const auto year = years.find(levelKey(level));
  if (year == years.end() || !year->is_number_integer() || year->get<long long>() != week.year)
    return std::nullopt;
  return record->get<std::string>();
}

// Gives the whole week node with this play's record in it, or nothing when the play does not beat
// the one held. A record from another year, or one without six leading digits, counts as none and
// is replaced.
std::optional<nlohmann::json> withWeeklyBest(const nlohmann::json& weekNode, int level,
                                             IsoWeek week, ChallengePlay play,
                                             const std::string& record) {
  const auto held = recordOfWeek(weekNode, level, week);
  if (!beatsRecord(play, held ? recordedPlay(*held) : std::nullopt)) return std::nullopt;
  // The other levels' records stay as they are, whoever wrote them.
  nlohmann::json next = keyedChildren(weekNode);
  nlohmann::json years = keyedChildren(next.value(kRecordYearsKey, nlohmann::json()));
  // The record and its year go in together, since recordOfWeek ignores a record without its year.
  next[levelKey(level)] = record;
  years[levelKey(level)] = week.year;
  next[kRecordYearsKey] = std::move(years);
  return next;
}

void postWeeklyBest(RealtimeDatabase& database, ChallengeKind kind, int level, IsoWeek week,
                    ChallengePlay play, const std::string& record) {
  // The lambdas capture by value because they may run after this function has returned.
  database.update(
      weeklyNode(kind, week.week),
      [=](const nlohmann::json& node) { return withWeeklyBest(node, level, week, play, record); },
      [kind, level, week](const DatabaseReply& reply) {
        // A record that could not be compared is left alone rather than written over blindly.
        if (!reply.ok) return;
        // Taken from the reply's node rather than from this play, which may have lost.
        if (const auto kept = recordOfWeek(reply.value, level, week); kept && recordedPlay(*kept))
          stateOf(kind).weeklyBest = *kept;
      });
}

// Day numbers repeat, so the year is compared too: day 45 of last year is not day 45 of this one.
bool playedOn(ChallengeKind kind, int day, int year) {
  const KindState state = stateOf(kind);
  return state.lastPlayed == day && state.lastPlayedYear == year;
}

void loadLastPlayedYears(const PreferenceStore& prefs, const std::string& child) {
  for (const ChallengeKind kind : {ChallengeKind::Spelling, ChallengeKind::Multiplication,
                                   ChallengeKind::Addition, ChallengeKind::Subtraction}) {
    const KindState state = stateOf(kind);
    // A missing year reads as 0, which matches no real year: playedOn then says no, and the next
    // post restarts the weekly total.
    state.lastPlayedYear = prefs.getInt(child + yearKeyOf(state), 0);
  }
}

// Reads "008045" and whatever follows it as 8 correct in 45 seconds. Text that is too short or has
// another character among the first six gives nothing.
std::optional<ChallengePlay> recordedPlay(std::string_view record) {
  if (record.size() < kScoreDigits) return std::nullopt;
  for (std::size_t at = 0; at < kScoreDigits; ++at)
    if (record[at] < '0' || record[at] > '9') return std::nullopt;
  const auto number = [&](std::size_t from) {
    return (record[from] - '0') * 100 + (record[from + 1] - '0') * 10 + (record[from + 2] - '0');
  };
  return ChallengePlay{number(0), number(3)};
}

// More correct answers win, then fewer seconds: 9 in 60 seconds beats 8 in 20. An equal play does
// not win, so the earlier holder stays.
bool beatsRecord(ChallengePlay play, const std::optional<ChallengePlay>& record) {
  if (!record) return true;
  if (play.correct != record->correct) return play.correct > record->correct;
  return play.seconds < record->seconds;
}

// Taken from the UTC date, so players in different time zones post to the same week at the same
// moment.
IsoWeek challengeWeek(TimePoint now) {
  return isoWeek(year_month_day{floor<days>(now)});
}

void postChallenge(const Services& services, ChallengeKind kind, int correct, int seconds) {
  // Capped first, so that the daily entry, the total and the record use the same number.
  seconds = cappedChallengeSeconds(seconds);
  const int level = choice::challengeLevel;
  const TimePoint now = services.clock->now();
  const int day = login::dayOfYear;
  // A yearOfDay of 0 counts as not set, and the clock's UTC year is used.
  const int year = login::yearOfDay != 0 ? login::yearOfDay : utcYear(now);
  const std::string player = playerKey(login::selectedChild, regionCode(services.deviceLocale));
  if (services.database != nullptr)
    services.database->set(dailyChallengeNode(kind, level, day) / player,
                           playerEntry(correct, seconds, year));

  const WeekCulture culture = weekCulture(services.deviceLocale);
  const IsoWeek week = challengeWeek(now);
  KindState state = stateOf(kind);
  // Has to run before the last play's day and year are overwritten, since it compares them with
  // the current week, and before the new score is added, which it would otherwise clear.
  restartWeeklyTotal(state, now, week.week, year, culture);
  state.lastPlayed = day;
  state.lastPlayedYear = year;
  const std::string score = challengeScore(correct, seconds);
  // The padded score is added as one number: "008045" adds 8045, so a correct answer weighs 1000
  // and a second 1.
  state.weeklyTotal += std::stoi(score);
  // The day, its year and the total land together: a day is never kept with another's year.
  PreferenceStore& prefs = *services.prefs;
  const std::string& child = login::selectedChild;
  prefs.transaction([&] {
    prefs.setInt(child + state.lastPlayedKey, day);
    prefs.setInt(child + yearKeyOf(state), year);
    prefs.setInt(child + state.weeklyTotalKey, state.weeklyTotal);
  });

  // Without a database the play still counts locally: only this post and the daily entry are left
  // out.
  if (services.database != nullptr)
    postWeeklyBest(*services.database, kind, level, week, {correct, seconds}, score + player);
}

}  // namespace quillby
