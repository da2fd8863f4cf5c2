#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/audio/ClipRecorder.hpp"
#include "platform/audio/Microphone.hpp"

namespace quillby {

class Log;

// A microphone for tests: it lists the devices it is given (none means a machine without a
// microphone) and records what the test feeds it, as a capture thread would.
class FakeMicrophone final : public Microphone {
 public:
  explicit FakeMicrophone(Log& log, std::vector<std::string> devices = {"Test microphone"});

  std::vector<std::string> devices() const override { return devices_; }
  bool start(const std::string& device, Looping looping, int lengthSeconds, int frequency) override;
  bool isRecording() const override { return recorder_.isRecording(); }
  std::size_t position() const override { return recorder_.position(); }
  std::optional<AudioClip> clip() const override { return recorder_.snapshot(); }
  std::optional<AudioClip> end() override { return recorder_.finish(); }

  // Mono samples "heard" by the device; safe from any thread.
  void feed(std::span<const float> samples) { recorder_.write(samples); }
  // `seconds` of a constant `level` at the recording's frequency.
  void feedSeconds(double seconds, float level);
  // The device the running or last recording was started on.
  const std::string& recordingDevice() const { return recordingDevice_; }

 private:
  Log& log_;
  std::vector<std::string> devices_;
  ClipRecorder recorder_;
  int frequency_ = 0;
  std::string recordingDevice_;
};

}  // namespace quillby
