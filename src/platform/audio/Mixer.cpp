/*
 * Keeps a table of sources, each with a current clip, a queue and a fractional play position, and
 * sums those playing into the output's buffer. Control calls such as play() and enqueue() change a
 * source under the mutex, and render() holds the same mutex for the whole mix, so neither sees the
 * other half done. Clips that render() replaces from a queue are parked in retired_ and dropped by
 * a later control call. A playing source always has a clip with at least one frame; mixSource()
 * relies on this and does not check it.
 */
#include "platform/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>

namespace quillby {

namespace {

constexpr std::string_view kMusicVolume = "musicVol";
// Retired clips are kept in a vector reserved up front so the output's thread does not allocate.
constexpr std::size_t kRetiredCapacity = 64;

// Turns decibels into an amplitude factor: -20 gives 0.1, 0 gives 1 and 20 gives 10. At the lower
// bound the formula would still leave 0.0001, so that case returns exact silence.
float decibelsToGain(float decibels) {
  if (decibels <= Mixer::kSilentDecibels) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace

Mixer::Mixer(int frequency, int channels)
    : frequency_(std::max(frequency, 1)),
      channels_(std::max(channels, 1)),
      frameA_(static_cast<std::size_t>(channels_)),
      frameB_(static_cast<std::size_t>(channels_)) {
  retired_.reserve(kRetiredCapacity);
}

SourceId Mixer::createSource() {
  std::lock_guard lock(mutex_);
  releaseRetiredClips();
  const SourceId id = nextSource_++;
  sources_.emplace(id, Source{});
  return id;
}

void Mixer::releaseSource(SourceId source) {
  // Declared outside the locked block so that the clips moved into them are let go after the mutex
  // is released, and render() does not wait for that.
  std::shared_ptr<const AudioClip> clip;
  std::deque<std::shared_ptr<const AudioClip>> queue;
  {
    std::lock_guard lock(mutex_);
    releaseRetiredClips();
    auto found = sources_.find(source);
    if (found == sources_.end()) return;
    clip = std::move(found->second.clip);
    queue = std::move(found->second.queue);
    sources_.erase(found);
  }
}

bool Mixer::play(SourceId source, std::shared_ptr<const AudioClip> clip, Looping looping) {
  if (!clip) return false;
  std::function<void()> onSound;
  {
    std::lock_guard lock(mutex_);
    releaseRetiredClips();
    Source* target = find(source);
    if (target == nullptr) return false;
    target->queue.clear();
    target->clip = std::move(clip);
    target->position = 0.0;
    target->looping = looping;
    target->playing = !target->clip->empty();
    // Copied under the lock but called after it: the callback may call back into the mixer, as
    // OutputOnDemand::wake() does with stopAll(), and one thread cannot lock this mutex twice.
    if (target->playing) onSound = onSound_;
  }
  if (onSound) onSound();
  return true;
}

bool Mixer::enqueue(SourceId source, std::shared_ptr<const AudioClip> clip) {
  if (!clip) return false;
  std::function<void()> onSound;
  {
    std::lock_guard lock(mutex_);
    releaseRetiredClips();
    Source* target = find(source);
    if (target == nullptr) return false;
    if (clip->empty()) return true;
    // A playing source keeps its looping mode, and while it loops it does not reach the queue. An
    // idle one starts at once and is set back to Once.
    if (target->playing) {
      target->queue.push_back(std::move(clip));
    } else {
      target->clip = std::move(clip);
      target->position = 0.0;
      target->looping = Looping::Once;
      target->playing = true;
    }
    onSound = onSound_;
  }
  if (onSound) onSound();
  return true;
}

void Mixer::setOnSound(std::function<void()> onSound) {
  std::lock_guard lock(mutex_);
  onSound_ = std::move(onSound);
}

bool Mixer::silent() const {
  std::lock_guard lock(mutex_);
  return std::ranges::none_of(sources_, [](const auto& entry) { return entry.second.playing; });
}

void Mixer::stop(SourceId source) {
  std::lock_guard lock(mutex_);
  releaseRetiredClips();
  if (Source* target = find(source)) {
    target->playing = false;
    target->queue.clear();
    target->position = 0.0;
  }
}

void Mixer::stopAll() {
  std::lock_guard lock(mutex_);
  releaseRetiredClips();
  for (auto& [id, source] : sources_) {
    source.playing = false;
    source.queue.clear();
    source.position = 0.0;
  }
}

bool Mixer::isPlaying(SourceId source) const {
  std::lock_guard lock(mutex_);
  const Source* target = find(source);
  return target != nullptr && target->playing;
}

double Mixer::playbackSeconds(SourceId source) const {
  std::lock_guard lock(mutex_);
  const Source* target = find(source);
  if (target == nullptr || !target->playing) return 0.0;
  // The position counts the clip's own frames, so the clip's frequency turns it into seconds:
  // frame 12000 of a 24000 Hz clip is 0.5.
  return target->position / target->clip->frequency();
}

void Mixer::setLooping(SourceId source, Looping looping) {
  std::lock_guard lock(mutex_);
  if (Source* target = find(source)) target->looping = looping;
}

void Mixer::setVolume(SourceId source, float volume) {
  std::lock_guard lock(mutex_);
  if (Source* target = find(source)) target->volume = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::volume(SourceId source) const {
  std::lock_guard lock(mutex_);
  const Source* target = find(source);
  return target == nullptr ? 0.0f : target->volume;
}

bool Mixer::setParameter(std::string_view name, float value) {
  if (name != kMusicVolume || std::isnan(value)) return false;
  std::lock_guard lock(mutex_);
  musicDecibels_ = std::clamp(value, kSilentDecibels, kLoudestDecibels);
  return true;
}

std::optional<float> Mixer::parameter(std::string_view name) const {
  if (name != kMusicVolume) return std::nullopt;
  std::lock_guard lock(mutex_);
  return musicDecibels_;
}

void Mixer::render(float* out, std::size_t frames) {
  std::fill_n(out, frames * static_cast<std::size_t>(channels_), 0.0f);
  std::lock_guard lock(mutex_);
  const float master = decibelsToGain(musicDecibels_);
  for (auto& [id, source] : sources_) {
    if (source.playing) mixSource(source, source.volume * master, out, frames);
  }
  // Limits the sum, not each source: 0.7 and 0.6 together come out as 1.0, and quieter mixes are
  // untouched.
  for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels_); ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::mixSource(Source& source, float gain, float* out, std::size_t frames) {
  const auto width = static_cast<std::size_t>(channels_);
  for (std::size_t frame = 0; frame < frames && source.playing; ++frame) {
    const AudioClip& clip = *source.clip;
    const double step = static_cast<double>(clip.frequency()) / frequency_;
    // A 24000 Hz clip in a 48000 Hz mixer advances by 0.5 per output frame. Position 3.5 gives
    // index 3 and fraction 0.5, halfway between frames 3 and 4.
    const auto index = static_cast<std::size_t>(source.position);
    const auto fraction = static_cast<float>(source.position - static_cast<double>(index));
    // The frame after the last one is the clip's start when looping, else the last frame again.
    std::size_t next = index + 1;
    if (next >= clip.frames()) next = source.looping == Looping::Loop ? 0 : index;
    readFrame(clip, index, frameA_.data());
    readFrame(clip, next, frameB_.data());
    for (std::size_t channel = 0; channel < width; ++channel) {
      const float a = frameA_[channel];
      out[frame * width + channel] += gain * (a + (frameB_[channel] - a) * fraction);
    }
    source.position += step;
    const auto clipFrames = static_cast<double>(clip.frames());
    if (source.position >= clipFrames) {
      const double overshoot = source.position - clipFrames;
      // Read before advancing: `clip` refers to the old clip, which may be gone once the source
      // has let go of it.
      const double clipFrequency = clip.frequency();
      if (source.looping == Looping::Loop) {
        // The remainder handles a step longer than the clip: with 3 frames and an overshoot of 7,
        // playback resumes at frame 1.
        source.position = std::fmod(overshoot, clipFrames);
      } else if (advanceToNextClip(source)) {
        // Carry the part of a step past the old clip's end into the new clip's frames.
        source.position = overshoot * source.clip->frequency() / clipFrequency;
      } else {
        source.playing = false;
        source.position = 0.0;
      }
    }
  }
}

bool Mixer::advanceToNextClip(Source& source) {
  if (source.queue.empty()) return false;
  // Pushes only while there is room, since growing the vector would allocate on the output's
  // thread.
  if (retired_.size() < retired_.capacity()) retired_.push_back(std::move(source.clip));
  source.clip = std::move(source.queue.front());
  source.queue.pop_front();
  return true;
}

// Maps the clip's channels onto the mixer's: mono is spread to every channel, several channels
// are averaged into mono, otherwise channel n takes the clip's channel n (wrapping).
void Mixer::readFrame(const AudioClip& clip, std::size_t frame, float* into) const {
  const int clipChannels = clip.channels();
  if (channels_ == 1 && clipChannels > 1) {
    float sum = 0.0f;
    for (int channel = 0; channel < clipChannels; ++channel) sum += clip.sample(frame, channel);
    into[0] = sum / static_cast<float>(clipChannels);
    return;
  }
  // A clip with more channels than a mixer of two or more loses the rest: of six, a stereo mixer
  // takes 0 and 1.
  for (int channel = 0; channel < channels_; ++channel)
    into[channel] = clip.sample(frame, channel % clipChannels);
}

// The caller must hold the mutex, as render() fills this vector. Clearing keeps the reserved
// capacity, by which advanceToNextClip() measures its room.
void Mixer::releaseRetiredClips() {
  retired_.clear();
}

Mixer::Source* Mixer::find(SourceId source) {
  auto found = sources_.find(source);
  return found == sources_.end() ? nullptr : &found->second;
}

const Mixer::Source* Mixer::find(SourceId source) const {
  auto found = sources_.find(source);
  return found == sources_.end() ? nullptr : &found->second;
}

bool connectMixer(Mixer& mixer, AudioOutput& output) {
  return output.open(mixer.frequency(), mixer.channels(),
                     [&mixer](float* out, std::size_t frames) { mixer.render(out, frames); });
}

}  // namespace quillby
