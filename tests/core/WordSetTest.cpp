#include "core/WordSet.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

// The words are read on the first question only, split at line feeds alone (a carriage return
// stays with its word), and repeats count once.
TEST(WordSet, ReadsItsWordsOnTheFirstQuestionAndAnswersEveryLine) {
  int reads = 0;
  WordSet words;
  words.assign([&]() -> std::optional<std::string> {
    ++reads;
    return std::string("DOG\nCAT\nÄPFEL\nCAT\nHEN\r\nZEBRA\nAARDVARK");
  });
  EXPECT_EQ(reads, 0);
  EXPECT_FALSE(words.read());
  for (const char* known : {"DOG", "CAT", "ÄPFEL", "HEN\r", "ZEBRA", "AARDVARK"})
    EXPECT_TRUE(words.contains(known)) << known;
  for (const char* unknown : {"HEN", "DO", "DOGS", "", "cat", "ZEBRAS", "A"})
    EXPECT_FALSE(words.contains(unknown)) << unknown;
  EXPECT_EQ(words.size(), 6u);
  EXPECT_EQ(reads, 1);
  EXPECT_TRUE(words.read());

  // A final line feed leaves a last empty line, as the app's text assets are split.
  words.assign([]() -> std::optional<std::string> { return std::string("OWL\n"); });
  EXPECT_TRUE(words.contains("OWL"));
  EXPECT_TRUE(words.contains(""));
  EXPECT_EQ(words.size(), 2u);
}

TEST(WordSet, NoWordsWhenTheSourceGivesNoneOrAfterClearing) {
  WordSet words;
  EXPECT_FALSE(words.contains("DOG"));
  EXPECT_EQ(words.size(), 0u);
  words.assign([]() -> std::optional<std::string> { return std::nullopt; });
  EXPECT_FALSE(words.contains(""));
  EXPECT_EQ(words.size(), 0u);
  words.assign(std::vector<std::string>{"CAT", "DOG"});
  EXPECT_TRUE(words.contains("DOG"));
  EXPECT_FALSE(words.contains("CAT\nDOG"));
  words.clear();
  EXPECT_FALSE(words.contains("DOG"));
}

}  // namespace
}  // namespace quillby
