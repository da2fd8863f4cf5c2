#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillby {

class Localization;

// The seven provided levels (preschool, grades 1 to 6) and the rules that name their keys and
// measure a child's progress in them. Every screen that reads or writes provided progress uses
// these, so that the keys stay the same everywhere.
struct ProvidedLevel final {
  std::string_view tag;                // "grade3": the level's button tag and best-times suffix
  std::string_view dataEntry;          // "grade3Data": the text asset of the level's words
  std::string_view levelWord;          // "Grade3": the end of the progress key
  std::string_view finishedAnimation;  // "victory1": what the level's character plays at 100
};

inline constexpr int kProvidedLevelCount = 7;
inline constexpr int kPreschoolLevel = 0;

const std::array<ProvidedLevel, kProvidedLevelCount>& providedLevels();
// The index of the level with `tag`, or -1.
int providedLevelIndex(std::string_view tag);

// The language part of the progress keys: empty for the three English locales, else "French",
// "Spanish", "German" or "Swedish". An unknown locale is treated as English.
std::string providedLanguageWord(std::string_view localeId);
// "correct" + language word + "ProvidedWords" + level word: the per-child key without the child.
std::string providedProgressSuffix(std::string_view localeId, int level);

// The fixed word count a level's percent is measured against (not the lines of its data).
int providedWordCount(std::string_view localeId, int level);

// A level's name as every screen shows it: the preschool level by its own entry, grade n as
// "Grade" + " " + n, in the display language.
std::string providedLevelName(const Localization& text, int level);
// The level's name + " " + percent + "% Completed": its card on the provided-lists screen.
std::string providedLevelLabel(std::string_view levelName, int percent,
                               std::string_view completedText);

// True when every entry of a level's parsed data has been spelled right. An empty level (its data
// could not be read) is never finished, so that a missing file does not congratulate anyone.
bool providedLevelFinished(std::size_t correctWords, std::size_t levelEntries);

}  // namespace quillby
