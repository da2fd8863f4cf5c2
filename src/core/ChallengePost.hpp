#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/database/DatabasePath.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/localization/CalendarWeek.hpp"

namespace quillby {

class Log;
class PreferenceStore;
class RealtimeDatabase;
struct Services;

// The four daily challenges; each has its own day and weekly nodes, last-played day and weekly
// total.
enum class ChallengeKind { Spelling, Multiplication, Addition, Subtraction };

// "Spelling", "Multiplication", "Addition", "Subtraction": the word in the kind's node names.
std::string_view kindWord(ChallengeKind kind);

// A challenge time above this counts as this many seconds.
constexpr int kLongestChallengeSeconds = 500;
inline int cappedChallengeSeconds(int seconds) {
  return std::min(seconds, kLongestChallengeSeconds);
}

// The challenge score string: right answers and seconds, each as at least three digits
// (10 right in 73 seconds: "010073").
std::string challengeScore(int correct, int seconds);

// The child's name, a blank and the device's two-letter region code: "Mia AU".
std::string playerKey(std::string_view child, std::string_view region);

// "Daily<Kind>Challenge" / level / day: the day's players of a level. A player node holds
// "correct", "time" and, beside them, "year": the UTC year of the day, so that a day number that
// comes round again is not read as this year's (nodes from other devices may lack it).
DatabasePath dailyChallengeNode(ChallengeKind kind, int level, int day);
// "Daily<Kind>Challenge" / level: every day of a level, as the boards read them.
DatabasePath dailyLevelNode(ChallengeKind kind, int level);
inline constexpr const char* kPlayerYearKey = "year";
nlohmann::json playerEntry(int correct, int seconds, int year);

// "Best<Kind>Challenge" / week: the week's node. Under each level's key it holds the week's best
// record, the score string of the best play followed by its player key ("010073Mia AU"); under
// "years" / level, the ISO week-year that record was written in. A record without its year there
// (left by another device, or from a year before) is no record of this week.
DatabasePath weeklyNode(ChallengeKind kind, int week);
DatabasePath weeklyBestNode(ChallengeKind kind, int week, int level);
inline constexpr const char* kRecordYearsKey = "years";
// The level's record in a week node when it was written in `week`'s year.
std::optional<std::string> recordOfWeek(const nlohmann::json& weekNode, int level, IsoWeek week);

struct ChallengePlay {
  int correct = 0;
  int seconds = 0;
};

// The play a weekly best record holds; nothing when its first six characters are not digits.
std::optional<ChallengePlay> recordedPlay(std::string_view record);
// A play beats the record with more right answers, or as many in less time; any play beats no
// record.
bool beatsRecord(ChallengePlay play, const std::optional<ChallengePlay>& record);

// The challenges' week now: the ISO week of the current UTC date, the same on every device.
IsoWeek challengeWeek(TimePoint now);

// The week node with `record` (of `play`) as the level's record of `week`, or nothing when the
// node already holds as good a record of that week.
std::optional<nlohmann::json> withWeeklyBest(const nlohmann::json& weekNode, int level,
                                             IsoWeek week, ChallengePlay play,
                                             const std::string& record);
// Compares the play with the week's record and writes it in its place when it is better, in one
// step, so that a worse play posted at the same moment on another device never wins; the kind's
// weekly best field then holds the record the database keeps.
void postWeeklyBest(RealtimeDatabase& database, ChallengeKind kind, int level, IsoWeek week,
                    ChallengePlay play, const std::string& record);

// Whether the selected child's last challenge of the kind was on `day` of `year` (both UTC).
bool playedOn(ChallengeKind kind, int day, int year);
// Loads the years of the child's last-played days into the app state (0 where none is stored).
void loadLastPlayedYears(const PreferenceStore& prefs, const std::string& child);

// Posts a finished challenge of the selected child at `choice::challengeLevel` on
// `login::dayOfYear` of `login::yearOfDay`: the player's right answers, time (capped) and year
// under the day node in one set, the kind's last-played day, its year and the weekly total in
// the app state and the child's keys (one transaction), and, when the play beats the week's
// record, the new record. Nothing is awaited: the record is compared and written on a later
// frame, whatever screen is shown then.
void postChallenge(const Services& services, ChallengeKind kind, int correct, int seconds);

}  // namespace quillby
