/*
 * Checks the choices made for a multiple-choice question and the blanking of one letter in a word.
 * Each test builds its own Random from a fixed number and feeds it to the functions under test.
 * The misspellings helper strips the right spelling from a question, so the wrong ones can be
 * compared by position.
 */
#include "spelling/GameWords.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/engine/Random.hpp"
#include "platform/text/Letters.hpp"

namespace quillby {
namespace {

// The three misspellings, in slot order.
std::vector<std::string> misspellings(const MultipleChoices& made) {
  std::vector<std::string> wrong;
  // With rightSlot 1 this gives choices 0, 2 and 3.
  for (int slot = 0; slot < 4; ++slot)
    if (slot != made.rightSlot) wrong.push_back(made.choices[static_cast<std::size_t>(slot)]);
  return wrong;
}

TEST(MultipleChoice, MistakesAreTakenInTheirOrder) {
  struct Case {
    const char* word;
    std::vector<std::string> first;  // the misspellings made by mistakes, before any dropped letter
  };
  const Case cases[] = {
      {"light", {"lite", "leght"}},
      {"ball", {"bal", "bell"}},
      {"neither", {"neifer", "niether", "neithar"}},
      {"station", {"staten", "statien", "stetion"}},
      {"house", {"hese", "hooose", "huuse"}},
      {"dog", {"dug"}},
      {"Ant", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Random random(11);
    const MultipleChoices made = multipleChoices(c.word, random);
    EXPECT_EQ(made.choices[static_cast<std::size_t>(made.rightSlot)], c.word);
    const auto wrong = misspellings(made);
    // For "light" the first two must be "lite" and "leght"; the third comes from the loop below
    // and must have four letters.
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(wrong[i], c.first[i]);
    // The rest drop one letter of the word.
    for (std::size_t i = c.first.size(); i < wrong.size(); ++i)
      EXPECT_EQ(lettersOf(wrong[i]).size() + 1, lettersOf(c.word).size()) << wrong[i];
  }
}

TEST(MultipleChoice, TheRightSpellingTakesEachSlotAlike) {
  Random random(5);
  std::array<int, 4> counts{};
  for (int i = 0; i < 4000; ++i)
    ++counts[static_cast<std::size_t>(multipleChoices("cat", random).rightSlot)];
  // A fair draw has a standard deviation of about 27 here, so 120 leaves more than four of them.
  for (int count : counts) EXPECT_NEAR(count, 1000, 120);
}

TEST(MultipleChoice, DropsWholeLettersOfAccentedWords) {
  Random random(2);
  for (int i = 0; i < 50; ++i)
    for (const std::string& wrong : misspellings(multipleChoices("été", random)))
      EXPECT_EQ(lettersOf(wrong).size(), 2u) << wrong;
}

TEST(BlankedLetter, NeverHidesTheFirstOrLastLetterOfALongerWord) {
  struct Case {
    const char* word;
    std::set<std::string> shown;  // every blanked form the draw may give
  };
  const Case cases[] = {
      {"cat", {"c_t"}}, {"to", {"t_"}},   {"a", {"_"}},
      {"", {""}},       {"éte", {"é_e"}}, {"Anna", {"A_na", "An_a"}},
  };
  Random random(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::vector<std::string> letters = lettersOf(c.word);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i)
      seen.insert(blankedWord(letters, missingLetterIndex(letters.size(), random)));
    // Equality fails for a form that must not occur and for one never drawn, hence the many draws.
    EXPECT_EQ(seen, c.shown);
  }
  // An index past the last letter blanks nothing.
  EXPECT_EQ(blankedWord(lettersOf("cat"), 7), "cat");
}

}  // namespace
}  // namespace quillby
