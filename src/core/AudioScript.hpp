#pragma once

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class Mixer;
class PreferenceStore;

// The music volume: a slider hands its level to SetSound, which sets the mixer's "musicVol" and
// remembers the level under the global key "musicVol". Levels are decibels: 0 is full volume
// (what a child who never moved the slider hears), kQuietest is silence.
// Layout: "behaviours": ["AudioScript"]; the slider binds {"call": "AudioScript.SetSound",
// "arg": "value"} (the level as text) or a code caller calls SetSound directly.
class AudioScript final : public Behaviour {
 public:
  AudioScript();
  void start() override;

  void SetSound(float level);

  // The slider's range, in decibels.
  static constexpr float kQuietest = -80.0f;
  static constexpr float kLoudest = 0.0f;

  // Sets the mixer to the level saved under "musicVol" (0 when none was saved), so that a new run
  // sounds as the slider was left.
  static void applySavedVolume(const PreferenceStore& prefs, Mixer& mixer);

  // The mixer the level is set on.
  Mixer* masterMixer = nullptr;
};

}  // namespace quillby
