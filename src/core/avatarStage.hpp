#pragma once

#include "core/petDisplay.hpp"
#include "platform/engine/Behaviour.hpp"

namespace quillby {

class avatarButton;

// The child's avatar with the pet beside it, on every screen that shows them. It sits on the
// root of the shared layout piece "shared/avatarStage.json" (beside the avatar component, on the
// object the screen names "avatarButton" or, in the avatar store, "Main Camera"): when the screen
// starts it shows the owned pet in its pose (field "pose": "sit", "stand" or "play") and clears
// `login::defaultcharacterloaded`; each frame until the avatar is dressed it runs the loader.
// A screen that hides the piece shows neither and never runs the loader.
class avatarStage final : public Behaviour {
 public:
  void configure(const BehaviourFields& fields) override;
  void start() override;
  void update() override;

  // The shown pet answers a judged answer.
  void petReacts(PetReaction reaction);
  // The stage of a scene, if it has one.
  static avatarStage* in(const Scene& scene);

 private:
  GameObject* pets();

  PetPose pose_ = PetPose::Sitting;
  avatarButton* avatar_ = nullptr;
};

}  // namespace quillby
