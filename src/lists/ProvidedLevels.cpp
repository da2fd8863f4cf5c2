/*
 * Derives a provided level's progress key, word count and display texts from constant tables, a
 * locale id and a level index. The index is both the position in kLevels and the grade number,
 * with preschool at 0, so the order of that table must not change. The locale is first reduced to
 * a language word, which goes into the key and also picks the row of word counts.
 */
#include "lists/ProvidedLevels.hpp"

#include "platform/localization/Locales.hpp"
#include "platform/localization/Localization.hpp"

namespace quillby {
namespace {

constexpr std::array<ProvidedLevel, kProvidedLevelCount> kLevels{{
    {"preschool", "preschoolData", "Preschool", "victory1"},
    {"grade1", "grade1Data", "Grade1", "victory3"},
    {"grade2", "grade2Data", "Grade2", "victory3"},
    {"grade3", "grade3Data", "Grade3", "victory1"},
    {"grade4", "grade4Data", "Grade4", "victory5"},
    {"grade5", "grade5Data", "Grade5", "victory1"},
    {"grade6", "grade6Data", "Grade6", "victory3"},
}};

constexpr int kPreschoolWordCount = 164;

struct GradeCounts {
  std::string_view languageWord;
  std::array<int, 6> grades;
};

// Grades 1 to 6 per language; English covers en_US, en_GB and en_AU.
constexpr std::array<GradeCounts, 5> kGradeCounts{{
    {"", {200, 200, 200, 199, 200, 181}},
    {"French", {175, 175, 175, 175, 175, 189}},
    {"Swedish", {175, 175, 175, 175, 175, 200}},
    {"German", {174, 176, 174, 175, 175, 262}},
    {"Spanish", {175, 175, 175, 175, 175, 199}},
}};

}  // namespace

const std::array<ProvidedLevel, kProvidedLevelCount>& providedLevels() {
  return kLevels;
}

int providedLevelIndex(std::string_view tag) {
  for (int i = 0; i < kProvidedLevelCount; ++i)
    if (kLevels[static_cast<std::size_t>(i)].tag == tag) return i;
  return -1;
}

std::string providedLanguageWord(std::string_view localeId) {
  const Locale* row = LocaleTable::find(localeId);
  // English gives an empty word, so its keys have no language part and it matches the first row of
  // kGradeCounts.
  if (row == nullptr || row->languageWord == "English") return {};
  return std::string(row->languageWord);
}

std::string providedProgressSuffix(std::string_view localeId, int level) {
  return "correct" + providedLanguageWord(localeId) + "ProvidedWords" +
         std::string(kLevels.at(static_cast<std::size_t>(level)).levelWord);
}

int providedWordCount(std::string_view localeId, int level) {
  if (level == kPreschoolLevel) return kPreschoolWordCount;
  // Grade n sits in column n - 1: level 6 with the word "German" reads grades[5], which is 262. A
  // level outside 0 to 6 makes at() throw.
  const std::string language = providedLanguageWord(localeId);
  for (const GradeCounts& row : kGradeCounts)
    if (row.languageWord == language) return row.grades.at(static_cast<std::size_t>(level - 1));
  // Reached by a language word without a row of its own, which is then counted as English.
  return kGradeCounts.front().grades.at(static_cast<std::size_t>(level - 1));
}

std::string providedLevelName(const Localization& text, int level) {
  if (level == kPreschoolLevel) return text.text("Scripts", "Preschool");
  return text.text("Scripts", "Grade") + " " + std::to_string(level);
}

std::string providedLevelLabel(std::string_view levelName, int percent,
                               std::string_view completedText) {
  return std::string(levelName) + " " + std::to_string(percent) + std::string(completedText);
}

bool providedLevelFinished(std::size_t correctWords, std::size_t levelEntries) {
  return levelEntries > 0 && correctWords == levelEntries;
}

}  // namespace quillby
