/*
 * Opens the default sound device through SDL with float samples and hands each request for sound
 * to the function given to open. SDL calls fill from its own audio thread, so render_ and
 * channels_ are set before the device is opened. A device_ of 0 means closed, and close may be
 * called repeatedly.
 */
#include "platform/desktop/SdlAudioOutput.hpp"

#include <SDL.h>

#include <string>

#include "platform/engine/Log.hpp"

namespace quillby {

SdlAudioOutput::SdlAudioOutput(Log& log, int bufferFrames)
    : log_(log), system_(log), bufferFrames_(bufferFrames) {}

SdlAudioOutput::~SdlAudioOutput() {
  close();
}

bool SdlAudioOutput::open(int frequency, int channels, Render render) {
  if (device_ != 0 || !render || !system_.available()) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = frequency;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(channels);
  wanted.samples = static_cast<Uint16>(bufferFrames_);
  wanted.callback = &SdlAudioOutput::fill;
  wanted.userdata = this;
  render_ = std::move(render);
  channels_ = channels;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts our format to the device's itself.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    log_.error(std::string("Audio: cannot open the sound device: ") + SDL_GetError());
    render_ = nullptr;
    return false;
  }
  // SDL opens a device paused; fill is not called until this.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::close() {
  if (device_ == 0) return;
  // Closing waits for a running callback, so render_ is not used after this.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  render_ = nullptr;
}

void SdlAudioOutput::fill(void* user, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioOutput*>(user);
  // A frame holds one float per channel: 4096 bytes in stereo are 4096 / (4 * 2) = 512 frames.
  const auto frames =
      static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(self->channels_));
  self->render_(reinterpret_cast<float*>(stream), frames);
}

}  // namespace quillby
