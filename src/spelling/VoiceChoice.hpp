#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speech/CloudVoice.hpp"

namespace quillby {

// The language codes of the cloud voice panel, in the service's order; the app's own languages
// sit at fixed positions (en_AU 10, en_GB 12, en_US 13, fr_FR 17, de_DE 18, es_ES 42, sv_SE 44).
std::span<const std::string_view> voiceLanguageCodes();
// The position of a code ("en_GB"), or nullopt when the list lacks it.
std::optional<int> voiceLanguagePosition(std::string_view code);
// The language tag asked of the service for a position: "en_GB" becomes "en-GB".
std::string voiceLanguageTag(int position);
// The position the panel shows for a voice's language tag: the app's seven tags by their code,
// anything else US English.
int positionOfVoiceTag(std::string_view tag);

// One language button of the voice panel.
struct VoiceLanguage {
  std::string_view handler;       // "englishUKSelected"
  std::string_view tag;           // "en-GB"
  std::string_view code;          // "en_GB"
  std::string_view defaultVoice;  // "en-GB-Wavenet-A"
};
std::span<const VoiceLanguage> voiceLanguages();
// The button of an interface locale ("en_GB"); any other locale gives US English.
const VoiceLanguage& voiceLanguageOfLocale(std::string_view localeId);

// The voice names the panel offers: those of the service's list that are WaveNet voices (by a
// case-blind match) of `languageTag`, in the service's order.
std::vector<std::string> offeredVoiceNames(std::span<const CloudVoiceRecord> voices,
                                           std::string_view languageTag);
// The first voice whose name contains `fragment`.
const CloudVoiceRecord* voiceContaining(std::span<const CloudVoiceRecord> voices,
                                        std::string_view fragment);
const CloudVoiceRecord* voiceNamed(std::span<const CloudVoiceRecord> voices, std::string_view name);

// The synthesis of `text` in `voice`: the voice's first language, its gender and natural rate,
// pitch 1, and rate 0.4 when slow speech is on for the word itself.
SynthesisRequest synthesisFor(const CloudVoiceRecord& voice, std::string text, bool ssml,
                              bool slowWord);

}  // namespace quillby
