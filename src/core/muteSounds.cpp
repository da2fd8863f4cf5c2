/*
 * Flips the shared mute flag in login, makes the icon match it and stores the new value, so all
 * three change in one press.
 */
#include "core/muteSounds.hpp"

#include "core/login.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/prefs/ArrayPrefs.hpp"

namespace quillby {

muteSounds::muteSounds() {
  handle("buttonclicked", &muteSounds::buttonclicked);
}

void muteSounds::configure(const BehaviourFields& fields) {
  if (auto name = fields.find("soundImage"); name != fields.end()) soundImageName_ = name->second;
}

void muteSounds::buttonclicked() {
  // Looked up on the first press, unless the public pointer was set before.
  if (soundImage == nullptr) soundImage = &object(soundImageName_);
  login::soundsAreMuted = !login::soundsAreMuted;
  soundImage->setActive(login::soundsAreMuted);
  ArrayPrefs(*services().prefs, *services().log).setBool("soundsAreMuted", login::soundsAreMuted);
}

}  // namespace quillby
