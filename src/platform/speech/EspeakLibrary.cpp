/*
 * Binds the espeak-ng functions by exported name at run time; EspeakVoice checks usable() before
 * calling any.
 */
#include "platform/speech/EspeakLibrary.hpp"

namespace quillby {

EspeakLibrary::EspeakLibrary(const std::string& soname) : library(soname) {
  // The compiler cannot check that each name matches its pointer's declared type.
  library.resolve(initialize, "espeak_Initialize");
  library.resolve(setSynthCallback, "espeak_SetSynthCallback");
  library.resolve(setVoiceByProperties, "espeak_SetVoiceByProperties");
  library.resolve(currentVoice, "espeak_GetCurrentVoice");
  library.resolve(synth, "espeak_Synth");
}

}  // namespace quillby
