#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/engine/Behaviour.hpp"

namespace quillby {

class SoundLibrary;
class Log;

// What an audio source plays through: the mixer, the shipped clips and the log. Any may be null
// (a headless engine without sound): the source then stays silent.
struct AudioContext {
  Mixer* mixer = nullptr;
  SoundLibrary* clips = nullptr;
  Log* log = nullptr;

  static AudioContext of(const Services& services) {
    return {services.mixer, services.sounds, services.log};
  }
};

// Plays clips on an object: its own source of the mixer, made with the component and released
// when the object is destroyed or its scene closes. A layout gives it as
//   "audio": {"clip": "sounds/tap.wav", "volume": 0.8, "loop": false, "playOnAwake": false,
//             "effect": true}
// A sound effect (the default) stays silent while the app's sounds are muted; a source marked
// "effect": false (spoken words, sentences and definitions) always plays.
// From code: `component<AudioSource>("tap").play();`.
class AudioSource final : public Behaviour {
 public:
  explicit AudioSource(AudioContext context);
  // A silent source, as a stand-in for a missing one.
  AudioSource() : AudioSource(AudioContext{}) {}
  ~AudioSource() override;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // The clip to play, by asset path under "sounds/"; false (and no clip) when it cannot be had.
  bool setClip(std::string_view assetPath);
  // A clip made at run time: a recording, synthesised speech.
  void setClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  const std::string& clipPath() const { return clipPath_; }

  // Plays the clip from its start, replacing what played. False when nothing was started: no
  // clip, no mixer, or a sound effect while sounds are muted.
  bool play();
  // Sets the clip and plays it.
  bool play(std::shared_ptr<const AudioClip> clip);
  bool play(std::string_view assetPath);
  void stop();
  bool isPlaying() const;

  float volume() const { return volume_; }
  void setVolume(float volume);
  bool loop() const { return loop_; }
  void setLoop(bool loop);

  // Starts the clip when the object first becomes active in its scene.
  bool playOnAwake = false;
  // Sound effects obey the app's mute; speech does not.
  bool soundEffect = true;

  // The app's answer to "are sound effects muted?", installed once by the app; none means never.
  using MutedQuery = bool (*)();
  static void setEffectsMutedQuery(MutedQuery query) { effectsMuted_ = query; }
  // Whether a source of this kind may play now.
  static bool mayPlay(bool soundEffect) {
    return !soundEffect || effectsMuted_ == nullptr || !effectsMuted_();
  }

  void start() override;
  void onDestroy() override;
  std::unique_ptr<Component> cloneFor(GameObject& newOwner) const override;

 private:
  void release();

  AudioContext context_;
  SourceId source_ = 0;
  bool hasSource_ = false;
  std::string clipPath_;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;

  static inline MutedQuery effectsMuted_ = nullptr;
};

}  // namespace quillby
