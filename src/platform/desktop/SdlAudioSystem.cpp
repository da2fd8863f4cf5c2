/*
 * Takes one hold on SDL's audio subsystem and gives it back only if taking it succeeded, which
 * keeps SDL's count balanced.
 */
#include "platform/desktop/SdlAudioSystem.hpp"

#include <SDL.h>

#include <string>

#include "platform/engine/Log.hpp"

namespace quillby {

SdlAudioSystem::SdlAudioSystem(Log& log) {
  available_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!available_) log.error(std::string("Audio: no sound driver: ") + SDL_GetError());
}

SdlAudioSystem::~SdlAudioSystem() {
  if (available_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace quillby
