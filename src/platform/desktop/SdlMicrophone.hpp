#pragma once

#include <cstdint>

#include "platform/audio/ClipRecorder.hpp"
#include "platform/audio/Microphone.hpp"
#include "platform/desktop/SdlAudioSystem.hpp"

namespace quillby {

class Log;

// Records from an SDL capture device. SDL converts the device's own format to mono float at the
// frequency asked for, so a 22100 Hz recording is exactly that.
class SdlMicrophone final : public Microphone {
 public:
  explicit SdlMicrophone(Log& log);
  ~SdlMicrophone() override;
  SdlMicrophone(const SdlMicrophone&) = delete;
  SdlMicrophone& operator=(const SdlMicrophone&) = delete;

  std::vector<std::string> devices() const override;
  bool start(const std::string& device, Looping looping, int lengthSeconds, int frequency) override;
  bool isRecording() const override { return recorder_.isRecording(); }
  std::size_t position() const override { return recorder_.position(); }
  std::optional<AudioClip> clip() const override { return recorder_.snapshot(); }
  std::optional<AudioClip> end() override;

 private:
  static void capture(void* user, std::uint8_t* stream, int bytes);
  void closeDevice();

  Log& log_;
  SdlAudioSystem system_;
  ClipRecorder recorder_;
  std::uint32_t device_ = 0;
};

}  // namespace quillby
