#pragma once

namespace quillby {

// Adds `amount` to a count the child sees (coins, streak days). A stored count can be anything,
// so the sum stops at the largest (or smallest) int instead of overflowing.
int addToCount(int count, int amount);

}  // namespace quillby
