#pragma once

namespace quillby {

class GameObject;

// How the child's pet stands beside the avatar on a screen.
enum class PetPose { Sitting, Standing, Playing };

// How the pet answers: at a right answer pets 0 to 5 lick and pets 6 to 9 play, at a wrong one
// any pet fidgets, and when a voice is tried pets 0 to 5 meow and pets 6 to 9 bark.
enum class PetReaction { Cheer, Fidget, Speak };

// Shows the owned pet: `holder` and entry `petNumber` of `pets` (the ten pets in pet-number
// order, as built from the pets' art file), and sets its animator for `pose`. A child without a
// pet (10) or a pet number outside the list shows nothing. Returns the pet shown, or null.
GameObject* showPet(GameObject& holder, GameObject& pets, int petNumber, PetPose pose);

// Sets the animator bool of `reaction` on the pet `petNumber` of `pets`; nothing for a child
// without a pet.
void petReacts(GameObject& pets, int petNumber, PetReaction reaction);

}  // namespace quillby
