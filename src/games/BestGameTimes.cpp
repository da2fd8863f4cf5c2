/*
 * Reads stored best times and turns one into screen text, passing each value through
 * possibleBestTime first, so that a stored 0 or negative number counts as no time.
 */
#include "games/BestGameTimes.hpp"

#include "platform/prefs/ArrayPrefs.hpp"

namespace quillby {

std::vector<int> storedBestTimes(const ArrayPrefs& prefs, std::string_view key, std::size_t count) {
  std::vector<int> times = prefs.getIntArray(key, kNoBestTime, static_cast<int>(count));
  for (int& time : times) time = possibleBestTime(time);
  return times;
}

std::string bestTimeText(int stored) {
  const int seconds = possibleBestTime(stored);
  return seconds == kNoBestTime ? std::string("\u2013") : std::to_string(seconds);
}

}  // namespace quillby
