/*
 * Checks the rules of the maths games as plain functions, with no screen or shared state: the
 * question with a blank, the three answer buttons, the numbers that fit the grid and the key for
 * best times. In the cases r is the multiplier and n the table. A kind that blankQuestion does not
 * know gives an empty result, so callers have to test it before use.
 */
#include "maths/MathsGames.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

TEST(MathsGameRules, TheBlankIsTheMultiplierAndTheResultIsShown) {
  struct Case {
    const char* kind;
    int r, n;
    const char* text;
    int shown, missing;
  };
  const Case cases[] = {
      {"basic", 4, 7, "? × 7 =", 28, 4},
      {"advanced", 2, 25, "? × 25 =", 50, 2},
      {"addition", 6, 9, "? + 9 =", 15, 6},
      // Subtraction asks (r + 12) - n: the number left out is r + 12.
      {"subtraction", 3, 5, "? - 5 =", 10, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto question = blankQuestion(c.kind, c.r, c.n);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text, c.text);
    // rest is the text without its leading question mark, so the two must change together.
    EXPECT_EQ("?" + question->rest, question->text);
    EXPECT_EQ(question->shown, c.shown);
    EXPECT_EQ(question->missing, c.missing);
  }
  EXPECT_FALSE(blankQuestion("division", 1, 1));
}

TEST(MathsGameRules, TheAnswerIsOnItsSlotAndOnNoOtherButton) {
  struct Case {
    const char* kind;
    int r, n, slot;
    std::array<int, 3> buttons;
  };
  // Slots count from 0: for 3 × 4 the answer 12 is on the last button with slot 2 and on the first
  // with slot 0.
  const Case cases[] = {
      {"basic", 3, 4, 2, {16, 11, 12}},       {"basic", 3, 4, 1, {13, 12, 20}},
      {"basic", 3, 4, 0, {12, 17, 16}},       {"addition", 3, 4, 2, {11, 6, 7}},
      {"addition", 3, 4, 1, {8, 7, 9}},       {"addition", 3, 4, 0, {7, 12, 8}},
      {"subtraction", 3, 4, 2, {7, 10, 11}},  {"subtraction", 3, 4, 1, {12, 11, 10}},
      {"subtraction", 3, 4, 0, {11, 16, 10}}, {"advanced", 2, 25, 0, {50, 55, 75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " slot " + std::to_string(c.slot));
    EXPECT_EQ(multipleChoiceNumbers(c.kind, c.r, c.n, c.slot), c.buttons);
  }
  // Every table, multiplier and slot: the answer is on exactly one button.
  for (const char* kind : {"basic", "addition", "subtraction"})
    for (int n = 1; n <= 12; ++n)
      for (int r = 1; r <= 12; ++r)
        for (int slot = 0; slot < 3; ++slot) {
          const int answer = std::string(kind) == "basic"      ? r * n
                             : std::string(kind) == "addition" ? r + n
                                                               : r + 12 - n;
          const auto buttons = *multipleChoiceNumbers(kind, r, n, slot);
          // Comparing the two truths covers both directions: the answer is on its slot, and no
          // other button happens to show it.
          for (int b = 0; b < 3; ++b)
            EXPECT_EQ(buttons[static_cast<std::size_t>(b)] == answer, b == slot)
                << kind << " " << r << " " << n << " " << slot;
        }
}

TEST(MathsGameRules, TheGridTakesAnswersUpToNinetyNineInTwelveCharacters) {
  // Hyphens count as characters: "eighty-four" is 11 long and fits, "quatre-vingt-quatre" is 19
  // and does not.
  EXPECT_TRUE(fitsTheMathsGrid(84, "eighty-four"));
  EXPECT_TRUE(fitsTheMathsGrid(12, "douze"));
  EXPECT_FALSE(fitsTheMathsGrid(108, "one hundred"));  // over 99, however short
  EXPECT_FALSE(fitsTheMathsGrid(84, "quatre-vingt-quatre"));
  // Characters, not bytes: "dreiundachtzig" is 14 letters, "fyrtiofyra" 10.
  EXPECT_FALSE(fitsTheMathsGrid(83, "dreiundachtzig"));
  EXPECT_TRUE(fitsTheMathsGrid(44, "fyrtiofyra"));
  EXPECT_TRUE(fitsTheMathsGrid(16, "dieciséis"));
}

TEST(MathsGameRules, BestGameTimesAreKeptByTableNumberOrAdvancedIndex) {
  // The parts are joined without separators. An advanced table goes by its index, 3 here, not by
  // its value 25.
  EXPECT_EQ(mathsBestGameTimesKey("Maya", "basic", 7), "MayabestGameTimesbasic7");
  EXPECT_EQ(mathsBestGameTimesKey("Maya", "advanced", 3), "MayabestGameTimesadvanced3");
}

}  // namespace
}  // namespace quillby
