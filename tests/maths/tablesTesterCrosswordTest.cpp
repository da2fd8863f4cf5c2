#include <gtest/gtest.h>

#include <string>

#include "core/login.hpp"
#include "games/WordGrid.hpp"
#include "maths/MathsScreenTest.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"
#include "platform/text/CaseMapping.hpp"
#include "platform/text/Letters.hpp"

namespace quillby {
namespace {

class MathsCrossword : public MathsScreenTest {
 protected:
  void openCrossword(const char* table) {
    openTable("basic", table);
    screen.tap("playAGameButton");
    ASSERT_TRUE(screen.shown("crosswordButton"));
    screen.tap("crosswordButton");
    EXPECT_EQ(screen.text("creatingCrosswordText"), "Creating crossword…");
    screen.frames(30);
    ASSERT_TRUE(screen.shown("gridStartButton"));
  }

  const WordGridBuilder& builder() { return *tester().gridBuilderForTest(); }
  std::string tileName(GridPos pos) { return "tile" + tileTag(pos); }
  Colour picture(GridPos pos) { return screen.object(tileName(pos)).get<Image>()->colour; }

  // Chooses placed word k by tapping its first cell (and the chooser when two words start there).
  void choose(std::size_t k) {
    const PlacedWord& word = builder().placed()[k];
    screen.tap(tileName(word.tiles.front()));
    if (screen.shown("acrossOrDown")) screen.tap(word.down ? "downButton" : "acrossButton");
    ASSERT_EQ(tester().crosswordForTest()->chosen(), k);
  }

