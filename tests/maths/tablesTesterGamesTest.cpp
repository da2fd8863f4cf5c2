/*
 * Plays the maths games through their real buttons and checks questions, coins, stored best times
 * and what the screen shows afterwards. A test picks a kind and a table, opens a game from the
 * selection panel, then answers through helpers that read the expected answer or word from the
 * running tester. Results are read back from static state shared by the screens and from the
 * child's saved preferences. Best game times are stored per child, kind and table as six numbers,
 * one entry per game. The word search tests build on the same fixture but wait for a letter grid
 * before starting.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "games/WordGrid.hpp"
#include "maths/MathsScreenTest.hpp"
#include "maths/populateNumberScramble.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/text/Letters.hpp"

namespace quillby {
namespace {

// The maths games on a table chosen from the menus, for the child Maya.
class MathsGamesScreen : public MathsScreenTest {
 protected:
  // The start button belongs to a second step, shown once a game is picked, so both waypoints are
  // asserted before tapping on. A failed ASSERT returns from this helper only, not from the
  // calling test.
  void openGame(const char* kind, const char* table, const char* game) {
    openTable(kind, table);
    screen.tap("playAGameButton");
    ASSERT_TRUE(screen.shown("gameSelectionAlert"));
    screen.tap(game);
    ASSERT_TRUE(screen.shown("startGameButton"));
    screen.tap("startGameButton");
  }

  // Fill in the blanks types the missing number on the keypad as the test types its answer.
  void fillIn(bool right, double secondsBefore = 0) { answer(right, secondsBefore); }

  // Multiple choice: taps the button that shows the answer (or another one).
  void choose(bool right, double secondsBefore = 0) {
    // The wait comes before the answer and so counts as thinking time. The 1.1 seconds at the end
    // outlast the pause after an answer, so the next call meets the next question.
    screen.seconds(secondsBefore);
    const std::string answer = std::to_string(tester().theAnswer);
    // The comparison with right serves both cases: true taps the button equal to the answer, false
    // the first that differs. The break keeps it to one tap per question.
    for (const char* button : {"answer1Button", "answer2Button", "answer3Button"})
      if ((screen.text(button) == answer) == right) {
        screen.tap(button);
        break;
      }
    screen.seconds(1.1);
  }

  // Number scramble: taps the tiles of the current word in its order.
  void unscramble() {
    // The lookup goes by type name and the cast is unchecked, so the string must match the class.
    // It is looked up anew on each call.
    auto& tiles = *static_cast<populateNumberScramble*>(
        screen.engine().scene()->behaviourOfType("populateNumberScramble"));
    // The letters are copied first, so the loop keeps to this word even if tapping its last tile
    // changes the current one.
    const auto letters = lettersOf(tablesTester::word);
    for (const std::string& letter : letters) {
      GameObject* match = nullptr;
      // There is no break, so with a repeated letter the last matching tile in the list is tapped.
      for (GameObject* tile : tiles.newObj)
        if (tile->getInChildren<Text>()->text() == letter) match = tile;
      ASSERT_NE(match, nullptr) << letter;
      tiles.tileSelected(*match);
    }
    screen.seconds(1.1);
  }
};

TEST_F(MathsGamesScreen, ThePanelShowsTheTableAndEachGamesBestTime) {
  // Entry 2 is multiple choice and shows 41. Entry 3, number scramble, holds an impossible -5, and
  // entry 0, fill in the blanks, holds 0. The times must be stored before the menu loads.
  screen.arrayPrefs().setIntArray("MayabestGameTimesbasic7", std::vector<int>{0, 0, 41, -5, 0, 0});
  screen.load("tablesMenu");
  screen.tap("basicButton");
  screen.tap("seven");
  screen.tap("playAGameButton");
  EXPECT_FALSE(screen.shown("testOrPracticeAlert"));
  EXPECT_EQ(screen.text("listTitleText"), "Times tables × 7");
  EXPECT_EQ(screen.text("multipleChoiceLabel"), "Multiple Choice – Best time: 41");
  // No best time yet, and one no run can make, show a dash.
  EXPECT_EQ(screen.text("fillInTheBlankLabel"), "Fill in the Blanks – Best time: \u2013");
  EXPECT_EQ(screen.text("wordScrambleLabel"), "Number Scramble – Best time: \u2013");
  EXPECT_TRUE(screen.shown("wordSearchButton"));
  EXPECT_TRUE(screen.errors().empty());
}

// The advanced tables show their value, keep their times by index and have no grid games.
TEST_F(MathsGamesScreen, AdvancedTablesHaveNoGridGamesAndKeepTimesByIndex) {
  // The key ends in 3, the table's index, although the table multiplies by 25. Entry 5 belongs to
  // Pop the Balloons.
  screen.arrayPrefs().setIntArray("MayabestGameTimesadvanced3",
                                  std::vector<int>{0, 0, 0, 0, 0, 77});
  screen.load("tablesMenu");
  screen.tap("advancedButton");
  screen.tap("three");
  screen.tap("playAGameButton");
  EXPECT_EQ(screen.text("listTitleText"), "Big tables × 25");
  EXPECT_FALSE(screen.shown("wordSearchButton"));
  EXPECT_FALSE(screen.shown("crosswordButton"));
  EXPECT_EQ(screen.text("poptheballoonsLabel"), "Pop the Balloons – Best time: 77");
  screen.tap("fillInTheBlankButton");
  screen.tap("startGameButton");
  EXPECT_EQ(screen.text("questionText"), "? × 25 =");
  for (int q = 1; q <= 12; ++q) fillIn(true, 2);
  EXPECT_NE(screen.arrayPrefs().getIntArray("MayabestGameTimesadvanced3", 0, 6)[0], 0);
  // Saving the fill-in time in entry 0 must leave the other games' entries as they were.
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesadvanced3", 0, 6)[5], 77);
}

TEST_F(MathsGamesScreen, FillInTheBlanksTypesTheMissingNumberInPlaceOfTheMark) {
  openGame("subtraction", "five", "fillInTheBlankButton");
  EXPECT_EQ(screen.text("questionText"), "? - 5 =");
  const int r = tester().randomNumber;
  // The missing number is r + 12 and the shown result is that less 5. With r = 3 the child sees ?
  // - 5 = 10 and must type 15.
  EXPECT_EQ(screen.text("answerText"), std::to_string(r + 12 - 5));
  EXPECT_EQ(tester().theAnswer, r + 12);
  screen.tap("key1");
  screen.tap("key9");
  // 19 is only an entry in progress: typed digits replace the mark whether or not they are right,
  // and deleting the last one brings the mark back.
  EXPECT_EQ(screen.text("questionText"), "19 - 5 =");
  screen.tap("backspaceKey");
  screen.tap("backspaceKey");
  EXPECT_EQ(screen.text("questionText"), "? - 5 =");
  // An empty entry is wrong and shows the missing number.
  screen.tap("submitKey");
  EXPECT_TRUE(screen.shown("correctAnswer"));
  EXPECT_EQ(screen.text("correctAnswerText"), "The correct answer is " + std::to_string(r + 12));
  screen.seconds(1.1);
  EXPECT_EQ(screen.text("questionText"), "? - 5 =");
  EXPECT_EQ(tester().questionCounter, 2);
}

TEST_F(MathsGamesScreen, AllRightGamesPayAndKeepTheirBestTime) {
  struct Case {
    const char* game;
    int entry;
  };
  for (const Case& c : {Case{"fillInTheBlankButton", 0}, Case{"multipleChoiceButton", 2}}) {
    SCOPED_TRACE(c.game);
    // The coin counter is static and would carry the first game's 15 coins into the second. The
    // best times need no reset, as each game writes its own entry.
    login::coinsCounter = 0;
    openGame("basic", "four", c.game);
    for (int q = 1; q <= 12; ++q) {
      if (c.entry == 0)
        fillIn(true, 3);
      else
        choose(true, 3);
    }
    const int seconds = static_cast<int>(tester().timeCounter);
    // Each of eleven questions takes 3 seconds plus the 1.1 second pause, about 45 in all. The
    // twelfth question's wait is not counted.
    EXPECT_NEAR(seconds, 11 * 4.1, 1.5);
    EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesbasic4", 0, 6)[c.entry], seconds);
    EXPECT_EQ(tablesTestSelection::bestGameTimes[static_cast<std::size_t>(c.entry)], seconds);
    // 5 coins for all answers right and 10 for a first best time.
    EXPECT_EQ(login::coinsCounter, 15);
    EXPECT_EQ(screen.text("bestTimeAlertText"), "Your best time:");
    EXPECT_TRUE(screen.shown("seeResultsButton"));
    EXPECT_FALSE(screen.shown("multipleChoice"));
    // The game's time is not a test time.
    EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestTimesbasic", 0, 12)[3], 0);
    EXPECT_FALSE(login::postingMathResults);
  }
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(MathsGamesScreen, MultipleChoiceJudgesTheTappedNumberOnce) {
  // A best time of 9 is stored beforehand, to show that a run with a mistake leaves it alone.
  screen.arrayPrefs().setIntArray("MayabestGameTimesaddition6", std::vector<int>{0, 0, 9, 0, 0, 0});
  openGame("addition", "six", "multipleChoiceButton");
  EXPECT_FALSE(screen.shown("numberPad"));
  std::set<int> multipliers;
  for (int q = 1; q <= 12; ++q) {
    multipliers.insert(tester().randomNumber);
    // Question 5 is the one wrong answer. Its loop has no break, so when neither of the first two
    // buttons holds the answer both are tapped within the same pause, and only one may count.
    const bool right = q != 5;
    if (right) {
      choose(true, 1);
      continue;
    }
    // A second tap during the pause is not judged again.
    for (const char* button : {"answer1Button", "answer2Button"})
      if (screen.text(button) != std::to_string(tester().theAnswer)) screen.tap(button);
    screen.seconds(1.1);
  }
  // Twelve different values in twelve questions mean that no multiplier came twice.
  EXPECT_EQ(multipliers.size(), 12u);
  EXPECT_EQ(tester().correctNumber, 11);
  // Only right answers are recorded here, so the mistake leaves 11 entries.
  EXPECT_EQ(tablesTester::currentTableResults.size(), 11u);
  EXPECT_EQ(login::coinsCounter, 0);
  EXPECT_EQ(screen.text("correctAnswerText"), "Your result was 11 out of 12");
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesaddition6", 0, 6)[2], 9);
}

TEST_F(MathsGamesScreen, NumberScrambleSpellsEveryAnswerAndCostsCoinsForWrongTiles) {
  login::coinsCounter = 7;
  openGame("basic", "twelve", "wordScrambleButton");
  ASSERT_EQ(tablesTester::wordsearchWords.size(), 12u);  // no filter, 144 included
  // The hundreds may be spelt with or without "and"; the sum of 1 requires exactly one of the
  // spellings, once.
  EXPECT_TRUE(std::count(tablesTester::wordsearchWords.begin(), tablesTester::wordsearchWords.end(),
                         "one hundred forty-four") +
                  std::count(tablesTester::wordsearchWords.begin(),
                             tablesTester::wordsearchWords.end(), "one hundred and forty-four") ==
              1);
  auto& tiles = *static_cast<populateNumberScramble*>(
      screen.engine().scene()->behaviourOfType("populateNumberScramble"));
  EXPECT_EQ(tiles.newObj.size(), lettersOf(tablesTester::word).size());
  // The shuffle must never hand out the letters already in order.
  EXPECT_NE(tiles.shuffledWord, lettersOf(tablesTester::word));
  // Two wrong tiles: the first costs 5 coins, the second nothing (2 left).
  for (int wrong = 0; wrong < 2; ++wrong)
    for (GameObject* tile : tiles.newObj)
      if (tile->getInChildren<Text>()->text() != lettersOf(tablesTester::word)[0]) {
        // Any tile that differs from the first letter is wrong here. From 7 coins the first costs
        // 5, and the remaining 2 cannot pay for another. The word stays the same, so the loop
        // below still starts at question 1.
        tiles.tileSelected(*tile);
        break;
      }
  EXPECT_EQ(login::coinsCounter, 2);
  for (int q = 1; q <= 12; ++q) {
    EXPECT_EQ(screen.text("questionText"),
              tablesTester::wordsearchQuestions[static_cast<std::size_t>(q - 1)]);
    unscramble();
  }
  EXPECT_EQ(screen.text("correctAnswerText"), "Your result was 12 out of 12");
  // The 2 coins left plus 15 for a full score with a first best time; wrong tiles do not lower the
  // score.
  EXPECT_EQ(login::coinsCounter, 17);
  const int seconds = static_cast<int>(tester().timeCounter);
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesbasic12", 0, 6)[3], seconds);
  EXPECT_FALSE(screen.shown("wordScrambleLetters"));
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby

namespace quillby {
namespace {

// Adds the grid steps to the games fixture. The unnamed namespace reopened above is the same one
// within this source file, so the base class is visible here.
class MathsWordSearch : public MathsGamesScreen {
 protected:
  void openWordSearch(const char* table) {
    openTable("basic", table);
    screen.tap("playAGameButton");
    screen.tap("wordSearchButton");
    EXPECT_TRUE(screen.shown("creatingCrosswordText"));
    // The grid is built over several frames behind the message, and the start button appears only
    // when it is ready.
    screen.frames(30);
    ASSERT_TRUE(screen.shown("gridStartButton"));
  }

  const WordGridBuilder& builder() { return *tester().gridBuilderForTest(); }

  std::string tileName(GridPos pos) { return "tile" + tileTag(pos); }

  // A word is selected by its two end tiles, dragged from first letter to last.
  void find(const PlacedWord& word) {
    screen.drag(tileName(word.tiles.front()), tileName(word.tiles.back()));
  }
};

TEST_F(MathsWordSearch, AskedWordsAreFoundByDraggingOverThemInTurn) {
  openWordSearch("twelve");
  // 12 x 9 and above are over 99: eight answers, the last of them left out of the grid.
  EXPECT_EQ(tablesTester::wordsearchWords.size(), 8u);
  // A copy, so the loop below does not depend on the builder while the game runs.
  const auto placed = builder().placed();
  ASSERT_EQ(placed.size(), 7u);
  screen.tap("gridStartButton");
  ASSERT_TRUE(screen.shown("wordSearch"));
  // Questions follow the order of placement, which need not be that of the word list, so wordIndex
  // links each placed word to its question.
  EXPECT_EQ(screen.text("wordsearchQuestion"),
            tablesTester::wordsearchQuestions[placed[0].wordIndex]);
  // The second word out of turn, then a single tile: neither counts.
  find(placed[1]);
  screen.drag(tileName(placed[0].tiles.front()), tileName(placed[0].tiles.front()));
  EXPECT_EQ(tester().correctNumber, 0);
  for (const PlacedWord& word : placed) {
    screen.seconds(2);
    find(word);
  }
  EXPECT_EQ(tester().correctNumber, 7);
  EXPECT_EQ(tablesTester::currentQuestionResults.size(), 7u);
  EXPECT_FALSE(screen.shown("wordSearch"));
  const int seconds = static_cast<int>(tester().timeCounter);
  EXPECT_EQ(screen.text("correctAnswerText"), "Your time was " + std::to_string(seconds));
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesbasic12", 0, 6)[1], seconds);
  EXPECT_EQ(login::coinsCounter, 15);
  EXPECT_TRUE(screen.errors().empty());
}

// Tiles show "A" where the grid is empty, but emptiness is the grid's: a word's own "A" is kept
// when the filler letters are drawn, and only empty tiles get one.
TEST_F(MathsWordSearch, FillerLettersGoOnlyWhereTheGridIsEmpty) {
  openWordSearch("three");
  const LetterGrid& grid = builder().grid();
  const GridPos letter = builder().placed()[0].tiles[1];
  // Planted before the start, because the filler letters are drawn when the start button is
  // tapped.
  screen.object(tileName(letter)).get<Text>()->setText("A");
  for (int row = 1; row <= 14; ++row)
    for (int column = 1; column <= 14; ++column)
      if (grid.empty({row, column})) {
        EXPECT_EQ(screen.text(tileName({row, column})), "A");
      }
  screen.tap("gridStartButton");
  EXPECT_EQ(screen.text(tileName(letter)), "A");
  for (int row = 1; row <= 14; ++row)
    for (int column = 1; column <= 14; ++column) {
      const std::string shown = screen.text(tileName({row, column}));
      if (grid.empty({row, column})) {
        // Filler letters run from a to y, so z never appears as one.
        EXPECT_TRUE(shown.size() == 1 && shown[0] >= 'a' && shown[0] <= 'y') << shown;
      } else if (GridPos{row, column} != letter) {
        // The planted tile is left out: it shows "A" while the grid still holds the word's real
        // letter.
        EXPECT_EQ(shown, grid.letter({row, column}));
      }
    }
}

TEST_F(MathsWordSearch, SkippingTheLastQuestionEndsWithoutCoinsOrTime) {
  openWordSearch("two");
  screen.tap("gridStartButton");
  // One skip for each placed word, so the last tap skips the final question and ends the game.
  for (std::size_t k = 0; k < builder().placed().size(); ++k) screen.tap("skipbutton");
  EXPECT_FALSE(screen.shown("wordSearch"));
  EXPECT_TRUE(screen.shown("seeResultsButton"));
  EXPECT_EQ(login::coinsCounter, 0);
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesbasic2", 0, 6)[1], 0);
}

}  // namespace
}  // namespace quillby
