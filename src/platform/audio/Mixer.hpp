#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/audio/Looping.hpp"

namespace quillby {

using SourceId = int;

// Mixes the clips playing on any number of sources into one stream at the mixer's frequency and
// channel count. Sources are created by the code that plays sound (an audio source component, the
// device voice) and controlled from the main thread; render() is called by the output's thread.
// All methods are safe to call from any thread.
//
// The mixer parameter "musicVol" is a gain in decibels applied to everything mixed: 0 is full
// volume (the value an unset preference gives), negative values are quieter, and -80 or below is
// silence. Values are kept within [-80, 20].
class Mixer final {
 public:
  explicit Mixer(int frequency = 48000, int channels = 2);

  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

  // A new, idle source at full volume.
  SourceId createSource();
  // Stops the source and forgets it; its id is not used again.
  void releaseSource(SourceId source);

  // Plays `clip` on `source` from its start, replacing whatever played or was queued there.
  // Returns false for an unknown source or a missing clip.
  bool play(SourceId source, std::shared_ptr<const AudioClip> clip,
            Looping looping = Looping::Once);
  // Plays `clip` on `source` after what is playing and queued there, without a gap.
  bool enqueue(SourceId source, std::shared_ptr<const AudioClip> clip);
  // Stops `source` and drops its queue.
  void stop(SourceId source);
  void stopAll();
  bool isPlaying(SourceId source) const;
  // Seconds of the current clip played on `source`, 0 when idle.
  double playbackSeconds(SourceId source) const;
  void setLooping(SourceId source, Looping looping);

  // Linear volume of one source, kept within [0, 1].
  void setVolume(SourceId source, float volume);
  float volume(SourceId source) const;

  // Named mixer parameters; "musicVol" is the only one. False for an unknown name.
  bool setParameter(std::string_view name, float value);
  std::optional<float> parameter(std::string_view name) const;

  // Called on the thread that plays, outside the mixer's lock, each time play() or enqueue() sets
  // a source playing: an output closed while nothing sounds opens again here.
  void setOnSound(std::function<void()> onSound);
  // True while no source plays.
  bool silent() const;

  // Fills `out` with `frames` interleaved frames of the sum of every playing source, resampled
  // (linearly) from each clip's frequency. Called by the output's thread, or by a test.
  void render(float* out, std::size_t frames);

  static constexpr float kSilentDecibels = -80.0f;
  static constexpr float kLoudestDecibels = 20.0f;

 private:
  struct Source {
    std::shared_ptr<const AudioClip> clip;
    std::deque<std::shared_ptr<const AudioClip>> queue;
    double position = 0.0;  // in frames of `clip`
    float volume = 1.0f;
    Looping looping = Looping::Once;
    bool playing = false;
  };

  void mixSource(Source& source, float gain, float* out, std::size_t frames);
  bool advanceToNextClip(Source& source);
  void readFrame(const AudioClip& clip, std::size_t frame, float* into) const;
  void releaseRetiredClips();
  Source* find(SourceId source);
  const Source* find(SourceId source) const;

  const int frequency_;
  const int channels_;
  mutable std::mutex mutex_;
  std::map<SourceId, Source> sources_;
  SourceId nextSource_ = 1;
  float musicDecibels_ = 0.0f;
  // Clips finished on the output's thread wait here to be freed by the next call from another
  // thread, so the output's thread never frees memory.
  std::vector<std::shared_ptr<const AudioClip>> retired_;
  std::vector<float> frameA_, frameB_;
  std::function<void()> onSound_;
};

// Opens `output` at the mixer's frequency and channel count, rendering from `mixer`. The mixer must
// outlive the output's open period.
bool connectMixer(Mixer& mixer, AudioOutput& output);

}  // namespace quillby
