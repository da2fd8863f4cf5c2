#pragma once

#include <functional>

#include "platform/engine/Routine.hpp"

namespace quillby {

class Reachability;

// A grown-up's tap on a choice that needs the internet, held until the device has heard whether
// the internet can be reached: before the first answer, "not known yet" must not be taken for
// "offline". Start the routine from the tap: `act` runs at once when the answer is known, else on
// the frame it comes, and at the latest after twice the check's time-out (a few seconds), when
// the choice reads as offline. While one tap waits, `waiting` is set and further taps are dropped,
// so that the choice is acted on once.
Routine onceReachabilityAnswered(Reachability& reachability, bool& waiting,
                                 std::function<void()> act);

}  // namespace quillby
