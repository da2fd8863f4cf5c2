#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/database/DatabasePath.hpp"
#include "platform/engine/Clock.hpp"

namespace quillby {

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

// "Daily<Kind>Challenge" / level / day: the day's players of a level.
DatabasePath dailyChallengeNode(ChallengeKind kind, int level, int day);
// "Best<Kind>Challenge" / week / level: the week's best record, the score string of the best play
// followed by its player key ("010073Mia AU").
DatabasePath weeklyBestNode(ChallengeKind kind, int week, int level);

struct ChallengePlay {
  int correct = 0;
  int seconds = 0;
};

// The play a weekly best record holds; nothing when its first six characters are not digits.
std::optional<ChallengePlay> recordedPlay(std::string_view record);
// A play beats the record with more right answers, or as many in less time; any play beats no
// record.
bool beatsRecord(ChallengePlay play, const std::optional<ChallengePlay>& record);

// The challenges' week number now: of the current UTC date, by the device culture's rule.
int challengeWeek(TimePoint now, std::string_view deviceLocale);

// Posts a finished challenge of the selected child at `choice::challengeLevel` on
// `login::dayOfYear`: the player's right answers and time (capped) under the day node in one
// set, the kind's last-played day and weekly total in the app state and the child's keys, and,
// when the play beats the week's record read from the database, the new record. Nothing is
// awaited: the record is compared and written on a later frame, whatever screen is shown then.
void postChallenge(const Services& services, ChallengeKind kind, int correct, int seconds);

}  // namespace quillby