  void typeWord(const std::string& text) {
    for (const std::string& letter : lettersOf(text)) screen.type(letter);
  }
};

TEST_F(MathsCrossword, EveryWordTypedEndsTheGameWithItsBestTime) {
  openCrossword("nine");
  const auto placed = builder().placed();
  // The answers up to 99 (9 × 1 to 9 × 11), the last of them left out of the grid, and any word
  // the builder could not cross with the others dropped with the words after it.
  EXPECT_EQ(tablesTester::wordsearchWords.size(), 11u);
  ASSERT_GE(placed.size(), 2u);
  ASSERT_LE(placed.size(), 10u);
  EXPECT_EQ(tablesTester::wordSearchWordsCounter, static_cast<int>(placed.size()));
  screen.tap("gridStartButton");
  ASSERT_TRUE(screen.shown("wordSearch"));
  EXPECT_TRUE(screen.shown("wordInput"));
  EXPECT_EQ(screen.text("crosswordInfo"), "Tap the first box of a word to see its question");
  const LetterGrid& grid = builder().grid();
  for (int row = 1; row <= 14; ++row)
    for (int column = 1; column <= 14; ++column) {
      const GridPos pos{row, column};
      EXPECT_EQ(picture(pos), (grid.empty(pos) ? Colour{0, 0, 0, 1} : Colour{1, 1, 1, 1}));
      if (grid.empty(pos)) {
        EXPECT_EQ(screen.text(tileName(pos)), "");
      }
    }
  for (std::size_t k = 0; k < placed.size(); ++k) {
    screen.seconds(2);
    choose(k);
    EXPECT_EQ(screen.text("wordsearchQuestion"),
              tablesTester::wordsearchQuestions[placed[k].wordIndex]);
    EXPECT_EQ(tablesTester::word, tablesTester::wordsearchWords[placed[k].wordIndex]);
    typeWord(tablesTester::word);
    EXPECT_EQ(tablesTester::crosswordCounter,
              static_cast<int>(lettersOf(tablesTester::word).size()));
  }
  EXPECT_FALSE(screen.shown("wordSearch"));
  EXPECT_FALSE(screen.shown("wordInput"));
  EXPECT_TRUE(screen.shown("seeResultsButton"));
  const int seconds = static_cast<int>(tester().timeCounter);
  EXPECT_GE(seconds, 2 * static_cast<int>(placed.size()));
  EXPECT_EQ(screen.text("bestTimeAlertText"), "Your best time:");
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestGameTimesbasic9", 0, 6)[4], seconds);
  EXPECT_EQ(login::coinsCounter, 15) << "5 for the crossword, 10 for a first best time";
  EXPECT_TRUE(screen.errors().empty());
}

// Letters are judged in their exact case; a wrong key, a key before any word is chosen and a key
// after the word's end leave the cursor where it is; backspace steps back inside the word only.
TEST_F(MathsCrossword, KeysAndBackspaceMoveTheCursorOnlyOverTheChosenWord) {
  openCrossword("seven");
  screen.tap("gridStartButton");
  screen.type("s");
  EXPECT_EQ(tablesTester::crosswordCounter, 0);
  choose(0);
  const auto letters = lettersOf(tablesTester::word);
  const auto& tiles = builder().placed()[0].tiles;
  screen.tap("crosswordBackspaceButton");
  EXPECT_EQ(tablesTester::crosswordCounter, 0);
  screen.type(toUpperText(letters[0]));
  EXPECT_EQ(tablesTester::crosswordCounter, 0) << "a capital where the word has a small letter";
  screen.type(letters[0]);
  screen.type(letters[1]);
  EXPECT_EQ(tablesTester::crosswordCounter, 2);
  EXPECT_EQ(picture(tiles[0]), (Colour{0, 0, 1, 1}));
  EXPECT_EQ(screen.text(tileName(tiles[0])), letters[0]);
  screen.tap("crosswordBackspaceButton");
  EXPECT_EQ(tablesTester::crosswordCounter, 1);
  EXPECT_EQ(picture(tiles[1]), (Colour{1, 0, 1, 1})) << "the cursor is magenta";
  EXPECT_EQ(picture(tiles[2]), (Colour{1, 1, 1, 1}));
  // A tap on a cell of no word changes nothing, and the keys still reach the chosen word.
  GridPos blank{1, 1};
  while (!builder().grid().empty(blank)) blank.column++;
  screen.tap(tileName(blank));
  screen.type(letters[1]);
  EXPECT_EQ(tablesTester::crosswordCounter, 2);
  screen.tap("crosswordBackspaceButton");
  for (std::size_t i = 1; i < letters.size(); ++i) screen.type(letters[i]);
  screen.type(letters.back());
  screen.tap("crosswordBackspaceButton");
  EXPECT_EQ(tablesTester::crosswordCounter, static_cast<int>(letters.size()));
  EXPECT_EQ(tester().wordCount, 1);
  // The word typed again is not counted twice.
  choose(0);
  typeWord(tablesTester::word);
  EXPECT_EQ(tester().wordCount, 1);
  EXPECT_TRUE(screen.shown("wordSearch"));
}

// Tiles show "A" where the grid is empty, but emptiness is the grid's: a word's own "A" becomes a
// hidden letter, not a blank cell.
TEST_F(MathsCrossword, ALetterAIsAHiddenLetterNotABlankCell) {
  openCrossword("three");
  const GridPos letter = builder().placed()[0].tiles[1];
  screen.object(tileName(letter)).get<Text>()->setText("A");
  screen.tap("gridStartButton");
  EXPECT_EQ(screen.text(tileName(letter)), "A");
  EXPECT_EQ(picture(letter), (Colour{1, 1, 1, 1}));
}

// A table whose answers give the grid no word to place (all above 99) ends the game at once
// instead of waiting on the building message for ever.
TEST_F(MathsCrossword, AGridWithNoWordEndsAtOnce) {
  openTable("basic", "nine");
  screen.tap("playAGameButton");
  tablesTestSelection::tableNumber = 125;
  screen.tap("crosswordButton");
  screen.frames(3);
  EXPECT_TRUE(builder().placed().empty());
  EXPECT_FALSE(screen.shown("gridStartButton"));
  EXPECT_FALSE(screen.shown("wordSearchSide"));
  EXPECT_TRUE(screen.shown("seeResultsButton"));
  EXPECT_EQ(login::coinsCounter, 0);
}

}  // namespace
}  // namespace quillby
