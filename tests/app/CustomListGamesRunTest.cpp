#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lists/CustomListStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/prefs/SqlitePreferenceStore.hpp"
#include "support/PreparedDevice.hpp"
#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

// Maya with no coins yet and one list of her own, "Week 1", typed by a parent.
void prepareDevice(const std::filesystem::path& data) {
  Log log;
  SqlitePreferenceStore prefs(data / "preferences.sqlite", log);
  addFirstChild(prefs, log, "Maya", 3);
  CustomListStore lists(prefs, log, data);
  lists.createList("Maya", "Week 1", std::vector<std::string>{"cat", "ship", "moon", "frog"},
                   CustomListStore::Origin::Typed);
}

int runScript(const std::filesystem::path& data, const std::string& name) {
  const auto script = std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/e2e/customgames" / name;
  return runProgram({QUILLBY_BINARY, "--headless", "--script", script.string(), "--data-dir",
                     data.string(), "--locale", "en_US", "--seed", "7"});
}

struct GameRun {
  std::string script;
  int game;        // the game's number in the stored best time's key
  int coinsAfter;  // Maya's coins once the game has paid
  int bestTime;    // the seconds kept under the list's key
};

// The real program plays each game to its end on Maya's list, one after another on the same
// device: every word right pays the games' coins, and the first time is kept under the list's
// own key, which the games menu shows when the child comes back.
TEST(CustomListGamesRun, EachGameEndsOnAChildsListAndKeepsItsBestTime) {
  TempFolder data;
  prepareDevice(data.path());
  const std::vector<GameRun> runs{{"fill-in-the-blanks.script", 0, 10, 4},
                                  {"multiple-choice.script", 2, 20, 4},
                                  {"word-scramble.script", 3, 30, 4},
                                  {"word-search.script", 1, 35, 4},
                                  {"crossword.script", 4, 45, 4},
                                  {"pop-the-balloons.script", 5, 55, 23}};
  for (const GameRun& run : runs) {
    SCOPED_TRACE(run.script);
    ASSERT_EQ(runScript(data.path(), run.script), 0);
    Log log;
    SqlitePreferenceStore prefs(data / "preferences.sqlite", log);
    EXPECT_EQ(prefs.getInt("Mayacoins", -1), run.coinsAfter);
    EXPECT_EQ(prefs.getInt("MayabestGameTimesWeek 1" + std::to_string(run.game), 0), run.bestTime);
  }
}

}  // namespace
}  // namespace quillby
