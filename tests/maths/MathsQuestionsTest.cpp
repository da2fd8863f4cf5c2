/*
 * Checks the arithmetic behind the maths questions by calling plain functions with fixed values:
 * the numbering of the advanced tables, the text and answer of a question, the tables of a
 * challenge level and the check of a typed answer.
 */
#include "maths/MathsQuestions.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

// No index from 1 to 7 is also a value, the smallest being 13, so either function can be given
// what is already converted: 3 gives 25, and 25 stays 25.
TEST(AdvancedTables, IndexAndValueTurnIntoEachOther) {
  const int values[] = {13, 20, 25, 50, 75, 125, 175};
  for (int index = 1; index <= 7; ++index) {
    EXPECT_EQ(advancedTableValue(index), values[index - 1]);
    EXPECT_EQ(advancedTableIndex(values[index - 1]), index);
    // Applied twice, each stays where it is.
    EXPECT_EQ(advancedTableValue(advancedTableValue(index)), values[index - 1]);
    EXPECT_EQ(advancedTableIndex(advancedTableIndex(values[index - 1])), index);
  }
  EXPECT_EQ(advancedTableValue(0), 0);
  EXPECT_EQ(advancedTableValue(8), 8);
  EXPECT_EQ(advancedTableIndex(12), 12);
}

TEST(MathsQuestion, IsWrittenAndAnsweredByKind) {
  struct Case {
    const char* kind;
    int multiplier, table;
    const char* text;
    int answer;
  };
  // Subtraction adds 12 to the multiplier first, so 1 and 5 give 13 - 5, and the answer is not
  // negative for tables up to 12.
  const Case cases[] = {
      {"basic", 7, 3, "7 × 3", 21},           {"advanced", 4, 125, "4 × 125", 500},
      {"addition", 9, 6, "9 + 6", 15},        {"subtraction", 1, 5, "13 - 5", 8},
      {"subtraction", 12, 12, "24 - 12", 12},
  };
  for (const Case& c : cases) {
    const auto question = mathsQuestion(c.kind, c.multiplier, c.table);
    ASSERT_TRUE(question) << c.kind;
    EXPECT_EQ(question->text, c.text);
    EXPECT_EQ(question->answer, c.answer);
  }
  EXPECT_FALSE(mathsQuestion("division", 2, 2));
}

TEST(ChallengeTables, FollowLevelAndKind) {
  EXPECT_EQ(challengeTables(1, "basic"), (std::array{1, 2, 5, 10}));
  EXPECT_EQ(challengeTables(3, "basic"), (std::array{8, 9, 11, 12}));
  EXPECT_EQ(challengeTables(1, "addition"), (std::array{1, 2, 3, 4}));
  EXPECT_EQ(challengeTables(2, "subtraction"), (std::array{5, 6, 7, 8}));
  EXPECT_FALSE(challengeTables(0, "basic"));
  EXPECT_FALSE(challengeTables(4, "addition"));
}

// The length counts as well as the value: five digits with leading zeros pass, six fail although
// the number is still 7. Empty text is not taken as 0.
TEST(TypedAnswer, IsAWholeNumberOfAtMostFiveDigits) {
  EXPECT_TRUE(typedAnswerIsRight("7", 7));
  EXPECT_TRUE(typedAnswerIsRight("007", 7));
  EXPECT_TRUE(typedAnswerIsRight("00007", 7));
  EXPECT_FALSE(typedAnswerIsRight("000007", 7));
  EXPECT_FALSE(typedAnswerIsRight("", 0));
  EXPECT_FALSE(typedAnswerIsRight("8", 7));
  EXPECT_FALSE(typedAnswerIsRight("7 ", 7));
  EXPECT_FALSE(typedAnswerIsRight("-7", 7));
}

}  // namespace
}  // namespace quillby
