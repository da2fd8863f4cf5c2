/*
 * Plays a small three-word crossword without a screen: the tests tap cells, choose a direction and
 * press keys, then check the returned results and the cell states that arrive through a callback.
 * A tap on a word's first cell has to choose the word, directly or after the question of across or
 * down, before a key can be right. Each right key moves the cursor on until the word is complete.
 */
#include "games/CrosswordPlay.hpp"

#include <gtest/gtest.h>

#include <map>

namespace quillby {
namespace {

// "cat" across from 1,1 and "cow" down from 1,1 share their first cell; "ox" across from 3,1.
class CrosswordPlayTest : public ::testing::Test {
 protected:
  // Letters and placed words are joined by index, so a replacement list must keep the order
  // across, down, "ox".
  CrosswordPlay make(bool caseMatters, std::vector<std::vector<std::string>> letters = {
                                           {"c", "a", "t"}, {"c", "o", "w"}, {"o", "x"}}) {
    std::vector<PlacedWord> placed{{0, {{1, 1}, {1, 2}, {1, 3}}, false},
                                   {1, {{1, 1}, {2, 1}, {3, 1}}, true},
                                   {2, {{3, 1}, {3, 2}}, false}};
    // The callback captures the fixture, so the play must not outlive it.
    return CrosswordPlay({.caseMatters = caseMatters}, std::move(placed), std::move(letters),
                         [this](GridPos pos, CrosswordCell cell) { cells[tileTag(pos)] = cell; });
  }
  // The latest state reported for each cell, under its row and column: "2,1" is row 2, column 1.
  // Reading an unknown tag with [] adds an entry, so a lookup alone does not prove that a cell was
  // reported.
  std::map<std::string, CrosswordCell> cells;
};

TEST_F(CrosswordPlayTest, ASharedFirstCellAsksAcrossOrDown) {
  CrosswordPlay play = make(false);
  EXPECT_EQ(play.tap({2, 2}), CrosswordPlay::Tap::NoWord);
  EXPECT_EQ(play.tap({2, 1}), CrosswordPlay::Tap::NoWord) << "inside a word, not its start";
  EXPECT_EQ(play.tap({1, 1}), CrosswordPlay::Tap::Chooser);
  EXPECT_FALSE(play.chosen());
  ASSERT_TRUE(play.chooseDirection(true));
  EXPECT_EQ(play.chosen(), 1u);
  EXPECT_EQ(cells["1,1"], CrosswordCell::Cursor);
  // Another word chosen: the earlier cursor goes back to a hidden letter.
  EXPECT_EQ(play.key("c"), CrosswordPlay::Key::Right);
  EXPECT_EQ(cells["2,1"], CrosswordCell::Cursor);
  // This cell ends the down word and starts "ox". Only first cells count, so the word is chosen
  // without a question.
  EXPECT_EQ(play.tap({3, 1}), CrosswordPlay::Tap::Chosen);
  EXPECT_EQ(play.chosen(), 2u);
  EXPECT_EQ(cells["2,1"], CrosswordCell::Hidden);
  EXPECT_EQ(cells["3,1"], CrosswordCell::Cursor);
}

TEST_F(CrosswordPlayTest, KeysAreJudgedByTheCaseRule) {
  struct Case {
    bool caseMatters;
    const char* key;
    const char* letter;
    bool right;
  };
  // The "Ä" case needs letters beyond ASCII to be folded as well.
  for (const Case& c :
       {Case{false, "C", "c", true}, Case{false, "Ä", "ä", true}, Case{true, "C", "c", false},
        Case{true, "a", "A", false}, Case{true, "A", "A", true}, Case{false, "x", "c", false}}) {
    SCOPED_TRACE(std::string(c.key) + " for " + c.letter);
    CrosswordPlay play = make(c.caseMatters, {{c.letter, "b"}, {c.letter, "d"}, {"o", "x"}});
    play.tap({3, 1});
    play.tap({1, 1});
    // False means across, so word 0 is played and its first letter is the one under test.
    play.chooseDirection(false);
    EXPECT_EQ(play.key(c.key) != CrosswordPlay::Key::Wrong, c.right);
    // A wrong key leaves the cursor on the first cell; a right one moves it to index 1.
    EXPECT_EQ(play.cursor(), c.right ? 1 : 0);
  }
}

TEST_F(CrosswordPlayTest, EachWordCountsOnceAndTheLastCompletesTheCrossword) {
  CrosswordPlay play = make(false);
  EXPECT_EQ(play.key("c"), CrosswordPlay::Key::Wrong) << "no word chosen yet";
  play.tap({3, 1});
  EXPECT_FALSE(play.backspace()) << "on the first cell";
  EXPECT_EQ(play.key("o"), CrosswordPlay::Key::Right);
  EXPECT_EQ(play.key("x"), CrosswordPlay::Key::WordComplete);
  EXPECT_EQ(cells["3,2"], CrosswordCell::Solved);
  EXPECT_EQ(play.key("x"), CrosswordPlay::Key::Wrong) << "after the word's end";
  EXPECT_FALSE(play.backspace()) << "after the word's end";
  // A solved word can be chosen and typed again. It reports WordComplete once more, but the count
  // stays at 1.
  play.tap({3, 1});
  play.key("o");
  EXPECT_EQ(play.key("x"), CrosswordPlay::Key::WordComplete);
  EXPECT_EQ(play.completed(), 1);
  for (const bool down : {false, true}) {
    play.tap({1, 1});
    play.chooseDirection(down);
    // "cow" needs its "c" typed again although "cat" has already solved that shared cell. Its "w"
    // then finishes the third word and with it the crossword.
    for (const char* letter : down ? std::vector{"c", "o"} : std::vector{"c", "a"})
      EXPECT_EQ(play.key(letter), CrosswordPlay::Key::Right);
    EXPECT_EQ(play.key(down ? "w" : "t"),
              down ? CrosswordPlay::Key::CrosswordComplete : CrosswordPlay::Key::WordComplete);
  }
  EXPECT_EQ(play.completed(), 3);
}

TEST_F(CrosswordPlayTest, TheStartShowsBlankCellsWhereTheGridIsEmpty) {
  LetterGrid grid(2, 2);
  grid.set({1, 1}, "A");
  CrosswordPlay play = make(true);
  // The given grid decides, not the placed words: 1,2 and 2,1 belong to words here, yet they turn
  // blank because this grid is empty there.
  play.hideLetters(grid);
  EXPECT_EQ(cells["1,1"], CrosswordCell::Hidden);
  for (const char* blank : {"1,2", "2,1", "2,2"}) EXPECT_EQ(cells[blank], CrosswordCell::Blank);
}

}  // namespace
}  // namespace quillby
