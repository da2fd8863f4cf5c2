/*
 * Records one finished challenge in three places: the day's node in the database, the child's
 * running weekly total, and the week's best record. postChallenge drives it: it caps the time,
 * posts the daily result, restarts or extends the weekly total in the app state and preferences,
 * and last reads the record, which the reply handler overwrites only when the play beats it.
 * Correct answers and seconds travel as six digits, written by challengeScore and read back by
 * recordedPlay.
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

constexpr std::size_t kScoreDigits = 6;

// The app state and per-child keys a kind's posts keep.
struct KindState {
  // These are references into login's shared state, so writing through a KindState, even a
  // temporary one, changes the app's own values.
  int& lastPlayed;
  int& weeklyTotal;
  std::string& weeklyBest;
  const char* lastPlayedKey;
  const char* weeklyTotalKey;
};

KindState stateOf(ChallengeKind kind) {
  switch (kind) {
    case ChallengeKind::Multiplication:
      return {login::lastPlayedMultiplicationChallenge,
              login::totalWeeklyMultiplicationChallengeScore,
              login::bestWeeklyMultiplicationChallengePlayer, "lastPlayedMultiplicationChallenge",
              "totalWeeklyMultiplicationChallengeScore"};
    case ChallengeKind::Addition:
      return {login::lastPlayedAdditionChallenge, login::totalWeeklyAdditionChallengeScore,
              login::bestWeeklyAdditionChallengePlayer, "lastPlayedAdditionChallenge",
              "totalWeeklyAdditionChallengeScore"};
    case ChallengeKind::Subtraction:
      return {login::lastPlayedSubtractionChallenge, login::totalWeeklySubtractionChallengeScore,
              login::bestWeeklySubtractionChallengePlayer, "lastPlayedSubtractionChallenge",
              "totalWeeklySubtractionChallengeScore"};
    case ChallengeKind::Spelling:
      break;
  }
  return {login::lastPlayedSpellingChallenge, login::totalWeeklySpellingChallengeScore,
          login::bestWeeklySpellingChallengePlayer, "lastPlayedSpellingChallenge",
          "totalWeeklySpellingChallengeScore"};
}

weekday localWeekday(TimePoint when) {
  const std::time_t seconds = system_clock::to_time_t(when);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return weekday{floor<days>(when)};
  // tm_wday counts from Sunday as 0, which is also how weekday reads a plain number.
  return weekday{static_cast<unsigned>(local.tm_wday)};
}

// The weekly total starts again on the culture's first day of the week, and whenever the week
// differs from the week the last play's day number falls in (counted in sevens from 1 January).
void restartWeeklyTotal(KindState& state, TimePoint now, int week, const WeekCulture& culture) {
  // Days 7 to 13 give "2" and day 14 gives "3". Day 0 stands for no play yet, and "never" matches
  // no week number, so the total then starts from zero.
  const std::string lastPlayedWeek =
      state.lastPlayed == 0 ? "never" : std::to_string(state.lastPlayed / 7 + 1);
  if (localWeekday(now) == culture.firstDay || std::to_string(week) != lastPlayedWeek)
    state.weeklyTotal = 0;
}

// Reads the week's record and writes the play over it only when the play is better.
void postWeeklyBest(RealtimeDatabase& database, Log& log, ChallengeKind kind, DatabasePath node,
                    ChallengePlay play, std::string record) {
  // The reply handler holds the database and log by reference, so both must outlive the read; the
  // node, play and record are its own copies.
  database.read(node, [&database, &log, kind, node, play, record](const DatabaseReply& reply) {
    // A record that could not be read is left alone rather than written over blindly.
    if (!reply.ok) return;
    std::optional<ChallengePlay> held;
    if (reply.value.is_string()) {
      const auto stored = reply.value.get<std::string>();
      held = recordedPlay(stored);
      if (held)
        stateOf(kind).weeklyBest = stored;
      else
        log.info("The week's best record of " + node.text() + " is not a score; it is replaced");
    }
    // With no text stored, or text that is not a score, held is empty and the play wins.
    if (!beatsRecord(play, held)) return;
    stateOf(kind).weeklyBest = record;
    database.set(node, record);
  });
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

std::string challengeScore(int correct, int seconds) {
  char text[32];
  // 12 correct in 45 seconds gives "012045". Three digits is a minimum width, so a value above 999
  // would shift the digits that recordedPlay expects.
  std::snprintf(text, sizeof text, "%03d%03d", correct, seconds);
  return text;
}

std::string playerKey(std::string_view child, std::string_view region) {
  return std::string(child) + " " + std::string(region);
}

DatabasePath dailyChallengeNode(ChallengeKind kind, int level, int day) {
  return DatabasePath("Daily" + std::string(kindWord(kind)) + "Challenge") / level / day;
}

DatabasePath weeklyBestNode(ChallengeKind kind, int week, int level) {
  // The week comes before the level here, while the daily node puts the level before the day.
  return DatabasePath("Best" + std::string(kindWord(kind)) + "Challenge") / week / level;
}

std::optional<ChallengePlay> recordedPlay(std::string_view record) {
  // Only the first six characters are judged, since the player's name follows them: "012045Maya
  // US" gives 12 correct in 45 seconds.
  if (record.size() < kScoreDigits) return std::nullopt;
  for (std::size_t at = 0; at < kScoreDigits; ++at)
    if (record[at] < '0' || record[at] > '9') return std::nullopt;
  const auto number = [&](std::size_t from) {
    return (record[from] - '0') * 100 + (record[from + 1] - '0') * 10 + (record[from + 2] - '0');
  };
  return ChallengePlay{number(0), number(3)};
}

bool beatsRecord(ChallengePlay play, const std::optional<ChallengePlay>& record) {
  if (!record) return true;
  if (play.correct != record->correct) return play.correct > record->correct;
  // With equal correct answers the shorter time wins; an exact tie leaves the earlier record
  // standing.
  return play.seconds < record->seconds;
}

int challengeWeek(TimePoint now, std::string_view deviceLocale) {
  return weekOfYear(year_month_day{floor<days>(now)}, weekCulture(deviceLocale));
}

void postChallenge(const Services& services, ChallengeKind kind, int correct, int seconds) {
  // Capped before anything is stored, so that the daily result, the weekly total and the record
  // all hold the same time.
  seconds = cappedChallengeSeconds(seconds);
  const int level = choice::challengeLevel;
  const std::string player = playerKey(login::selectedChild, regionCode(services.deviceLocale));
  // Without a database the weekly total is still kept on the device.
  if (services.database != nullptr)
    services.database->set(dailyChallengeNode(kind, level, login::dayOfYear) / player,
                           {{"correct", correct}, {"time", seconds}});

  const TimePoint now = services.clock->now();
  const WeekCulture culture = weekCulture(services.deviceLocale);
  const int week = challengeWeek(now, services.deviceLocale);
  KindState state = stateOf(kind);
  // Must run before lastPlayed is overwritten below, because it compares this week with the week
  // of the previous play.
  restartWeeklyTotal(state, now, week, culture);
  PreferenceStore& prefs = *services.prefs;
  state.lastPlayed = login::dayOfYear;
  prefs.setInt(login::selectedChild + state.lastPlayedKey, login::dayOfYear);
  const std::string score = challengeScore(correct, seconds);
  // The score is added as one number: "012045" adds 12045, so each correct answer weighs 1000 and
  // each second 1.
  state.weeklyTotal += std::stoi(score);
  prefs.setInt(login::selectedChild + state.weeklyTotalKey, state.weeklyTotal);

  if (services.database != nullptr)
    postWeeklyBest(*services.database, *services.log, kind, weeklyBestNode(kind, week, level),
                   {correct, seconds}, score + player);
}

}  // namespace quillby
