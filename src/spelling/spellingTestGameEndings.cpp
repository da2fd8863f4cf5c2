// The spelling games' endings on the spelling test screen: the clock stopped, the score or the
// time shown, the coins of full marks and of a best time, and the best time kept.

#include <vector>

#include "core/login.hpp"
#include "games/BestGameTimes.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "spelling/AnswerRule.hpp"
#include "spelling/SpellingGameTimes.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {
namespace {

constexpr int kFillInTheBlanksFullMarksCoins = 5;
constexpr int kTimedGameCoins = 5;  // word scramble and pop the balloons, each for full marks and
                                    // for a best time

}  // namespace

void spellingTest::endGameClock() {
  gameStarted = false;
  currentTime = finishedRunSeconds(currentTime);
  wordInput_->onValueChanged.removeListener(changeListener_);
  wordInput_->onSubmit.removeListener(submitListener_);
  show("wordInput", false);
  show("playword", false);
  show("playSentenceButton", false);
  show("wordImage", false);
  show("nextword", false);
  show("results", false);  // under the score panel
  show("resultImage", false);
  // Until the results screen is built a game ends on the way back to the games menu.
  show("seeResults", scene().canOpen("results"));
  show("gamesMenuButton", true);
  show("internetAccess", false);
}

// Fill in the blanks and multiple choice end on the score: fill in the blanks pays for full marks
// and again for a best time, multiple choice for a best time only (with full marks). The coins and
// the best time land together.
void spellingTest::endScoredGame(int bestTimeCoins) {
  services().prefs->transaction([&] {
    ++wordCount;
    const RunTexts texts{{}, {}, scripts("Your score was "), scripts(" out of "), {}};
    show("testresults", true);
    setText("testResult", scoreText(texts, correctCounter, wordCount));
    show("blankwordimage", false);
    show("wordscrambleLetters", false);
    show("multipleChoice", false);
    endGameClock();
    if (correctCounter != wordCount) return;
    const bool fillInTheBlanks = testOrPractice::gameNumber == gameSelected::kFillInTheBlanks;
    if (fillInTheBlanks) payCoins(kFillInTheBlanksFullMarksCoins);
    if (!keepBestTime()) return;
    const bool provided = providedGame();
    coinsWon(bestTimeCoins, fillInTheBlanks && provided ? "TK_clap" : "TK_idlehappy");
    if (fillInTheBlanks) petReacts(PetReaction::Cheer);
    setText("testResult", scripts("new best time") + " " + std::to_string(currentTime));
    show("resultImage", false);
  });
}

// Word scramble and pop the balloons end on the time: full marks pay, a best time pays again; the
// coins and the best time land together.
void spellingTest::finishWordScramble() {
  services().prefs->transaction([&] {
    show("resultImage", false);
    show("poptheballoons", false);
    show("wordscrambleLetters", false);
    show("wordscrambleText", false);
    show("testresults", true);
    endGameClock();
    setText("testResult", scripts("Your time was") + " " + std::to_string(currentTime));
    const bool allRight = providedGame()
                              ? correctCounter == static_cast<int>(currentList.size())
                              : correctCounter + 1 == static_cast<int>(currentList.size());
    if (!allRight) return;
    const bool balloonGame = testOrPractice::gameNumber == gameSelected::kPopTheBalloons;
    coinsWon(kTimedGameCoins, balloonGame ? "" : (providedGame() ? "TK_idle3" : "TK_idlehappy"));
    if (!balloonGame && providedGame()) petReacts(PetReaction::Cheer);
    if (!keepBestTime()) return;
    payCoins(kTimedGameCoins);
    setText("testResult", scripts("new best time") + " " + std::to_string(currentTime));
  });
}

// A first or faster time of this game on this list is kept and written at once.
bool spellingTest::keepBestTime() {
  const int game = testOrPractice::gameNumber;
  const BestGameTimeStore store(*services().prefs, *services().log);
  if (!providedGame()) {
    if (!beatsBestTime(gameSelected::bestGameTime, currentTime)) return false;
    gameSelected::bestGameTime = currentTime;
    store.saveCustom(login::selectedChild, customSpellingLists::selectedList, game, currentTime);
    return true;
  }
  std::vector<int>& times = spellingLists::bestGameTimes;
  if (times.size() < static_cast<std::size_t>(gameSelected::kGameCount))
    times.resize(gameSelected::kGameCount, 0);
  int& stored = times[static_cast<std::size_t>(game)];
  if (!beatsBestTime(stored, currentTime)) return false;
  stored = currentTime;
  if (spellingLists::grade.empty())
    services().log->error("A provided game ended without a level: its best time is not kept");
  else
    store.saveProvided(login::selectedChild, spellingLists::grade, times);
  return true;
}

void spellingTest::playAnotherGame() {
  scene().loadScene("spellingGames");
}

}  // namespace quillby
