#pragma once

namespace quillby {

// The best-time rule of the spelling games and of the maths tests and games: a finished time
// replaces the best one when there is none yet (0) or it is strictly faster.
constexpr bool beatsBestTime(int storedSeconds, int seconds) {
  return storedSeconds == 0 || seconds < storedSeconds;
}

}  // namespace quillby
