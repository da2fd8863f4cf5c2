/*
 * Checks the rows, marks and full marks that a finished run gets on the results screen, for
 * provided lists, custom lists and maths. Each function takes a brace-built run, whose game number
 * picks the rule for marking, and the two spelling functions also take words from storage. A
 * spelling test is marked by the stored progress and a game by the run's own right words. The
 * marks helper turns a result's rows into a short text, so that one comparison covers them all.
 */
#include "results/ResultRows.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

using Words = std::vector<std::string>;

// One letter for each row: v for a tick, x for a cross, - for a row without a mark.
std::string marks(const RunRows& run) {
  std::string out;
  for (const ResultRow& row : run.rows)
    out += row.mark == Mark::Tick ? 'v' : row.mark == Mark::Cross ? 'x' : '-';
  return out;
}

TEST(ProvidedRunRows, TheTestMarksTheWordsEverSpelledRightAndAnEmptySlotHasNoMark) {
  const Words list{"cat", "", "dog"};
  // The first field is false for a test, and then the run's own right words, empty here, do not
  // count; the second argument decides. Only dog is stored, so cat gets the cross.
  const RunRows run = providedRunRows({false, 10, list, {}, 0}, {"dog"});
  EXPECT_EQ(marks(run), "x-v");
  EXPECT_EQ(run.rows[1].label, "");
  EXPECT_FALSE(run.fullMarks);

  // The stored words come in another order than the list, which makes no difference.
  const RunRows all = providedRunRows({false, 10, {"cat", "dog"}, {}, 0}, {"dog", "cat"});
  EXPECT_TRUE(all.fullMarks);
  EXPECT_TRUE(all.review);
}

TEST(ProvidedRunRows, EachGameMarksItsWayAndOnlySomeAskForTheReview) {
  const Words list{"cat", "dog", "sun"};
  const Words right{"cat", "dog"};
  // The placed count is above zero only for games 1 and 4, the ones that put words in a grid.
  struct Case {
    int game;
    int placed;
    const char* marks;
    bool full;
    bool review;
  } cases[] = {
      {0, 0, "vvx", false, false},  // fill in the blanks
      {2, 0, "vvx", false, false},  // multiple choice
      {1, 2, "vv", false, false},   // word search: two placed of three words, no full marks
      {4, 2, "vv", false, false},   // crossword: placed words ticked, full only when all placed
      {4, 3, "vvv", true, true},
      {3, 0, "vvv", true, false},   // word scramble: always full, never the review
      {5, 0, "vvx", false, false},  // balloons
  };
  for (const Case& c : cases) {
    const RunRows run = providedRunRows({true, c.game, list, right, c.placed}, {});
    EXPECT_EQ(marks(run), c.marks) << "game " << c.game;
    EXPECT_EQ(run.fullMarks, c.full) << "game " << c.game;
    EXPECT_EQ(run.review, c.review) << "game " << c.game;
  }
  // With every word right balloons reach full marks, yet still ask for no review.
  const RunRows balloons = providedRunRows({true, 5, list, list, 0}, {});
  EXPECT_TRUE(balloons.fullMarks);
  EXPECT_FALSE(balloons.review);
}

TEST(CustomRunRows, TheTestListsTheWholeRecordWithTheStoredProgress) {
  const Words record{"Animals", "cat", "dog", "owl"};
  // The record's first entry is the list's title and makes no row. The run's own list is ignored
  // here: all three words of the record appear, and only dog lacks stored progress.
  const RunRows run = customRunRows({false, 10, {"dog", ""}, {}, 0}, record, {"owl", "cat"});
  ASSERT_EQ(run.rows.size(), 3u);
  EXPECT_EQ(run.rows[0].label, "cat");
  EXPECT_EQ(marks(run), "vxv");
  EXPECT_FALSE(run.fullMarks);
  EXPECT_TRUE(customRunRows({false, 10, {}, {}, 0}, record, {"owl", "cat", "dog"}).review);
}

TEST(CustomRunRows, AGameThatUsedFewerWordsThanTheListNeverReachesFullMarks) {
  const Words record{"Animals", "cat", "dog", "owl"};
  // The last slot of the run's list is the blank the test keeps after the words.
  const Words used{"cat", "dog", ""};
  // Both words used are ticked, but the record has three, so two ticks are not full marks. The
  // blank slot makes no row.
  for (const int game : {0, 2, 3, 5}) {
    const RunRows run = customRunRows({true, game, used, {"cat", "dog"}, 0}, record, {});
    EXPECT_EQ(marks(run), "vv") << "game " << game;
    EXPECT_FALSE(run.fullMarks) << "game " << game;
  }
  const Words whole{"cat", "dog", "owl", ""};
  // Game 3 ticks its words without any right words in the run, so using the whole list is enough.
  EXPECT_TRUE(customRunRows({true, 3, whole, {}, 0}, record, {}).fullMarks);
  // The grid games count against the words they placed.
  const RunRows search = customRunRows({true, 1, whole, {"cat", "dog"}, 2}, record, {});
  EXPECT_EQ(marks(search), "vv");
  EXPECT_TRUE(search.review);
  EXPECT_FALSE(customRunRows({true, 1, whole, {"cat"}, 2}, record, {}).fullMarks);
}

