#pragma once

#include <cstdint>

#include "platform/audio/AudioOutput.hpp"
#include "platform/desktop/SdlAudioSystem.hpp"

namespace quillby {

class Log;

// The default sound device through SDL. SDL converts from the frequency and channel count the
// output is opened with to whatever the device plays, so the mixer never needs to know them.
class SdlAudioOutput final : public AudioOutput {
 public:
  // `bufferFrames` is the device period: smaller means less delay before a sound is heard, and
  // more wake-ups of the sound thread while the device is open. 1024 frames at the mixer's 48 kHz
  // is 21 ms, well inside the time a tap and its sound still seem one, at 47 wake-ups a second.
  explicit SdlAudioOutput(Log& log, int bufferFrames = 1024);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool open(int frequency, int channels, Render render) override;
  void close() override;
  bool isOpen() const override { return device_ != 0; }

 private:
  static void fill(void* user, std::uint8_t* stream, int bytes);

  Log& log_;
  SdlAudioSystem system_;
  int bufferFrames_;
  int channels_ = 0;
  Render render_;
  std::uint32_t device_ = 0;
};

}  // namespace quillby
