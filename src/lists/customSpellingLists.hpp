#pragma once

#include <string>
#include <vector>

namespace quillby {

// The custom-lists screen. Its app-state fields carry the current custom list to the list action
// screen, the spelling test, the games and the results.
class customSpellingLists {
 public:
  // The current list's name: the key part of its record, progress key and recording files.
  static inline std::string selectedList;
  // The current list's record: element 0 the name, the words from element 1.
  static inline std::vector<std::string> currentCustomSpellingListWords;
  // The current list's words spelled right (its custom-progress key).
  static inline std::vector<std::string> correctCustomWordscurrentList;
  // Working copies of the child's list names and sample marks, and a copy target's names.
  static inline std::vector<std::string> customListNames;
  static inline std::vector<std::string> sampleListNames;
  static inline std::vector<std::string> otherusercustomListNames;

  static void resetAppState() {
    selectedList.clear();
    currentCustomSpellingListWords.clear();
    correctCustomWordscurrentList.clear();
    customListNames.clear();
    sampleListNames.clear();
    otherusercustomListNames.clear();
  }
};

}  // namespace quillby
