#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/BalloonSpawner.hpp"
#include "games/CrosswordPlay.hpp"
#include "games/WordGridBuilder.hpp"
#include "maths/MathsScreen.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/Routine.hpp"

namespace quillby {

// The maths screen: the twelve-question keypad test of one table, and the daily maths challenge
// (the same test with each question's table drawn from the child's challenge level). It judges
// each answer, pays coins for full marks, keeps the child's best test times and posts records;
// the results screen reads the run from the statics below.
class tablesTester final : public MathsScreen {
 public:
  // App state: outlives the scene.
  // 10 the test or the challenge; 0 to 5 the maths games.
  static inline int gameNumber = 0;
  // The multiplier of every question answered right in this run, newest first.
  static inline std::vector<int> currentTableResults;
  static inline std::vector<std::string> currentQuestionResults;
  static inline std::vector<std::string> wordsearchWords, wordsearchQuestions;
  static inline int wordSearchWordsCounter = 0;
  static inline std::string word;
  static inline int crosswordCounter = 0;
  static inline std::vector<std::string> crossWordWords, acrossWords, downWords;

  static constexpr int kPlainTest = 10;

  static void resetAppState();

  // A number written out in words in the interface language ("twenty-one", "vingt et un").
  static std::string NumberToWords(int number);

  tablesTester();
  void start() override;
  void update() override;

  // Run state, fresh with every visit.
  std::vector<int> randomNumbersList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  int randomNumber = 0;
  int theAnswer = 0;
  int questionCounter = 0;
  int correctNumber = 0;
  // Fill in the blanks: the digits typed for the missing number and the question after it.
  std::string answerInputted;
  std::string questionString;
  // Games: questions done so far (the scramble's words).
  int wordCount = 0;
  double timeCounter = 0;
  bool gameStarted = false;
  // Maths balloons: a number balloon every 0.8 s, pulled upwards by -8 to -3.
  BalloonSpawner balloons{BalloonRules{0.8, -8, -3}};

  void testMe();
  void startTest();
  void keyClicked(GameObject& key);
  void backspaceClicked();
  void spaceClicked() {}
  void submitAnswerClicked();
  void nextQuestionClicked();
  void seeResults();
  void backToTablesTestSelection();
  void changeUser();
  void gotoAvatarStore();
  void RequestReview();

  // The games (tablesTesterGames.cpp).
  void playAGame();
  void gameSelected(GameObject& button);
  void startGame();
  void choiceClicked(GameObject& button);
  void finishNumberScramble();
  // The scramble's next word after its one-second pause.
  void nextScrambleWord();
  // Word search: a drag over the grid's tiles selects a straight line of them.
  void tilePressed(GameObject& tile);
  void tileEntered(GameObject& tile);
  void tileReleased(GameObject& tile);
  void showHint();
  void skipWord();
  // Crossword: the chooser between an across and a down word, and the cursor's step back.
  void acrossClicked();
  void downClicked();
  void crosswordbackspaceClicked();
  const WordGridBuilder* gridBuilderForTest() const { return gridBuilder_.get(); }
  const CrosswordPlay* crosswordForTest() const { return crossword_.get(); }
  // Maths balloons (tablesTesterBalloons.cpp): a tapped balloon pops; the balloon target hands
  // over the balloon that reached it.
  void popTheBalloon(GameObject& balloon);
  void checkBalloonLetter(GameObject& balloon);

 private:
  bool inChallenge() const;
  std::string phrase(const std::string& key) const;
  void drawChallengeTable();
  void drawMultiplier();
  void askTableQuestion();
  void judge(bool right);
  void praise();
  void correct();
  void endRun();
  void payCoins(int coins);
  void updateBestTestTime();
  void postTablesResult();
  void postChallengeResult();
  Routine Example();

  bool inGame() const { return gameNumber != kPlainTest; }
  void askBlankQuestion();
  void askMultipleChoice();
  void startNumberScramble();
  void buildScrambleWords();
  void labelGameButtons();
  int gridAnswerCount() const;
  void typeMissingNumber(const std::string& typed);
  // A first or faster time of `times[entry]` pays ten coins and is kept under `key`; true when
  // it was kept.
  bool keepBestTime(std::vector<int>& times, std::size_t entry, const std::string& key);
  int runSeconds() const;
  void updateBestGameTime();

  // Maths balloons (tablesTesterBalloons.cpp).
  void askBalloonQuestion();
  void updateBalloons();
  std::string balloonNumber(Random& random, int made) const;

  // Word search (tablesTesterWordSearch.cpp).
  void buildGridWords();
  void buildGrid();
  void showBuiltGrid();
  void startWordSearch();
  void askGridQuestion();
  void checkTile();
  void finishWordSearch(bool found);
  void closeGrid();
  void gridGameWon();
  GameObject& gridTile(GridPos pos);

  // Crossword (tablesTesterCrossword.cpp).
  void startCrossword();
  void crosswordTapped(GridPos pos);
  void crosswordWordChosen();
  void focusWordInputAfterPress();
  void crosswordKey(const std::string& key);
  void finishCrossword();
  std::unique_ptr<CrosswordPlay> crossword_;
  int crosswordListener_ = -1;
  std::unique_ptr<WordGridBuilder> gridBuilder_;
  bool gridShown_ = false;
  std::vector<GridPos> selection_;
  std::vector<GameObject*> foundLines_;
};

}  // namespace quillby
