#pragma once

namespace quillby {

class Log;

// Holds SDL's audio subsystem open for as long as an audio device object lives. SDL counts the
// holders, so the output and the microphone can each keep one.
class SdlAudioSystem final {
 public:
  explicit SdlAudioSystem(Log& log);
  ~SdlAudioSystem();
  SdlAudioSystem(const SdlAudioSystem&) = delete;
  SdlAudioSystem& operator=(const SdlAudioSystem&) = delete;

  // False when the machine has no audio driver SDL can use.
  bool available() const { return available_; }

 private:
  bool available_ = false;
};

}  // namespace quillby
