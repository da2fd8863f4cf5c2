/*
 * Opens an SDL capture device by name and feeds its samples to a ClipRecorder from SDL's audio
 * callback. start closes the previous device, prepares the recorder and then opens and unpauses
 * the new one; end closes the device before it takes the clip. A device_ of 0 means that none is
 * open.
 */
#include "platform/desktop/SdlMicrophone.hpp"

#include <SDL.h>

#include <span>

#include "platform/engine/Log.hpp"

namespace quillby {

namespace {

constexpr int kCaptureBufferFrames = 1024;
constexpr int kCaptureDevice = 1;

}  // namespace

SdlMicrophone::SdlMicrophone(Log& log) : log_(log), system_(log) {}

SdlMicrophone::~SdlMicrophone() {
  // Must happen before the members are destroyed, since a running callback still writes to
  // recorder_.
  closeDevice();
}

std::vector<std::string> SdlMicrophone::devices() const {
  std::vector<std::string> names;
  if (!system_.available()) return names;
  const int count = SDL_GetNumAudioDevices(kCaptureDevice);
  for (int index = 0; index < count; ++index) {
    // A device without a name is skipped, so positions in the list need not match SDL's indices.
    if (const char* name = SDL_GetAudioDeviceName(index, kCaptureDevice)) names.emplace_back(name);
  }
  return names;
}

bool SdlMicrophone::start(const std::string& device, Looping looping, int lengthSeconds,
                          int frequency) {
  const auto chosen = deviceToRecordFrom(devices(), device, lengthSeconds, frequency,
                                         recorder_.isRecording(), log_);
  if (!chosen) return false;
  // The old callback has to stop before begin, or it could write its samples into the new
  // recording.
  closeDevice();
  recorder_.begin(*chosen, looping, frequency,
                  static_cast<std::size_t>(lengthSeconds) * static_cast<std::size_t>(frequency));
  SDL_AudioSpec wanted{};
  wanted.freq = frequency;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kCaptureBufferFrames;
  wanted.callback = &SdlMicrophone::capture;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // The final 0 allows no change to the wanted format, so SDL converts and the callback gets mono
  // floats. The device opens paused.
  device_ = SDL_OpenAudioDevice(chosen->c_str(), kCaptureDevice, &wanted, &obtained, 0);
  if (device_ == 0) {
    log_.error("Microphone: cannot open \"" + *chosen + "\": " + SDL_GetError());
    recorder_.finish();
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

std::optional<AudioClip> SdlMicrophone::end() {
  closeDevice();
  return recorder_.finish();
}

void SdlMicrophone::closeDevice() {
  if (device_ == 0) return;
  // Closing waits for a running callback, so no sample arrives after this.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void SdlMicrophone::capture(void* user, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlMicrophone*>(user);
  // With one channel a float is a whole frame: 4096 bytes are 1024 samples.
  const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
  self->recorder_.write(std::span<const float>(reinterpret_cast<const float*>(stream), count));
}

}  // namespace quillby
