/*
 * Fills the games menu when the screen starts and opens the spelling test screen for the game that
 * is tapped. The value of choice::testSelected decides whether the labels come from a provided
 * level or from a custom list. The tapped game's number, its usable words and its best time are
 * left in static fields before the next scene is asked for, because that is how the screens pass
 * state to one another.
 */
#include "spelling/gameSelected.hpp"

#include <array>

#include "games/BestGameTimes.hpp"
#include "core/Counters.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/ProvidedLevels.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "spelling/SpellingGameTimes.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {
namespace {

struct GameButton {
  const char* name;
  const char* labelObject;
  const char* label;  // "Scripts" entry
};
// Indexed by game number, so the order must follow kFillInTheBlanks (0) to kPopTheBalloons (5).
constexpr std::array<GameButton, gameSelected::kGameCount> kGameButtons{{
    {"fillInTheBlankButton", "fillInTheBlankLabel", "Fill in the blanks best Score"},
    {"wordSearchButton", "wordSearchLabel", "Word Search best Score"},
    {"multipleChoiceButton", "multipleChoiceLabel", "Multiple Choice best Score"},
    {"wordScrambleButton", "wordScrambleLabel", "Word Scramble best Score"},
    {"crosswordButton", "crosswordLabel", "Crossword best Score"},
    {"poptheballoonsButton", "poptheballoonsLabel", "Pop The Balloons best Score"},
}};

}  // namespace

gameSelected::gameSelected() {
  // One handler serves all six games; the tag of the tapped button tells them apart.
  handle("fillInTheBlank", &gameSelected::fillInTheBlank);
  handle("gotoAvatarStore", &gameSelected::gotoAvatarStore);
  handle("changeUser", &gameSelected::changeUser);
  handle("backClicked", &gameSelected::backClicked);
}

void gameSelected::start() {
  // These flags are static and outlive the screen, so an earlier visit's level must be cleared
  // before the new one is set.
  preschoolSelected = grade1Selected = grade2Selected = false;
  login::coinsCounter = storedCoins(*services().prefs, login::selectedChild);
  component<Text>("coins").setText(std::to_string(login::coinsCounter));
  component<Text>("currentUser").setText(login::selectedChild);
  // Stays at six zeros for a custom list or an unknown grade; showProvidedLevel replaces it with
  // the stored times.
  spellingLists::bestGameTimes.assign(kGameCount, 0);
  object("muteImage").setActive(login::soundsAreMuted);
  tempList.clear();
  if (choice::testSelected == "provided") showProvidedLevel();
  if (choice::testSelected == "custom") showCustomList();
}

// The current level is the one the provided-lists screen chose, known by its tag (the screens
// hold copies of the level data, so the data itself cannot tell which level it is).
void gameSelected::showProvidedLevel() {
  const int level = providedLevelIndex(spellingLists::grade);
  // Returning here leaves the three level flags false and the game labels as the scene has them.
  if (level < 0) {
    services().log->error("The games menu opened on a provided list without a level: \"" +
                          spellingLists::grade + "\"");
    return;
  }
  // A level index above 2 leaves all three flags false.
  preschoolSelected = level == 0;
  grade1Selected = level == 1;
  grade2Selected = level == 2;
  spellingLists::bestGameTimes = BestGameTimeStore(*services().prefs, *services().log)
                                     .provided(login::selectedChild, spellingLists::grade);
  component<Text>("currentListTitle").setText(providedLevelName(*services().localization, level));
  // Indexing by game relies on provided() returning at least kGameCount entries.
  for (int game = 0; game < kGameCount; ++game)
    labelButton(game, spellingLists::bestGameTimes[static_cast<std::size_t>(game)]);
  services().analytics->logEvent(
      "select_content",
      {{"content", level == 0 ? std::string("preschoolwords") : spellingLists::grade}});
}

void gameSelected::showCustomList() {
  const std::string& list = customSpellingLists::selectedList;
  component<Text>("currentListTitle").setText(list);
  const BestGameTimeStore store(*services().prefs, *services().log);
  for (int game = 0; game < kGameCount; ++game) {
    // The static field is overwritten on each turn and ends with game 5's time; fillInTheBlank
    // reads the chosen game's time again before a custom game starts.
    bestGameTime = store.custom(login::selectedChild, list, game);
    labelButton(game, bestGameTime);
  }
}

// The index is not checked here, so callers must pass 0 to 5. The menu loops do, and
// fillInTheBlank tests the tag first.
Text& gameSelected::gameLabel(int game) {
  return component<Text>(kGameButtons[static_cast<std::size_t>(game)].labelObject);
}

void gameSelected::labelButton(int game, int seconds) {
  const std::string label =
      services().localization->text("Scripts", kGameButtons[static_cast<std::size_t>(game)].label);
  gameLabel(game).setText(label + " " + bestTimeText(seconds));
}

void gameSelected::fillInTheBlank(GameObject& button) {
  // std::stoi throws on a tag that does not start with a number or is too large for an int. The
  // value then stays -1 and the range check below reports it, just as it does a tag of "6".
  int game = -1;
  try {
    game = std::stoi(button.tag());
  } catch (const std::exception&) {
  }
  if (game < 0 || game >= kGameCount) {
    scene().reportError("a game button carries the tag \"" + button.tag() + "\", not a game");
    return;
  }
  services().analytics->logEvent("select_content",
                                 {{"content", "gameNumber" + std::to_string(game)}});
  testOrPractice::gameNumber = game;
  // A provided level starts without a word check, and its six best times are already in
  // spellingLists::bestGameTimes.
  if (choice::testSelected == "provided") {
    scene().loadScene("spellingTest");
    return;
  }
  tempList = usableGameWords(customSpellingLists::currentCustomSpellingListWords, game);
  // A list "Pets" with "cat", "ox" and "horse" starts a crossword, since the name and two words
  // make three entries. For multiple choice the name is left out, two entries remain and the game
  // is refused.
  if (tempList.size() < kLeastGameEntries) {
    // The message takes the place of the best time on that game's label, and the menu stays open.
    gameLabel(game).setText(services().localization->text("Scripts", "not enough words"));
    tempList.clear();
    return;
  }
  // tempList belongs to this menu object, so the words are copied to the static field that the
  // test screen can reach.
  spellingTest::currentCustomSpellingListWords = tempList;
  bestGameTime = BestGameTimeStore(*services().prefs, *services().log)
                     .custom(login::selectedChild, customSpellingLists::selectedList, game);
  scene().loadScene("spellingTest");
}

void gameSelected::gotoAvatarStore() {
  login::previousScene = scene().name();
  scene().loadScene("avatarStore");
}

void gameSelected::changeUser() {
  login::selectedChild.clear();
  scene().loadScene("login");
}

void gameSelected::backClicked() {
  // spellingTest::activity() reads this flag; left true, it could make a later test count as a
  // game.
  login::playingAGame = false;
  if (choice::testSelected == "provided") scene().loadScene("spellingLists");
  if (choice::testSelected == "custom") scene().loadScene("customSpellingLists");
}

}  // namespace quillby
