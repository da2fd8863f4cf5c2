/*
 * Checks how a typed word is compared with the expected one, how the list of correctly spelled
 * words changes, and how the score texts are put together. The comparison drops outer blanks and
 * ignores case, but keeps accents and inner blanks. The progress functions change the list passed
 * to them and report whether they did, so their checks depend on the order of the calls.
 */
#include "spelling/AnswerRule.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

TEST(AnswerRule, TrimsAndIgnoresCaseByUnicodeRules) {
  struct Case {
    const char* typed;
    const char* expected;
    bool right;
  };
  const Case cases[] = {
      {"cat", "cat", true},
      {"Cat ", "cat", true},  // capital first letter and a trailing blank
      {"  cat\t\n", "cat", true},
      {"\u00A0cat\u3000", "cat", true},  // no-break and ideographic spaces
      {"c at", "cat", false},            // a blank inside is wrong
      {"", "cat", false},
      {"   ", "cat", false},
      {"Éléphant ", "éléphant", true},
      {"ÉLÉPHANT", "Éléphant", true},
      {"elephant", "éléphant", false},             // accents count
      {"e\u0301le\u0301phant", "éléphant", true},  // accents typed as combining characters
      {"Straße", "straße", true},
      {"STRASSE", "straße", false},  // "ß" is not "ss"
      {"Blåbär", "blåbär", true},
      {"BLÅBÄR", "blåbär", true},
      {"blabar", "blåbär", false},
      {"Ärger", "ärger", true},
      {"cats", "cat", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(answerIsRight(c.typed, c.expected), c.right)
        << "\"" << c.typed << "\" for \"" << c.expected << "\"";
}

// The result is true only when the list changed, so adding "cat" twice or an empty word gives
// false. An empty slot does not count as a word still to be spelled.
TEST(Progress, WordsAreKeptOnceAndRemovedWhenSpelledWrong) {
  std::vector<std::string> words = {"cat"};
  EXPECT_FALSE(addProgressWord(words, "cat"));
  EXPECT_TRUE(addProgressWord(words, "dog"));
  EXPECT_FALSE(addProgressWord(words, ""));
  EXPECT_EQ(words, (std::vector<std::string>{"cat", "dog"}));
  EXPECT_TRUE(removeProgressWord(words, "cat"));
  EXPECT_FALSE(removeProgressWord(words, "cat"));
  EXPECT_EQ(words, std::vector<std::string>{"dog"});
  EXPECT_TRUE(everyWordRight({"dog", ""}, words));
  EXPECT_FALSE(everyWordRight({"dog", "emu"}, words));
}

TEST(RunTextsTest, ScoreAndWrongAnswerTexts) {
  const RunTexts texts{"You wrote ", "Correct spelling is ", "Your score was ", " out of ",
                       "Your time was"};
  EXPECT_EQ(scoreText(texts, 3, 10), "Your score was \n3 out of 10");
  EXPECT_EQ(challengeScoreText(texts, 10, 10, 42),
            "Your score was \n10 out of 10\nYour time was 42");
  // The typed word is trimmed but otherwise shown as it was written.
  EXPECT_EQ(wrongAnswerText(texts, "  Cta ", "cat"), "You wrote Cta\nCorrect spelling is \ncat");
}

}  // namespace
}  // namespace quillby
