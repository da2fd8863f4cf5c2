/*
 * Shows one pet out of a list of child objects and turns poses and reactions into animator
 * settings. Both public functions find the pet through petAt(), so a number without a pet ends as
 * null and no animator is touched. A pet without an animator can still be shown, but it does not
 * react.
 */
#include "core/petDisplay.hpp"

#include "platform/engine/Animator.hpp"
#include "platform/engine/GameObject.hpp"

namespace quillby {
namespace {

constexpr int kLastLickingPet = 5;

GameObject* petAt(GameObject& pets, int petNumber) {
  // Tested before the cast, as -1 would turn into a huge index.
  return petNumber >= 0 ? pets.child(static_cast<std::size_t>(petNumber)) : nullptr;
}

}  // namespace

GameObject* showPet(GameObject& holder, GameObject& pets, int petNumber, PetPose pose) {
  // Hiding them all first leaves at most one visible when the number changes.
  for (const auto& pet : pets.children()) pet->setActive(false);
  GameObject* pet = petAt(pets, petNumber);
  holder.setActive(pet != nullptr);
  if (pet == nullptr) return nullptr;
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

void petReacts(GameObject& pets, int petNumber, PetReaction reaction) {
  GameObject* pet = petAt(pets, petNumber);
  Animator* animator = pet != nullptr ? pet->get<Animator>() : nullptr;
  if (animator == nullptr) return;
  const bool small = petNumber <= kLastLickingPet;
  switch (reaction) {
    case PetReaction::Cheer:
      animator->setBool(small ? "Lick" : "Play", true);
      break;
    case PetReaction::Fidget:
      animator->setBool("Fidget", true);
      break;
    case PetReaction::Speak:
      animator->setBool(small ? "Meow" : "Bark", true);
      break;
  }
}

}  // namespace quillby
