#pragma once

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// The target at the top of a balloon game's sky: each body that reaches it goes to the judge of
// the screen it is on, the spelling test screen's `checkBalloonLetter` on "spellingTest" and the
// maths screen's on any other.
class collision_test final : public Behaviour {
 public:
  collision_test();
  void start() override;
  void balloonArrived(GameObject& balloon);

 private:
  Behaviour* judge_ = nullptr;
};

}  // namespace quillby
