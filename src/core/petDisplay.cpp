#include "core/petDisplay.hpp"

#include "platform/engine/Animator.hpp"
#include "platform/engine/GameObject.hpp"

namespace quillby {

GameObject* showPet(GameObject& container, int petNumber, PetPose pose) {
  for (const auto& pet : container.children()) pet->setActive(false);
  GameObject* pet = petNumber >= 0 ? container.child(static_cast<std::size_t>(petNumber)) : nullptr;
  if (pet == nullptr) {
    container.setActive(false);
    return nullptr;
  }
  container.setActive(true);
  pet->setActive(true);
  if (auto* animator = pet->get<Animator>()) {
    switch (pose) {
      case PetPose::Sitting:
        animator->setBool("sitdown", true);
        break;
      case PetPose::Standing:
        animator->setBool("sitdown", false);
        break;
      case PetPose::Playing:
        animator->setBool("Play", true);
        animator->play(Animator::kAnyState);
        break;
    }
  }
  return pet;
}

}  // namespace quillby
