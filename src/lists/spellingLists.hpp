#pragma once

namespace quillby {

// The provided word lists. The parsed flags are app state: a language switch clears them so that
// each level is parsed again in the new language.
class spellingLists {
 public:
  static inline bool preschoolLoaded = false;
  static inline bool grade1Loaded = false;
  static inline bool grade2Loaded = false;
  static inline bool grade3Loaded = false;
  static inline bool grade4Loaded = false;
  static inline bool grade5Loaded = false;
  static inline bool grade6Loaded = false;

  static void markAllLevelsNotLoaded() {
    preschoolLoaded = grade1Loaded = grade2Loaded = grade3Loaded = false;
    grade4Loaded = grade5Loaded = grade6Loaded = false;
  }
};

}  // namespace quillby