TEST(CustomRunRows, AMissingRecordListsNothing) {
  // Without a record there is nothing to tick, and an empty result must not pass as full marks.
  const RunRows run = customRunRows({false, 10, {"cat"}, {}, 0}, {}, {"cat"});
  EXPECT_TRUE(run.rows.empty());
  EXPECT_FALSE(run.fullMarks);
}

// Maths runs store right answers as question numbers counted from 1, so this stands for the first
// count questions being right.
std::vector<int> upTo(int count) {
  std::vector<int> numbers;
  for (int n = 1; n <= count; ++n) numbers.push_back(n);
  return numbers;
}

TEST(MathsRunRows, QuestionRowsByKind) {
  const std::vector<std::string> none;
  const auto right = upTo(12);
  const RunRows times = mathsRunRows({"basic", 10, 7, right, none, none, 0});
  ASSERT_EQ(times.rows.size(), 12u);
  EXPECT_EQ(times.rows[0].label, "1 × 7");
  EXPECT_TRUE(times.fullMarks);
  EXPECT_TRUE(times.review);

  // For table 4, row n reads n + 12 minus 4. Question 3 is therefore 15 - 4, and it alone is
  // ticked.
  const RunRows subtraction = mathsRunRows({"subtraction", 10, 4, {3}, none, none, 0});
  EXPECT_EQ(subtraction.rows.front().label, "13 - 4");
  EXPECT_EQ(subtraction.rows.back().label, "24 - 4");
  EXPECT_EQ(marks(subtraction), "xxvxxxxxxxxx");

  const RunRows advanced = mathsRunRows({"advanced", 10, 25, right, none, none, 0});
  EXPECT_EQ(advanced.rows[11].label, "12 × 25");
  EXPECT_TRUE(advanced.fullMarks);
  EXPECT_FALSE(advanced.review);  // only the times tables ask for a review

  EXPECT_EQ(mathsRunRows({"addition", 10, 3, {}, none, none, 0}).rows[0].label, "1 + 3");
}

TEST(MathsRunRows, FillInTheBlanksAndBalloonsNeedTwelveRight) {
  const std::vector<std::string> none;
  // Eleven right is one short. Twelve gives full marks but no review, unlike the basic test above.
  for (const int game : {0, 5}) {
    EXPECT_FALSE(mathsRunRows({"basic", game, 7, upTo(11), none, none, 0}).fullMarks);
    const RunRows twelve = mathsRunRows({"basic", game, 7, upTo(12), none, none, 0});
    EXPECT_TRUE(twelve.fullMarks);
    EXPECT_FALSE(twelve.review);
  }
  const RunRows scramble = mathsRunRows({"subtraction", 3, 7, {}, none, none, 0});
  EXPECT_EQ(marks(scramble), "vvvvvvvvvvvv");
  EXPECT_TRUE(scramble.fullMarks);
}

TEST(MathsRunRows, TheWordSearchListsItsQuestionsAndNeedsEveryOneFound) {
  const std::vector<std::string> grid{" 3 + 4 ", "5 + 4", "9 + 4"};
  // The final 2 limits the rows to the first two of three questions. Spaces around a question are
  // dropped for its label, and the found text still matches with them.
  const RunRows one = mathsRunRows({"addition", 1, 4, {}, {" 3 + 4 "}, grid, 2});
  ASSERT_EQ(one.rows.size(), 2u);
  EXPECT_EQ(one.rows[0].label, "3 + 4");
  EXPECT_EQ(marks(one), "vx");
  EXPECT_FALSE(one.fullMarks);
  EXPECT_TRUE(mathsRunRows({"addition", 1, 4, {}, {" 3 + 4 ", "5 + 4"}, grid, 2}).fullMarks);
  // The crossword needs no found texts: its placed count of three covers the grid.
  EXPECT_TRUE(mathsRunRows({"basic", 4, 4, {}, {}, grid, 3}).fullMarks);
  // A counter larger than the questions lists only the questions there are.
  EXPECT_EQ(mathsRunRows({"basic", 4, 4, {}, {}, grid, 9}).rows.size(), 3u);
  // Advanced tables give no rows for this game, even with questions in the grid.
  EXPECT_TRUE(mathsRunRows({"advanced", 1, 25, {}, {}, grid, 3}).rows.empty());
}

}  // namespace
}  // namespace quillby
