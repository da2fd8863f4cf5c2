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
  // `bufferFrames` is the device period; smaller means less delay before a sound is heard.
  explicit SdlAudioOutput(Log& log, int bufferFrames = 512);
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
