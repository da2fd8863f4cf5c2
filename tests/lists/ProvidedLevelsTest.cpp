/*
 * Checks the numbers and strings behind the progress display of spelling lists by calling free
 * functions, with no screen and no stored data. The level tests tie a level's index to its tag,
 * data entry, progress key suffix, animation and word count; index 0 is preschool and 6 is grade
 * 6. The percent tests chain two steps: a fraction is worked out first, from a level's word count
 * or a custom list's record length, and progressPercent then turns it into a whole number.
 */
#include "lists/ProvidedLevels.hpp"

#include <gtest/gtest.h>

#include "lists/ListProgress.hpp"

namespace quillby {
namespace {

TEST(ProvidedProgressKeys, NameEveryLevelInEveryLanguage) {
  // The three English locales share one set of keys; the others carry their language word.
  const std::pair<const char*, const char*> languages[] = {
      {"en_US", ""},        {"en_GB", ""},       {"en_AU", ""},       {"fr_FR", "French"},
      {"es_ES", "Spanish"}, {"de_DE", "German"}, {"sv_SE", "Swedish"}};
  const char* levelWords[] = {"Preschool", "Grade1", "Grade2", "Grade3",
                              "Grade4",    "Grade5", "Grade6"};
  for (const auto& [locale, language] : languages)
    for (int level = 0; level < kProvidedLevelCount; ++level) {
      SCOPED_TRACE(std::string(locale) + " " + levelWords[level]);
      EXPECT_EQ(providedProgressSuffix(locale, level),
                std::string("correct") + language + "ProvidedWords" + levelWords[level]);
    }
  // Spelled out in full, so a slip in how the loop builds its expected text cannot hide here.
  EXPECT_EQ(providedProgressSuffix("sv_SE", 2), "correctSwedishProvidedWordsGrade2");
  EXPECT_EQ(providedProgressSuffix("fr_FR", 0), "correctFrenchProvidedWordsPreschool");
}

TEST(ProvidedLevels, TagsDataEntriesLabelsAndAnimationsMatchTheirLevels) {
  const auto& levels = providedLevels();
  EXPECT_EQ(levels[0].tag, "preschool");
  EXPECT_EQ(levels[0].dataEntry, "preschoolData");
  EXPECT_EQ(levels[6].tag, "grade6");
  EXPECT_EQ(levels[6].dataEntry, "grade6Data");
  const char* animations[] = {"victory1", "victory3", "victory3", "victory1",
                              "victory5", "victory1", "victory3"};
  for (int level = 0; level < kProvidedLevelCount; ++level) {
    EXPECT_EQ(levels[level].finishedAnimation, animations[level]);
    // Maps the tag back to its index, so tags must be unique: a repeated tag would give one index
    // for two levels.
    EXPECT_EQ(providedLevelIndex(levels[level].tag), level);
  }
  // An unknown tag gives -1, which has to be ruled out before the result is used as an index.
  EXPECT_EQ(providedLevelIndex("grade7"), -1);
}

TEST(ProvidedWordCounts, AreFixedPerLanguageAndShareThePreschoolCount) {
  struct Case {
    const char* locale;
    int counts[kProvidedLevelCount];
  };
  const Case cases[] = {{"en_US", {164, 200, 200, 200, 199, 200, 181}},
                        {"en_AU", {164, 200, 200, 200, 199, 200, 181}},
                        {"fr_FR", {164, 175, 175, 175, 175, 175, 189}},
                        {"sv_SE", {164, 175, 175, 175, 175, 175, 200}},
                        {"de_DE", {164, 174, 176, 174, 175, 175, 262}},
                        {"es_ES", {164, 175, 175, 175, 175, 175, 199}}};
  for (const Case& c : cases)
    for (int level = 0; level < kProvidedLevelCount; ++level) {
      SCOPED_TRACE(std::string(c.locale) + " level " + std::to_string(level));
      EXPECT_EQ(providedWordCount(c.locale, level), c.counts[level]);
    }
}

TEST(ProgressPercent, IsTruncatedFromASinglePrecisionShare) {
  struct Case {
    std::size_t correct;
    int count;
    int percent;
  };
  // 106 of 200 is 53 % on paper, but in single precision the share lies just under 0.53 and is cut
  // to 52; 118 of 200 gives 58 in the same way. Rounding to the nearest number would break both
  // rows. A count of 0 gives 0.
  const Case cases[] = {
      {0, 200, 0},
      {163, 164, 99},
      {199, 200, 99},
      {106, 200, 52},
      {118, 200, 58},
      {200, 199, 100},
      {201, 199, 100},
      {164, 164, 100},
      {5000, 200, 100},  // more progress than
                         // the level has words
                         // never shows over 100
                         // %
      {1, 200, 0},
      {2, 200, 1},
      {5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.correct) + " of " + std::to_string(c.count));
    EXPECT_EQ(progressPercent(progressFraction(c.correct, c.count)), c.percent);
  }
}

TEST(CustomListPercent, CountsTheRecordWithoutItsNameAndNeverDividesByZero) {
  struct Case {
    std::size_t correct, recordLength;
    int percent;
  };
  // The record's first entry is the list's name, so length 13 means 12 words, and 5 of 12 is
  // 41.67, cut to 41. Lengths 1 and 0 leave no words to divide by and give 0.
  const Case cases[] = {{5, 13, 41}, {12, 13, 100}, {53, 101, 52}, {59, 101, 58},
                        {0, 13, 0},  {3, 1, 0},     {3, 0, 0},     {40, 13, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.correct) + " of record " + std::to_string(c.recordLength));
    EXPECT_EQ(progressPercent(customListFraction(c.correct, c.recordLength)), c.percent);
  }
}

TEST(ProvidedLevelLabel, JoinsTheLevelsNamePercentAndCompletedText) {
  // The function adds one space after the name; the percent sign and any space before it come with
  // the text.
  EXPECT_EQ(providedLevelLabel("Grade 3", 45, "% Completed"), "Grade 3 45% Completed");
  EXPECT_EQ(providedLevelLabel("Maternelle", 0, " % terminé"), "Maternelle 0 % terminé");
}

TEST(ProvidedLevelFinished, NeedsEveryEntryOfANonEmptyLevel) {
  EXPECT_TRUE(providedLevelFinished(164, 164));
  EXPECT_FALSE(providedLevelFinished(163, 164));
  // The numbers must be equal: progress beyond the word count is shown as 100 % but is not a
  // finished level.
  EXPECT_FALSE(providedLevelFinished(165, 164));
  EXPECT_FALSE(providedLevelFinished(0, 0));  // a level whose data could not be read
}

}  // namespace
}  // namespace quillby
