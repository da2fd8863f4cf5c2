#pragma once

namespace quillby {

class GameObject;

// How the child's pet stands beside the avatar on a screen.
enum class PetPose { Sitting, Standing, Playing };

// Shows the owned pet inside `container` (which holds the ten pets in pet-number order, as
// built from the pets' art file) and sets its animator for `pose`; a child without a pet (10)
// or a pet number outside the list shows nothing. Returns the pet shown, or null.
GameObject* showPet(GameObject& container, int petNumber, PetPose pose);

}  // namespace quillby
