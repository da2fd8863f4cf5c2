/*
 * Connects the avatar and the pet to the running scene. Starting looks up both below this object
 * and reports what is missing without stopping; each update then calls the avatar's loader until
 * login::defaultcharacterloaded turns true. The pet is looked up again for each reaction.
 */
#include "core/avatarStage.hpp"

#include "core/avatarButton.hpp"
#include "core/login.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace quillby {

void avatarStage::configure(const BehaviourFields& fields) {
  const auto it = fields.find("pose");
  if (it == fields.end()) return;
  // Other values, "sit" included, leave the pose at its default, Sitting.
  if (it->second == "stand") pose_ = PetPose::Standing;
  if (it->second == "play") pose_ = PetPose::Playing;
}

avatarStage* avatarStage::in(const Scene& scene) {
  return dynamic_cast<avatarStage*>(scene.behaviourOfType("avatarStage"));
}

GameObject* avatarStage::pets() {
  return gameObject().findDescendant("pets");
}

void avatarStage::start() {
  avatar_ = gameObject().get<avatarButton>();
  if (avatar_ == nullptr) scene().reportError(gameObject().path() + " holds no avatarButton");
  GameObject* holder = gameObject().findDescendant("pet");
  GameObject* list = pets();
  if (holder == nullptr || list == nullptr)
    scene().reportError(gameObject().path() + " holds no \"pet\" with its \"pets\"");
  else
    showPet(*holder, *list, login::petsCounter, pose_);
  // The flag outlives a scene, so a true left by the last screen would keep update from dressing
  // this one's avatar.
  login::defaultcharacterloaded = false;
}

void avatarStage::update() {
  if (!login::defaultcharacterloaded && avatar_ != nullptr) avatar_->getdefaultCharacter();
}

void avatarStage::petReacts(PetReaction reaction) {
  // The qualifier is needed because this method hides the free function of the same name.
  if (GameObject* list = pets()) quillby::petReacts(*list, login::petsCounter, reaction);
}

}  // namespace quillby
