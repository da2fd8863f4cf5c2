#pragma once

#include <vector>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// The pet store (scene "Pets"): the ten pets shown one at a time in a ring; picking one makes it
// the child's pet for 50 coins.
class PetStore final : public Behaviour {
 public:
  static constexpr int kPetCount = 10;
  static constexpr int kPetCost = 50;

  std::vector<GameObject*> pets;
  int counter = 0;

  PetStore();
  void start() override;

  void nextPet();
  void pickMe();
  void exitStore();

 private:
  void sit(int number);
};

}  // namespace quillby
