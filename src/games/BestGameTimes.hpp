#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillby {

class ArrayPrefs;

// The best-time rules of the spelling games and of the maths tests and games. A best time is the
// whole seconds of a finished run's clock, 1 or more. 0 stands for "no best time yet": it is what
// a missing key reads as, so no run is ever kept as 0.
inline constexpr int kNoBestTime = 0;

// A best time read back, from the store or from another device, as what it means: a value no run
// can make (0 or below) is no best time yet.
constexpr int possibleBestTime(int stored) {
  return stored > 0 ? stored : kNoBestTime;
}

// A finished run's clock as the time it is kept and shown as: its whole seconds, and 1 for a run
// won within its first second.
constexpr int finishedRunSeconds(double clockSeconds) {
  const int seconds = static_cast<int>(clockSeconds);
  return seconds > 0 ? seconds : 1;
}

// A finished run's time replaces the best one when there is none yet or it is strictly faster.
constexpr bool beatsBestTime(int storedSeconds, int seconds) {
  const int best = possibleBestTime(storedSeconds);
  return best == kNoBestTime || seconds < best;
}

// The best times under an int-array key: a missing key reads as `count` of none yet, a stored
// array as its entries, each as `possibleBestTime` says.
std::vector<int> storedBestTimes(const ArrayPrefs& prefs, std::string_view key, std::size_t count);

// A best time as the screens show it: its seconds, or an en dash while there is none.
std::string bestTimeText(int stored);

}  // namespace quillby
