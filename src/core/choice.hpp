#pragma once

#include <string>

namespace quillby {

// The hub. Its app-state fields are shared by every screen; the hub screen itself builds on them.
class choice {
 public:
  static inline std::string testSelected;
  static inline int challengeLevel = 0;
  static inline int consecutiveDays = 0;
  static inline bool microphoneRequestAsked = false;

  static void resetAppState() {
    testSelected.clear();
    challengeLevel = 0;
    consecutiveDays = 0;
    microphoneRequestAsked = false;
  }
};

}  // namespace quillby
