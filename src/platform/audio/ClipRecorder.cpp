/*
 * Collects captured mono samples into a clip of fixed length, and checks requests before a
 * recording starts. begin() lays out a silent clip, write() fills it from the write position, and
 * finish() hands it over and resets the state. One mutex guards that state, so a block is written
 * entirely before or after another call. A looping recording overwrites its oldest sound.
 */
#include "platform/audio/ClipRecorder.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"

namespace quillby {

namespace {

// Longer recordings are refused: the app records ten seconds, and a bad length must not
// allocate without bound.
constexpr int kLongestRecordingSeconds = 600;
constexpr int kHighestFrequency = 192000;

}  // namespace

void ClipRecorder::begin(const std::string& name, Looping looping, int frequency,
                         std::size_t frames) {
  std::lock_guard lock(mutex_);
  clip_ = AudioClip::silent(name, 1, frequency, frames);
  looping_ = looping;
  position_ = 0;
  // A clip of zero frames never records; otherwise the loop in write() would spin without
  // consuming anything.
  recording_ = frames > 0;
  wrapped_ = false;
}

void ClipRecorder::write(std::span<const float> samples) {
  std::lock_guard lock(mutex_);
  while (recording_ && !samples.empty()) {
    // The clip is mono, so the count of samples written is also a count of frames. While
    // recording, the position lies below the clip's end, so each pass makes progress.
    const std::size_t written = clip_->setData(samples, position_);
    samples = samples.subspan(written);
    position_ += written;
    if (position_ < clip_->frames()) continue;
    position_ = 0;
    wrapped_ = true;
    if (looping_ == Looping::Once) {
      // A full one-shot recording reports its length as the position, not 0, and the rest of the
      // block is dropped.
      position_ = clip_->frames();
      recording_ = false;
    }
  }
}

bool ClipRecorder::isRecording() const {
  std::lock_guard lock(mutex_);
  return recording_;
}

bool ClipRecorder::hasClip() const {
  std::lock_guard lock(mutex_);
  return clip_.has_value();
}

std::size_t ClipRecorder::position() const {
  std::lock_guard lock(mutex_);
  return position_;
}

std::optional<AudioClip> ClipRecorder::snapshot() const {
  std::lock_guard lock(mutex_);
  return clip_;
}

std::optional<AudioClip> ClipRecorder::finish() {
  std::lock_guard lock(mutex_);
  std::optional<AudioClip> finished = std::move(clip_);
  // A moved-from optional still holds a value, so without the reset hasClip() would stay true.
  clip_.reset();
  // At position 0 the clip is already in order. Otherwise, seven samples looped into five frames
  // lie as 6 7 3 4 5 with the position at 2, and are joined as 3 4 5 6 7.
  if (finished && wrapped_ && looping_ == Looping::Loop && position_ > 0) {
    // A wrapped loop holds the newest sound before the write position and the oldest after it;
    // a file kept in that order would play the end of a word before its start.
    std::vector<float> ordered(finished->samples().begin() + static_cast<std::ptrdiff_t>(position_),
                               finished->samples().end());
    ordered.insert(ordered.end(), finished->samples().begin(),
                   finished->samples().begin() + static_cast<std::ptrdiff_t>(position_));
    finished = AudioClip(finished->name(), 1, finished->frequency(), std::move(ordered));
  }
  recording_ = false;
  wrapped_ = false;
  position_ = 0;
  return finished;
}

std::optional<std::string> deviceToRecordFrom(const std::vector<std::string>& devices,
                                              const std::string& requested, int lengthSeconds,
                                              int frequency, bool alreadyRecording, Log& log) {
  if (devices.empty()) {
    log.error("Microphone: no capture device");
    return std::nullopt;
  }
  if (alreadyRecording) {
    log.error("Microphone: already recording");
    return std::nullopt;
  }
  if (lengthSeconds < 1 || lengthSeconds > kLongestRecordingSeconds || frequency < 1 ||
      frequency > kHighestFrequency) {
    log.error("Microphone: refused a recording of " + std::to_string(lengthSeconds) + " s at " +
              std::to_string(frequency) + " Hz");
    return std::nullopt;
  }
  // An empty request takes the first device listed; the check at the top ensures there is one.
  if (requested.empty()) return devices.front();
  if (std::find(devices.begin(), devices.end(), requested) == devices.end()) {
    log.error("Microphone: no capture device named \"" + requested + "\"");
    return std::nullopt;
  }
  return requested;
}

}  // namespace quillby
