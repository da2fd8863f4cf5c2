/*
 * Gives the maths screens their common display, sound and navigation steps. The methods read the
 * child, coins and mute setting from login, so these must be current before a card is shown.
 * Reactions of the avatar and pet are optional: a scene without them simply skips the call.
 */
#include "maths/MathsScreen.hpp"

#include <variant>

#include "core/avatarStage.hpp"
#include "core/login.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"

namespace quillby {
namespace {

// Null when the scene has no avatar or the avatar has no handler of that name, so callers must
// test the result before calling it.
const Behaviour::Handler* avatarHandler(Scene& scene, const char* name) {
  Behaviour* avatar = scene.behaviourOfType("avatarButton");
  return avatar ? avatar->handler(name) : nullptr;
}

}  // namespace

void MathsScreen::showChildCard(const std::string& nameText) {
  component<Text>(nameText).setText(login::selectedChild);
  component<Text>("coins").setText(std::to_string(login::coinsCounter));
  object("muteImage").setActive(login::soundsAreMuted);
}

void MathsScreen::petReacts(PetReaction reaction) {
  if (avatarStage* stage = avatarStage::in(scene())) stage->petReacts(reaction);
}

void MathsScreen::playAvatarAnimation(const std::string& animation) {
  if (const auto* change = avatarHandler(scene(), "changeAction")) (*change)(animation);
}

void MathsScreen::leaveForLogin() {
  // Preference keys begin with this name, so anything to be saved for the child must be written
  // before this call.
  login::selectedChild.clear();
  scene().loadScene("login");
}

void MathsScreen::leaveForAvatarStore() {
  login::previousScene = scene().name();
  scene().loadScene("avatarStore");
}

void MathsScreen::playEffect(const std::string& source) {
  if (!login::soundsAreMuted) component<AudioSource>(source).play();
}

void MathsScreen::setText(const std::string& name, const std::string& text) {
  component<Text>(name).setText(text);
}

void MathsScreen::show(const std::string& name, bool shown) {
  object(name).setActive(shown);
}

std::string MathsScreen::scripts(const std::string& key) const {
  return services().localization->text("Scripts", key);
}

}  // namespace quillby
