/*
 * Runs the rounds of number scramble on top of ScrambleTiles. populate() lays the word held by
 * tablesTester, wordDone() marks it correct, and Example() pauses, moves on and calls populate()
 * again until the last word ends the game.
 */
#include "maths/populateNumberScramble.hpp"

#include "core/Counters.hpp"
#include "core/login.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/Letters.hpp"

namespace quillby {
namespace {

constexpr int kWrongTileCoins = 5;
constexpr double kPauseSeconds = 1.0;

}  // namespace

void populateNumberScramble::populate() {
  // Finding the tester here is what makes ready() true, so populate() must run before tiles can be
  // answered.
  tablestester_ = static_cast<tablesTester*>(scene().behaviourOfType("tablesTester"));
  layTiles(tablesTester::word);
  services().log->info("number scramble " + tablesTester::word + " as " +
                       joinLetters(shuffledWord));
}

void populateNumberScramble::placeLetter(const std::string& letter, bool first) {
  Text& answer = component<Text>("answerText");
  answer.setText((first ? std::string() : answer.text()) + letter);
}

// With fewer than five coins nothing is taken, so the balance cannot fall below zero here: 4 stays
// 4, and 5 becomes 0.
void populateNumberScramble::wrongTile() {
  if (login::coinsCounter < kWrongTileCoins) return;
  login::coinsCounter = addToCount(login::coinsCounter, -kWrongTileCoins);
  services().prefs->setInt(login::selectedChild + "coins", login::coinsCounter);
  component<Text>("coins").setText(std::to_string(login::coinsCounter));
}

void populateNumberScramble::wordDone() {
  Image& result = component<Image>("resultImage");
  result.sprite = "art/spelling/correct.svg";
  object("resultImage").setActive(true);
  playUnlessMuted("correctAudio");
  // wordCount counts from 0, so with twelve questions the word at 11 is the last.
  if (tablestester_->wordCount + 1 >= static_cast<int>(tablesTester::wordsearchQuestions.size())) {
    object("resultImage").setActive(false);
    tablestester_->finishNumberScramble();
  } else {
    startRoutine(Example());
  }
}

Routine populateNumberScramble::Example() {
  co_await seconds(kPauseSeconds);
  // The tester must move on first, because populate() lays whatever word it holds at that moment.
  tablestester_->nextScrambleWord();
  populate();
}

}  // namespace quillby
