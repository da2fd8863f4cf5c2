/*
 * Ties a component to one mixer source, created in the constructor if there is a mixer and given
 * back through release. Volume and loop are kept here as well as passed to the mixer, so a silent
 * source remembers them and hands them to its clones. The play overloads set a clip and end in the
 * plain play, which checks source, clip and mute.
 */
#include "platform/engine/AudioSource.hpp"

#include <algorithm>

#include "platform/audio/SoundLibrary.hpp"

namespace quillby {

AudioSource::AudioSource(AudioContext context) : context_(context) {
  if (context_.mixer != nullptr) {
    source_ = context_.mixer->createSource();
    hasSource_ = true;
  }
}

AudioSource::~AudioSource() {
  release();
}

bool AudioSource::setClip(std::string_view assetPath) {
  clipPath_ = std::string(assetPath);
  clip_ = context_.clips != nullptr ? context_.clips->clip(assetPath) : nullptr;
  return clip_ != nullptr;
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  clipPath_.clear();
  clip_ = std::move(clip);
}

bool AudioSource::play() {
  // hasSource_ is true only while the mixer is not null, so it also guards the call below.
  if (!hasSource_ || !clip_ || !mayPlay(soundEffect)) return false;
  return context_.mixer->play(source_, clip_, loop_ ? Looping::Loop : Looping::Once);
}

bool AudioSource::play(std::shared_ptr<const AudioClip> clip) {
  setClip(std::move(clip));
  return play();
}

bool AudioSource::play(std::string_view assetPath) {
  if (!setClip(assetPath)) return false;
  return play();
}

void AudioSource::stop() {
  if (hasSource_) context_.mixer->stop(source_);
}

bool AudioSource::isPlaying() const {
  return hasSource_ && context_.mixer->isPlaying(source_);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (hasSource_) context_.mixer->setVolume(source_, volume_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (hasSource_) context_.mixer->setLooping(source_, loop ? Looping::Loop : Looping::Once);
}

void AudioSource::start() {
  if (playOnAwake) play();
}

void AudioSource::onDestroy() {
  release();
}

std::unique_ptr<Component> AudioSource::cloneFor(GameObject&) const {
  // The constructor gives the copy a mixer source of its own, and the setters bring that source to
  // the same volume and looping; the clip is shared.
  auto copy = std::make_unique<AudioSource>(context_);
  copy->clipPath_ = clipPath_;
  copy->clip_ = clip_;
  copy->setVolume(volume_);
  copy->setLoop(loop_);
  copy->playOnAwake = playOnAwake;
  copy->soundEffect = soundEffect;
  return copy;
}

void AudioSource::release() {
  if (!hasSource_) return;
  // Both onDestroy and the destructor come here, so the flag makes the second call do nothing.
  hasSource_ = false;
  context_.mixer->releaseSource(source_);
}

}  // namespace quillby
