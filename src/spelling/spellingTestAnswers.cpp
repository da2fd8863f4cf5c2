// The spelling test screen's answers: the typed word judged, and the run's end with its score,
// the coins of full marks, the challenge posted and the progress saved.

#include "core/ChallengePost.hpp"
#include "core/Counters.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "spelling/AnswerRule.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {

// Judges one typed answer, then ends the run if that was its last word. A call before the test
// starts, or after finishRun has cleared testStarted, does nothing, and games judge their words
// elsewhere. The end check must follow the judging, because the score and the progress lists have
// to include this answer.
void spellingTest::CheckSpelling() {
  if (!testStarted || activity() == Activity::Game) return;
  const std::string typed = wordInput_->text();
  show("nextword", true);
  if (answerIsRight(typed, word))
    judgeRight();
  else
    judgeWrong(typed);
  show("wordInput", false);
  show("resultImage", true);

  const auto asked = static_cast<int>(currentList.size());
  switch (activity()) {
    case Activity::ProvidedTest:
      // wordCount is still the index of the word just judged; the end methods raise it. With ten
      // words the last one is judged at 9, and 10 == 9 + 1. The run also stops early once no word
      // of the provided list is left to get right.
      if (asked == wordCount + 1 ||
          wordsNotYetRight(spellingLists::currentProvidedSpellingList,
                           spellingLists::currentCorrectProvidedWords) == 0)
        endProvidedTest();
      break;
    case Activity::CustomTest:
      // The custom list keeps an empty slot at its end: five words give a size of 6, so the last
      // is judged at wordCount 4.
      if (asked == wordCount + 2) endCustomTest();
      break;
    case Activity::Challenge:
      if (asked == wordCount + 1) endChallenge();
      break;
    case Activity::Game:
      break;
  }
  wordInput_->setTextWithoutNotify("");
}

void spellingTest::judgeRight() {
  setText("correctSpelling", "");
  component<Image>("resultImage").sprite = "art/spelling/correct.svg";
  ++correctCounter;
  if (activity() == Activity::ProvidedTest)
    addProgressWord(spellingLists::currentCorrectProvidedWords, word);
  // Custom progress is written during the run, when addProgressWord returns true; provided
  // progress waits for endProvidedTest.
  if (activity() == Activity::CustomTest &&
      addProgressWord(customSpellingLists::correctCustomWordscurrentList, word))
    saveCustomProgress();
  playEffect("correctAudio");
  playCharacter("TK_clap");
  petReacts(PetReaction::Cheer);
}

// Fill in the blanks and multiple choice call this too, with the filled-in or picked spelling as
// the typed text. Only a custom test takes the missed word back out of its progress; a provided
// list keeps what it has.
void spellingTest::judgeWrong(const std::string& typed) {
  if (activity() == Activity::CustomTest &&
      removeProgressWord(customSpellingLists::correctCustomWordscurrentList, word))
    saveCustomProgress();
  component<Image>("resultImage").sprite = "art/spelling/incorrect.svg";
  const RunTexts texts{scripts("Your Spelling was "), scripts("Correct Spelling is "), {}, {}, {}};
  setText("correctSpelling", wrongAnswerText(texts, typed, word));
  show("results", true);
  playEffect("incorrectAudio");
  petReacts(PetReaction::Fidget);
  playCharacter("TK_idlesad");
}

// The callers raise wordCount before building the score, since it is still an index until then.
void spellingTest::finishRun(const std::string& score) {
  show("nextword", false);
  show("resultImage", false);  // the score stands where the last answer's tick or cross was
  show("testresults", true);
  setText("testResult", score);
  show("playword", false);
  show("playSentenceButton", false);
  testStarted = false;
  show("seeResults", true);
  show("keyboardInfoButton", false);
  wordInput_->onSubmit.removeListener(submitListener_);
  show("wordInput", false);
}

// The run's progress and the coins of full marks land together.
void spellingTest::endProvidedTest() {
  services().prefs->transaction([&] {
    saveProvidedProgress();
    // Turns the index into the number of words asked. A run that stops early at its fourth word is
    // scored out of 4, so four right answers still earn full marks.
    ++wordCount;
    const RunTexts texts{{}, {}, scripts("Your score was "), scripts(" out of "), {}};
    show("wordImage", false);
    finishRun(scoreText(texts, correctCounter, wordCount));
    // Leaves only the lambda, so the progress saved above stays in the transaction without any
    // coins.
    if (correctCounter != wordCount) return;
    coinsWon(kFullMarksCoins, "TK_idlehappy");
    show("resultImage", false);
    // Full marks cover this run only; the alert needs the whole provided list right, over earlier
    // runs as well.
    if (wordsNotYetRight(spellingLists::currentProvidedSpellingList,
                         spellingLists::currentCorrectProvidedWords) != 0)
      return;
    show("finishedListalert", true);
    const bool english = login::languageSet == "English";
    show("congratulationsDancing", english);
    show("congratulations", !english);
    if (!english) show("linkButton", false);
  });
}

void spellingTest::endCustomTest() {
  services().prefs->transaction([&] {
    ++wordCount;
    const RunTexts texts{{}, {}, scripts("Your score was "), scripts(" out of "), {}};
    finishRun(scoreText(texts, correctCounter, wordCount));
    saveCustomProgress();
    if (correctCounter != wordCount) return;
    coinsWon(kFullMarksCoins, "TK_idlehappy");
    show("resultImage", false);
  });
}

// The day played, the week's total and the coins of full marks land together.
void spellingTest::endChallenge() {
  services().prefs->transaction([&] {
    gameStarted = false;
    ++wordCount;
    // Posted first, so the time shown is the time posted.
    postChallengeResult();
    const RunTexts texts{
        {}, {}, scripts("Your score was "), scripts(" out of "), scripts("Your time was")};
    finishRun(challengeScoreText(texts, correctCounter, wordCount, currentTime));
    if (correctCounter == wordCount) {
      coinsWon(kFullMarksCoins, "TK_idlehappy");
      show("resultImage", false);
    }
    // No progress key is written for the challenge.
  });
}

void spellingTest::postChallengeResult() {
  // The cap is written back to the field, so endChallenge scores with it: a run of 730 s is posted
  // and shown as 500.
  currentTime = cappedChallengeSeconds(currentTime);
  postChallenge(services(), ChallengeKind::Spelling, correctCounter, currentTime);
}

// Endings that pay twice call payCoins directly for one of the payments, so the star and sound are
// not repeated.
void spellingTest::coinsWon(int amount, const std::string& animation) {
  playEffect("woosh");
  payCoins(amount);
  show("goldStar", true);
  playCharacter(animation);
}

void spellingTest::payCoins(int amount) {
  login::coinsCounter = addToCount(login::coinsCounter, amount);
  services().prefs->setInt(login::selectedChild + "coins", login::coinsCounter);
  setText("coins", std::to_string(login::coinsCounter));
}

void spellingTest::saveProvidedProgress() {
  // An empty key means no provided list is in play, the same test providedGame makes. Without this
  // return the words would be stored under the child's name alone.
  if (spellingLists::currentCorrectProvidedWordsString.empty()) return;
  ArrayPrefs(*services().prefs, *services().log)
      .setStringArray(login::selectedChild + spellingLists::currentCorrectProvidedWordsString,
                      spellingLists::currentCorrectProvidedWords);
}

void spellingTest::saveCustomProgress() {
  CustomListStore(*services().prefs, *services().log, services().dataFolder)
      .saveCorrectWords(login::selectedChild, customSpellingLists::selectedList,
                        customSpellingLists::correctCustomWordscurrentList);
}

}  // namespace quillby
