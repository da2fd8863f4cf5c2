#pragma once

#include <string>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// The mute button: turns the app's sound effects and clips off and on, shows the muted icon
// while they are off, and remembers the choice under the global key "soundsAreMuted".
// Layout: {"type": "muteSounds", "fields": {"soundImage": "muteImage"}} on any object, and a
// button bound to "muteSounds.buttonclicked". "soundImage" names the muted icon (default
// "soundImage").
class muteSounds final : public Behaviour {
 public:
  muteSounds();
  void configure(const BehaviourFields& fields) override;

  void buttonclicked();

  // The object shown while sounds are muted.
  GameObject* soundImage = nullptr;

 private:
  std::string soundImageName_ = "soundImage";
};

}  // namespace quillby
