/*
 * Builds the preference keys for best times, reads and writes the times under them, and picks the
 * words of a custom list that suit a game. Reading and saving share the same two key helpers, so
 * they meet at the same entry. Reads fill gaps with kNoBestTime, while saves pass the given values
 * on unchanged.
 */
#include "spelling/SpellingGameTimes.hpp"

#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/Letters.hpp"
#include "spelling/gameSelected.hpp"

namespace quillby {
namespace {

std::string providedKey(std::string_view child, std::string_view levelTag) {
  return std::string(child) + "bestGameTimes" + std::string(levelTag);
}

// Child "Mia", list "Animals" and game 4 give "MiabestGameTimesAnimals4". Changing the parts or
// their order would lose the times already saved.
std::string customKey(std::string_view child, std::string_view list, int game) {
  return std::string(child) + "bestGameTimes" + std::string(list) + std::to_string(game);
}

}  // namespace

std::vector<int> BestGameTimeStore::provided(std::string_view child,
                                             std::string_view levelTag) const {
  std::vector<int> times = storedBestTimes(ArrayPrefs(prefs_, log_), providedKey(child, levelTag),
                                           gameSelected::kGameCount);
  // The games menu indexes the result with 0 to 5, so an array of four times gains kNoBestTime as
  // entries 4 and 5.
  if (times.size() < static_cast<std::size_t>(gameSelected::kGameCount))
    times.resize(gameSelected::kGameCount, kNoBestTime);
  return times;
}

void BestGameTimeStore::saveProvided(std::string_view child, std::string_view levelTag,
                                     std::span<const int> times) const {
  ArrayPrefs(prefs_, log_).setIntArray(providedKey(child, levelTag), times);
}

int BestGameTimeStore::custom(std::string_view child, std::string_view list, int game) const {
  return possibleBestTime(prefs_.getInt(customKey(child, list, game), kNoBestTime));
}

void BestGameTimeStore::saveCustom(std::string_view child, std::string_view list, int game,
                                   int seconds) const {
  prefs_.setInt(customKey(child, list, game), seconds);
}

std::vector<std::string> usableGameWords(std::span<const std::string> record, int game) {
  constexpr std::size_t kShortest = 3;
  constexpr std::size_t kLongestOnAGrid = 12;
  const bool grid = game == gameSelected::kWordSearch || game == gameSelected::kCrossword;
  std::vector<std::string> usable;
  for (std::size_t i = 0; i < record.size(); ++i) {
    // The name is kept whatever its length, and an empty record gives an empty result.
    if (i == 0) {
      if (grid) usable.push_back(record[0]);
      continue;
    }
    const std::size_t letters = lettersOf(record[i]).size();
    // A 13-letter word passes for multiple choice but not for crossword; a 2-letter word fails for
    // both.
    if (letters >= kShortest && (!grid || letters <= kLongestOnAGrid)) usable.push_back(record[i]);
  }
  return usable;
}

}  // namespace quillby
