#include "maths/tablesTester.hpp"

#include <algorithm>

#include "games/BestGameTimes.hpp"
#include "core/ChallengePost.hpp"
#include "core/Counters.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "games/BestGameTimes.hpp"
#include "maths/MathsGames.hpp"
#include "maths/MathsQuestions.hpp"
#include "maths/MathsRecords.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/CaseMapping.hpp"
#include "platform/text/NumberWords.hpp"

namespace quillby {
namespace {

// The clock covers questions 1 to 11 and stops when the twelfth appears; Example() uses the same
// limit to decide whether another question follows.
constexpr int kLastTimedQuestion = 11;
constexpr int kFullMarksCoins = 5;
constexpr int kBestTimeCoins = 10;
constexpr double kFeedbackSeconds = 1.0;

}  // namespace

// Clears the static values, which outlive the scene and would otherwise carry over from an earlier
// run.
void tablesTester::resetAppState() {
  gameNumber = 0;
  currentTableResults.clear();
  currentQuestionResults.clear();
  wordsearchWords.clear();
  wordsearchQuestions.clear();
  wordSearchWordsCounter = 0;
  word.clear();
  crosswordCounter = 0;
  crossWordWords.clear();
  acrossWords.clear();
  downWords.clear();
}

std::string tablesTester::NumberToWords(int number) {
  return numberToWords(number, login::localeVal);
}

tablesTester::tablesTester() {
  handle("testMe", &tablesTester::testMe);
  handle("startTest", &tablesTester::startTest);
  handle("keyClicked", &tablesTester::keyClicked);
  handle("backspaceClicked", &tablesTester::backspaceClicked);
  handle("spaceClicked", &tablesTester::spaceClicked);
  handle("submitAnswerClicked", &tablesTester::submitAnswerClicked);
  handle("nextQuestionClicked", &tablesTester::nextQuestionClicked);
  handle("seeResults", &tablesTester::seeResults);
  handle("backToTablesTestSelection", &tablesTester::backToTablesTestSelection);
  handle("changeUser", &tablesTester::changeUser);
  handle("gotoAvatarStore", &tablesTester::gotoAvatarStore);
  handle("RequestReview", &tablesTester::RequestReview);
  handle("playAGame", &tablesTester::playAGame);
  handle("gameSelected", &tablesTester::gameSelected);
  handle("startGame", &tablesTester::startGame);
  handle("choiceClicked", &tablesTester::choiceClicked);
  handle("tilePressed", &tablesTester::tilePressed);
  handle("tileEntered", &tablesTester::tileEntered);
  handle("tileReleased", &tablesTester::tileReleased);
  handle("showHint", &tablesTester::showHint);
  handle("skipWord", &tablesTester::skipWord);
  handle("acrossClicked", &tablesTester::acrossClicked);
  handle("downClicked", &tablesTester::downClicked);
  handle("crosswordbackspaceClicked", &tablesTester::crosswordbackspaceClicked);
  handle("popTheBalloon", &tablesTester::popTheBalloon);
  handle("checkBalloonLetter", &tablesTester::checkBalloonLetter);
}

// --- Set-up --------------------------------------------------------------------------------------

void tablesTester::start() {
  // The screen counts as a plain test until a game is picked, so the keypad and judging have a
  // defined mode from the start.
  gameNumber = kPlainTest;
  currentTableResults.clear();
  currentQuestionResults.clear();
  showChildCard("currentUser");
  questionCounter = 0;
  acrossWords.clear();
  downWords.clear();
  crossWordWords.clear();
  wordsearchWords.clear();
  gameStarted = false;
  // A challenge has no choice between test and games, so the question is skipped by closing its
  // alert at once.
  if (inChallenge()) testMe();
}

// A string table entry joined to a number by one blank, whatever blanks the entry ends with.
std::string tablesTester::phrase(const std::string& key) const {
  return trimText(scripts(key));
}

// A challenge is recognised by how the child came here, not by the maths kind: addition and
// subtraction challenges also carry "timestables".
bool tablesTester::inChallenge() const {
  return choice::testSelected == "timestables";
}

void tablesTester::testMe() {
  show("testOrPracticeAlert", false);
  login::playingAGame = false;
  gameNumber = kPlainTest;
}

// --- Questions -----------------------------------------------------------------------------------

void tablesTester::startTest() {
  show("numberPad", true);
  ++questionCounter;
  show("startButton", false);
  show("question", true);
  show("answer", true);
  // Must come before the question is asked: it picks the table and, for level 1, refills the
  // multipliers that the question draws from.
  if (inChallenge()) drawChallengeTable();
  askTableQuestion();
}

// The next multiplier's question of the table, asked by the table's value (an advanced table's
// index is turned into its value).
void tablesTester::askTableQuestion() {
  drawMultiplier();
  int& table = tablesTestSelection::tableNumber;
  if (choice::tablesTypeSelected == kAdvancedTables) table = advancedTableValue(table);
  if (const auto question = mathsQuestion(choice::tablesTypeSelected, randomNumber, table)) {
    setText("questionText", question->text);
    theAnswer = question->answer;
  }
}

// Every question of a challenge takes its table from the child's level, read afresh each time.
void tablesTester::drawChallengeTable() {
  choice::challengeLevel = services().prefs->getInt(login::selectedChild + "challengelevel", 0);
  services().log->info("challengelevel " + std::to_string(choice::challengeLevel));
  const auto tables = challengeTables(choice::challengeLevel, choice::tablesTypeSelected);
  if (!tables) return;
  tablesTestSelection::tableNumber =
      (*tables)[static_cast<std::size_t>(services().random->range(0, 4))];
  // The youngest children get multipliers 1 to 6 on every question; repeats may come.
  if (choice::challengeLevel == 1) randomNumbersList = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
}

// Takes a multiplier out of the list so that it is not drawn again: from 3, 7 and 9, index 1 gives
// 7 and leaves 3 and 9. With an empty list the last multiplier stays in use.
void tablesTester::drawMultiplier() {
  if (randomNumbersList.empty()) return;
  const int index = services().random->range(0, static_cast<int>(randomNumbersList.size()));
  randomNumber = randomNumbersList[static_cast<std::size_t>(index)];
  randomNumbersList.erase(randomNumbersList.begin() + index);
}

// --- Keypad --------------------------------------------------------------------------------------

void tablesTester::keyClicked(GameObject& key) {
  const Text* label = key.get<Text>();
  if (label == nullptr) return;
  // Fill in the blanks keeps the entry in answerInputted and hands over the whole new entry, not
  // just the added key; other modes use the answer text itself as the store.
  if (gameNumber == kFillInTheBlanks)
    typeMissingNumber(answerInputted + label->text());
  else
    setText("answerText", component<Text>("answerText").text() + label->text());
  playEffect("tap");
}

void tablesTester::backspaceClicked() {
  std::string typed =
      gameNumber == kFillInTheBlanks ? answerInputted : component<Text>("answerText").text();
  // Removing from an empty string is undefined, so a backspace with nothing typed leaves the entry
  // empty.
  if (!typed.empty()) typed.pop_back();
  if (gameNumber == kFillInTheBlanks)
    typeMissingNumber(typed);
  else
    setText("answerText", typed);
}

// --- Judging -------------------------------------------------------------------------------------

void tablesTester::submitAnswerClicked() {
  if (object("resultImage").activeSelf()) return;
  if (questionCounter < 1 || questionCounter > kQuestionsPerTest) return;
  // Fill in the blanks judges the typed missing number; an empty entry is wrong.
  if (gameNumber == kFillInTheBlanks) return judge(typedAnswerIsRight(answerInputted, theAnswer));
  if (gameNumber != kPlainTest) return;
  if (const auto question =
          mathsQuestion(choice::tablesTypeSelected, randomNumber, tablesTestSelection::tableNumber))
    theAnswer = question->answer;
  judge(typedAnswerIsRight(component<Text>("answerText").text(), theAnswer));
}

// The answer is counted before the end is checked, because endRun() reads the score. Questions 1
// to 11 show the result and wait; the twelfth ends the run without a pause.
void tablesTester::judge(bool right) {
  if (right)
    praise();
  else
    correct();
  if (questionCounter < kQuestionsPerTest) {
    show("resultImage", true);
    startRoutine(Example());
  } else {
    endRun();
  }
}

void tablesTester::praise() {
  component<Image>("resultImage").sprite = "art/spelling/correct.svg";
  // Right answers are kept newest first: multiplier 4 followed by 9 gives 9, 4. Wrong ones are not
  // added.
  currentTableResults.insert(currentTableResults.begin(), randomNumber);
  ++correctNumber;
  playEffect("correctAudio");
  playAvatarAnimation("TK_clap");
  petReacts(PetReaction::Cheer);
}

// Handles a wrong answer: it shows the right one and leaves the score unchanged.
void tablesTester::correct() {
  component<Image>("resultImage").sprite = "art/spelling/incorrect.svg";
  show("correctAnswer", true);
  setText("correctAnswerText", phrase("Correct answer is ") + " " + std::to_string(theAnswer));
  playEffect("incorrectAudio");
  playAvatarAnimation("TK_cry");
  petReacts(PetReaction::Fidget);
}

Routine tablesTester::Example() {
  // During this pause the result image stays up, which keeps submitAnswerClicked() from accepting
  // another answer.
  co_await seconds(kFeedbackSeconds);
  if (questionCounter <= kLastTimedQuestion) nextQuestionClicked();
}

void tablesTester::nextQuestionClicked() {
  playAvatarAnimation("TK_idle3");
  // Hiding the image is what lets the next answer be submitted.
  show("resultImage", false);
  show("correctAnswer", false);
  // keyClicked() appends to this text, so old digits would otherwise become part of the next
  // answer.
  setText("answerText", "");
  if (inGame())
    startGame();
  else
    startTest();
}

// --- End of the run ------------------------------------------------------------------------------

void tablesTester::endRun() {
  show("resultImage", false);
  // The score takes the place of the keypad in the middle of the card.
  object("correctAnswer").rect() = RectTransform::anchored({0.5f, 0.5f}, {40, 40}, {400, 170});
  show("correctAnswer", true);
  show("numberPad", false);
  show("question", false);
  show("multipleChoice", false);
  show("wordScrambleLetters", false);
  show("poptheballoons", false);
  gameStarted = false;  // no more balloons
  setText("correctAnswerText", phrase("Your result was ") + " " + std::to_string(correctNumber) +
                                   " " + phrase("out of 12"));
  show("seeResultsButton", true);
  show("answer", false);
  // The coins of full marks, the best time and its coins (or the challenge's day and week) land
  // together.
  services().prefs->transaction([&] {
    if (correctNumber == kQuestionsPerTest) {
      playEffect("woosh");
      payCoins(kFullMarksCoins);
    }
    if (inChallenge()) return postChallengeResult();
    if (correctNumber != kQuestionsPerTest) return;
    if (inGame())
      updateBestGameTime();
    else
      updateBestTestTime();
  });
}

// Changes the running count, the child's stored count and the number on screen together, so the
// three agree.
void tablesTester::payCoins(int coins) {
  login::coinsCounter = addToCount(login::coinsCounter, coins);
  services().prefs->setInt(login::selectedChild + "coins", login::coinsCounter);
  setText("coins", std::to_string(login::coinsCounter));
}

// A first or faster time for the table pays ten coins, is kept and posted.
void tablesTester::updateBestTestTime() {
  int& table = tablesTestSelection::tableNumber;
  if (choice::tablesTypeSelected == kAdvancedTables) table = advancedTableIndex(table);
  std::vector<int>& best = tablesTestSelection::bestTimes;
  if (table < 1 || table > static_cast<int>(best.size())) return;
  if (keepBestTime(best, static_cast<std::size_t>(table - 1),
                   login::selectedChild + "bestTimes" + choice::tablesTypeSelected))
    postTablesResult();
}

bool tablesTester::keepBestTime(std::vector<int>& times, std::size_t entry,
                                const std::string& key) {
  if (entry >= times.size()) return false;
  int& stored = times[entry];
  const int seconds = runSeconds();
  if (!beatsBestTime(stored, seconds)) return false;
  const bool first = possibleBestTime(stored) == kNoBestTime;
  stored = seconds;
  // The best time and the coins it pays land together.
  PreferenceStore& store = *services().prefs;
  store.transaction([&] {
    payCoins(kBestTimeCoins);
    ArrayPrefs(store, *services().log).setIntArray(key, times);
  });
  show("correctAnswer", false);
  show("bestTimeAlert", true);
  setText("bestTimeAlertText", scripts(first ? "current best time" : "new best time"));
  setText("timeText", std::to_string(seconds));
  return true;
}

void tablesTester::postTablesResult() {
  postBestTime(services(), choice::tablesTypeSelected, tablesTestSelection::tableNumber,
               runSeconds());
}

// The clock stops when the twelfth question is shown (a grid game's at its end), so its value is
// the finished run's time.
int tablesTester::runSeconds() const {
  return finishedRunSeconds(timeCounter);
}

void tablesTester::postChallengeResult() {
  // The clock's whole seconds (the post caps them at 500; the clock itself is left alone).
  const int seconds = static_cast<int>(timeCounter);
  const std::string& kind = choice::tablesTypeSelected;
  if (kind == kBasicTables)
    postChallenge(services(), ChallengeKind::Multiplication, correctNumber, seconds);
  else if (kind == kAddition)
    postChallenge(services(), ChallengeKind::Addition, correctNumber, seconds);
  else if (kind == kSubtraction)
    postChallenge(services(), ChallengeKind::Subtraction, correctNumber, seconds);
  // The advanced tables have no daily challenge: nothing is posted.
}

// --- Frame ---------------------------------------------------------------------------------------

void tablesTester::update() {
  // A grid is shown once built, also one the builder had no word for from its start.
  if (gridBuilder_ && !gridShown_ && gridBuilder_->step()) {
    // Once set, this stops further calls to step(), so the finished grid is shown a single time.
    gridShown_ = true;
    showBuiltGrid();
  }
  updateBalloons();
  // The scramble's clock runs from its start to its last word, pauses included; the grid games'
  // from their start button to their end.
  const bool ownClock = gameNumber == kNumberScramble || gameNumber == kMathsWordSearch ||
                        gameNumber == kMathsCrossword;
  // Games without their own clock follow the question number: nothing is added before question 1
  // or once question 12 is up.
  const bool timed =
      ownClock ? gameStarted : questionCounter >= 1 && questionCounter <= kLastTimedQuestion;
  if (timed) {
    timeCounter += scene().deltaTime();
    // The fraction is cut off just as it is for the saved time, so 45.9 seconds shows and counts
    // as 45.
    setText("Timer", std::to_string(static_cast<int>(timeCounter)));
  }
}

// --- Navigation ----------------------------------------------------------------------------------

void tablesTester::seeResults() {
  scene().loadScene("results");
}

void tablesTester::backToTablesTestSelection() {
  // Leaving ends any game, so the flag is cleared before the table choice opens.
  login::playingAGame = false;
  scene().loadScene("tablesTestSelection");
}

void tablesTester::changeUser() {
  leaveForLogin();
}

void tablesTester::gotoAvatarStore() {
  leaveForAvatarStore();
}

void tablesTester::RequestReview() {
  services().device->requestReview();
}

}  // namespace quillby
