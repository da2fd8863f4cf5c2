#pragma once

#include <vector>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// Holds the six preset characters of an avatar screen: the first six children of its object, in
// preset order (boys A to C, girls A to C). Only the child's chosen character is shown.
class characterSelection final : public Behaviour {
 public:
  static constexpr int kCharacters = 6;

  std::vector<GameObject*> characterList;

  void start() override;
  // Collects the characters (once) and shows the chosen one; safe to call before `start`.
  void collect();
  // The chosen character, or null while none is chosen.
  GameObject* chosen() const;
};

}  // namespace quillby
