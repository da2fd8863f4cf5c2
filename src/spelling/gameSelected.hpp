#pragma once

#include <vector>

namespace quillby {

// The spelling games menu. `bestGameTimes` holds the best times of the six games of the list last
// read or rewritten.
class gameSelected {
 public:
  static inline std::vector<int> bestGameTimes;
};

}  // namespace quillby
