#pragma once

#include <espeak-ng/speak_lib.h>

#include <string>

#include "platform/loader/SharedLibrary.hpp"

namespace quillby {

// The functions of espeak-ng the device voice calls, resolved from the installed library when the
// voice first speaks (the synthesiser's header gives their types; the app does not link it).
struct EspeakLibrary {
  explicit EspeakLibrary(const std::string& soname);
  bool usable() const { return library.usable(); }

  SharedLibrary library;
  decltype(&::espeak_Initialize) initialize = nullptr;
  decltype(&::espeak_SetSynthCallback) setSynthCallback = nullptr;
  decltype(&::espeak_SetVoiceByProperties) setVoiceByProperties = nullptr;
  decltype(&::espeak_GetCurrentVoice) currentVoice = nullptr;
  decltype(&::espeak_Synth) synth = nullptr;
};

}  // namespace quillby
