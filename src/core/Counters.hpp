#pragma once

#include <string_view>

namespace quillby {

class PreferenceStore;

// Adds `amount` to a count the child sees (coins, streak days). A stored count can be anything,
// so the sum stops at the largest (or smallest) int instead of overflowing.
int addToCount(int count, int amount);

// A child's coins as read back from child + "coins" (`fallback` when the key is missing). Coins are
// only ever taken while the child has them, so a count below zero, which no run makes, reads as 0.
int storedCoins(const PreferenceStore& prefs, std::string_view child, int fallback = 0);

}  // namespace quillby
