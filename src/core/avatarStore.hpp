#pragma once

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class avatarButton;
class Text;

// The dressing room (scene "avatarStore"): the child's character dressed from the saved look,
// changed with the avatar component's buttons, kept for coins or left unchanged.
class avatarStore final : public Behaviour {
 public:
  avatarButton* avatarbutton = nullptr;
  Text* coins = nullptr;
  GameObject* coinsAlert = nullptr;
  Text* stringRef1 = nullptr;
  Text* currentUser = nullptr;
  GameObject* muteImage = nullptr;
  GameObject* pet = nullptr;

  avatarStore();
  void start() override;

  void closeCoinsAlert();
  void goBack();
};

}  // namespace quillby
