/*
 * Holds an action back until the reachability check has answered or a deadline has passed, then
 * runs it.
 */
#include "lists/ReachabilityWait.hpp"

#include <chrono>

#include "platform/net/Reachability.hpp"

namespace quillby {

Routine onceReachabilityAnswered(Reachability& reachability, bool& waiting,
                                 std::function<void()> act) {
  if (waiting) co_return;
  if (!reachability.answered()) {
    waiting = true;
    const auto giveUp = Reachability::SteadyClock::now() + 2 * Reachability::kTimeout;
    co_await until([&reachability, giveUp] {
      return reachability.answered() || Reachability::SteadyClock::now() >= giveUp;
    });
    // Cleared before act(), so that the action finds no wait pending.
    waiting = false;
  }
  act();
}

}  // namespace quillby
