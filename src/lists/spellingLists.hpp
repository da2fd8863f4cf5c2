#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// A level's parsed word data: one entry per line, each the line's colon-separated fields (field 0
// the word, field 1 its example sentence).
using ParsedLevel = std::vector<std::vector<std::string>>;

// The provided-lists screen: the seven levels of the current language with the selected child's
// progress in each. Choosing a level parses its word data (once per language and run) and makes
// it the current list that the list action screen, the spelling test, the games and the results
// read from the statics below.
class spellingLists final : public Behaviour {
 public:
  // App state: lives for the whole process.
  static inline ParsedLevel preschoolWords, grade1Words, grade2Words, grade3Words, grade4Words,
      grade5Words, grade6Words;
  // Parsed in the current language; a language switch clears them so that each level is parsed
  // again in the new language.
  static inline bool preschoolLoaded = false;
  static inline bool grade1Loaded = false;
  static inline bool grade2Loaded = false;
  static inline bool grade3Loaded = false;
  static inline bool grade4Loaded = false;
  static inline bool grade5Loaded = false;
  static inline bool grade6Loaded = false;
  // The selected child's correct words per level, reread each time the screen starts.
  static inline std::vector<std::string> correctProvidedWordsPreschool, correctProvidedWordsGrade1,
      correctProvidedWordsGrade2, correctProvidedWordsGrade3, correctProvidedWordsGrade4,
      correctProvidedWordsGrade5, correctProvidedWordsGrade6;
  // The chosen level: its parsed data, the picture names of the default preschool data (set when
  // preschool is parsed in a language other than English), its correct words (the spelling test
  // adds to them) and its progress key without the child ("correctSwedishProvidedWordsGrade2";
  // empty while the current list is a custom list).
  static inline ParsedLevel currentProvidedSpellingList;
  static inline ParsedLevel currentProvidedSpellingListImageNames;
  static inline std::vector<std::string> currentCorrectProvidedWords;
  static inline std::string currentCorrectProvidedWordsString;
  static inline std::string grade;  // the chosen level's tag
  // The language the loaded levels were read in: a level is read again after a language change.
  static inline std::string levelsLocale;
  // The best times of the six spelling games on the chosen level (by game number), read again by
  // the games menu; whole seconds, 0 for none yet.
  static inline std::vector<int> bestGameTimes;

  static void markAllLevelsNotLoaded() {
    preschoolLoaded = grade1Loaded = grade2Loaded = grade3Loaded = false;
    grade4Loaded = grade5Loaded = grade6Loaded = false;
  }
  // Back to the state of a new process.
  static void resetAppState();

  // The statics of level `level` (0 preschool to 6 grade 6).
  static ParsedLevel& wordsOf(int level);
  static bool& loadedFlag(int level);
  static std::vector<std::string>& correctWordsOf(int level);

  // The parse rule of level data: lines end at every line feed (a final one gives a last empty
  // line), fields at every colon.
  static ParsedLevel parseLevelData(std::string_view text);

  spellingLists();
  void start() override;
  void update() override;

  void spellingListSelcted(GameObject& button);
  void backClicked();
  void menuClicked();
  void changeUser();

  // Instance state: which level was chosen this frame, and the grade word counts of the locale.
  bool preschoolselected = false, grade1Selected = false, grade2Selected = false,
       grade3Selected = false, grade4Selected = false, grade5Selected = false,
       grade6Selected = false;
  int grade1count = 0, grade2count = 0, grade3count = 0, grade4count = 0, grade5count = 0,
      grade6count = 0;

 private:
  bool& selectedFlag(int level);
  int& countField(int level);
  void showProgress(int level);
  void parseLevel(int level);
  ParsedLevel readDefaultPreschoolData() const;
};

}  // namespace quillby
