#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/Looping.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {

// The clip a microphone records into, shared between the capture thread that writes samples and
// the main thread that reads the position and takes the clip. Every method takes the lock.
class ClipRecorder final {
 public:
  void begin(const std::string& name, Looping looping, int frequency, std::size_t frames);
  // Mono samples from the capture thread; ignored unless recording.
  void write(std::span<const float> samples);
  bool isRecording() const;
  bool hasClip() const;
  std::size_t position() const;
  std::optional<AudioClip> snapshot() const;
  // Stops recording and hands over the clip in the order it was heard: after a looping recording
  // has wrapped, the oldest sample kept comes first.
  std::optional<AudioClip> finish();

 private:
  mutable std::mutex mutex_;
  std::optional<AudioClip> clip_;
  Looping looping_ = Looping::Once;
  std::size_t position_ = 0;
  bool recording_ = false;
  bool wrapped_ = false;
};

// Checks a start request against what every microphone requires, returning the device to record
// from, or logging and returning nothing.
std::optional<std::string> deviceToRecordFrom(const std::vector<std::string>& devices,
                                              const std::string& requested, int lengthSeconds,
                                              int frequency, bool alreadyRecording, Log& log);

}  // namespace quillby
