#pragma once

#include <vector>

namespace quillby {

// The spelling games menu. `bestGameTimes` holds the best times of the six games of the list last
// read or rewritten.
class gameSelected {
 public:
  static inline std::vector<int> bestGameTimes;
  // The activity on the spelling test screen: 0 fill in the blanks, 1 word search, 2 multiple
  // choice, 3 word scramble, 4 crossword, 5 pop the balloons, 10 the typed test or the challenge.
  static inline int gameNumber = 10;
  // Level choices of the games menu, cleared by the ways back from the spelling test screen.
  static inline bool preschoolSelected = false, grade1Selected = false, grade2Selected = false;

  static constexpr int kPlainTest = 10;

  static void resetAppState() {
    bestGameTimes.clear();
    gameNumber = kPlainTest;
    preschoolSelected = grade1Selected = grade2Selected = false;
  }
};

}  // namespace quillby
