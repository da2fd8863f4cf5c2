#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/BestGameTimes.hpp"

namespace quillby {

class PreferenceStore;
class Log;

// The spelling games' best times, per child: one array of six (by game number) per provided
// level, under child + "bestGameTimes" + level tag, and one int per custom list and game, under
// child + "bestGameTimes" + list name + game number.
class BestGameTimeStore final {
 public:
  BestGameTimeStore(PreferenceStore& prefs, Log& log) : prefs_(prefs), log_(log) {}

  // Six entries at least: a missing key or entry reads as no best time, so that every game has
  // its entry; every time reads as `possibleBestTime` says.
  std::vector<int> provided(std::string_view child, std::string_view levelTag) const;
  void saveProvided(std::string_view child, std::string_view levelTag,
                    std::span<const int> times) const;
  // No best time yet, or the stored one as `possibleBestTime` reads it.
  int custom(std::string_view child, std::string_view list, int game) const;
  void saveCustom(std::string_view child, std::string_view list, int game, int seconds) const;

 private:
  PreferenceStore& prefs_;
  Log& log_;
};

// The words of a custom list record (element 0 the list name) a game can use, as the games menu
// checks them: for word search and crossword the list name and the words of 3 to 12 letters (the
// word grid's limits); for the other games the words of 3 letters or more, without the name.
// Letters are counted as code points, blanks included.
std::vector<std::string> usableGameWords(std::span<const std::string> record, int game);
// Three entries are the least a game starts with (for the grid games the name and two words).
constexpr std::size_t kLeastGameEntries = 3;

}  // namespace quillby
