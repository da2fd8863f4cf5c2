/*
 * Sums two ints with an overflow check; the sign of `amount` picks the limit.
 */
#include "core/Counters.hpp"

#include <limits>

namespace quillby {

int addToCount(int count, int amount) {
  int sum = 0;
  if (!__builtin_add_overflow(count, amount, &sum)) return sum;
  return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace quillby
