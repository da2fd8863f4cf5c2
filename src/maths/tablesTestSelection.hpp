#pragma once

#include <vector>

namespace quillby {

// The maths menus. `bestGameTimes` holds the best times of the six maths games last read or
// rewritten.
class tablesTestSelection {
 public:
  static inline std::vector<int> bestGameTimes;
};

}  // namespace quillby
