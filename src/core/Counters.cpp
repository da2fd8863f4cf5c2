/*
 * Arithmetic and reading for stored counts, kept within int range.
 */
#include "core/Counters.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

int addToCount(int count, int amount) {
  int sum = 0;
  if (!__builtin_add_overflow(count, amount, &sum)) return sum;
  // Overflow needs operands of one sign, so `amount` alone tells which limit was passed: adding 1
  // to the largest int returns it unchanged.
  return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int storedCoins(const PreferenceStore& prefs, std::string_view child, int fallback) {
  return std::max(0, prefs.getInt(std::string(child) + "coins", fallback));
}

}  // namespace quillby
