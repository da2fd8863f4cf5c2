/*
 * Runs the shared request check and recorder without sound hardware: start() prepares the clip and
 * fed samples fill it.
 */
#include "platform/audio/FakeMicrophone.hpp"

#include "platform/engine/Log.hpp"

namespace quillby {

FakeMicrophone::FakeMicrophone(Log& log, std::vector<std::string> devices)
    : log_(log), devices_(std::move(devices)) {}

bool FakeMicrophone::start(const std::string& device, Looping looping, int lengthSeconds,
                           int frequency) {
  const auto chosen =
      deviceToRecordFrom(devices_, device, lengthSeconds, frequency, recorder_.isRecording(), log_);
  // A refused request leaves the running recording, its device and its frequency untouched.
  if (!chosen) return false;
  recordingDevice_ = *chosen;
  frequency_ = frequency;
  recorder_.begin(*chosen, looping, frequency,
                  static_cast<std::size_t>(lengthSeconds) * static_cast<std::size_t>(frequency));
  return true;
}

void FakeMicrophone::feedSeconds(double seconds, float level) {
  // A fraction of a sample is dropped, and before the first successful start the frequency is 0,
  // so nothing is fed.
  const auto count = static_cast<std::size_t>(seconds * frequency_);
  feed(std::vector<float>(count, level));
}

}  // namespace quillby
