/*
 * Maps between voice language codes, their positions in a fixed list and the dashed tags used in
 * voice names, and picks voices and builds synthesis requests from the records given. The tables
 * are constant and shared by the lookups, which fall back on US English when nothing fits. The
 * functions over voice records return names or pointers into the caller's data and own nothing.
 */
#include "spelling/VoiceChoice.hpp"

#include <algorithm>

#include "platform/text/CaseMapping.hpp"

namespace quillby {
namespace {

// The position in this list is what voiceLanguagePosition returns and voiceLanguageTag accepts, so
// inserting or reordering codes changes what a given position means.
constexpr std::array<std::string_view, 51> kCodes{
    "af_ZA", "ar_XA", "bn_IN", "bg_BG", "ca_ES", "yue_HK", "cs_CZ",  "da_DK", "nl_BE",
    "nl_NL", "en_AU", "en_IN", "en_GB", "en_US", "fil_PH", "fi_FI",  "fr_CA", "fr_FR",
    "de_DE", "el_GR", "gu_IN", "hi_IN", "hu_HU", "is_IS",  "id_ID",  "it_IT", "ja_JP",
    "kn_IN", "ko_KR", "lv_LV", "ms_MY", "ml_IN", "cmn_CN", "cmn_TW", "nb_NO", "pl_PL",
    "pt_BR", "pt_PT", "ro_RO", "ru_RU", "sr_RS", "sk_SK",  "es_ES",  "es_US", "sv_SE",
    "ta_IN", "te_IN", "th_TH", "tr_TR", "uk_UA", "vi_VN"};

// Every underscored code here must also be in kCodes, because positionOfVoiceTag reads the
// position found without checking it. The US entry must stay third, since voiceLanguageOfLocale
// falls back on index 2.
constexpr std::array<VoiceLanguage, 7> kLanguages{{
    {"englishUKSelected", "en-GB", "en_GB", "en-GB-Wavenet-A"},
    {"englishAUSelected", "en-AU", "en_AU", "en-AU-Wavenet-A"},
    {"englishUSSelected", "en-US", "en_US", "en-US-Wavenet-G"},
    {"swedishSelected", "sv-SE", "sv_SE", "sv-SE-Wavenet-A"},
    {"spanishSelected", "es-ES", "es_ES", "es-ES-Wavenet-B"},
    {"germanSelected", "de-DE", "de_DE", "de-DE-Wavenet-A"},
    {"frenchSelected", "fr-FR", "fr_FR", "fr-FR-Wavenet-A"},
}};

constexpr double kSlowRate = 0.4;

}  // namespace

std::span<const std::string_view> voiceLanguageCodes() {
  // The table lives as long as the program, so the returned view stays valid.
  return kCodes;
}

std::optional<int> voiceLanguagePosition(std::string_view code) {
  const auto found = std::find(kCodes.begin(), kCodes.end(), code);
  if (found == kCodes.end()) return std::nullopt;
  return static_cast<int>(found - kCodes.begin());
}

std::string voiceLanguageTag(int position) {
  // Position 13 is "en_US" in kCodes, counted from 0, and must follow it if the list changes.
  if (position < 0 || position >= static_cast<int>(kCodes.size())) position = 13;
  std::string tag(kCodes[static_cast<std::size_t>(position)]);
  // "yue_HK" becomes "yue-HK", the form that voice names carry.
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

int positionOfVoiceTag(std::string_view tag) {
  // Only the seven languages of kLanguages are matched: "nl-NL" is in kCodes, yet gives the
  // position of US English.
  for (const VoiceLanguage& language : kLanguages)
    if (language.tag == tag) return *voiceLanguagePosition(language.code);
  return *voiceLanguagePosition("en_US");
}

std::span<const VoiceLanguage> voiceLanguages() {
  return kLanguages;
}

const VoiceLanguage& voiceLanguageOfLocale(std::string_view localeId) {
  for (const VoiceLanguage& language : kLanguages)
    if (language.code == localeId) return language;
  return kLanguages[2];
}

std::vector<std::string> offeredVoiceNames(std::span<const CloudVoiceRecord> voices,
                                           std::string_view languageTag) {
  std::vector<std::string> names;
  // "wavenet" is found in either case, but the language tag must match exactly as written. The
  // names keep the order of the records.
  for (const CloudVoiceRecord& voice : voices)
    if (toLowerText(voice.name).find("wavenet") != std::string::npos &&
        voice.name.find(languageTag) != std::string::npos)
      names.push_back(voice.name);
  return names;
}

const CloudVoiceRecord* voiceContaining(std::span<const CloudVoiceRecord> voices,
                                        std::string_view fragment) {
  // A partial match, where the first record wins; voiceNamed below wants the whole name. Both
  // return a pointer that is valid only while the caller's records stay in place, or null when
  // none fits.
  for (const CloudVoiceRecord& voice : voices)
    if (voice.name.find(fragment) != std::string::npos) return &voice;
  return nullptr;
}

const CloudVoiceRecord* voiceNamed(std::span<const CloudVoiceRecord> voices,
                                   std::string_view name) {
  for (const CloudVoiceRecord& voice : voices)
    if (voice.name == name) return &voice;
  return nullptr;
}

SynthesisRequest synthesisFor(const CloudVoiceRecord& voice, std::string text, bool ssml,
                              bool slowWord) {
  SynthesisRequest request;
  request.content = std::move(text);
  request.ssml = ssml;
  // A voice may list several languages and the first is used; front() on an empty list would be
  // undefined, so such a voice sends an empty code.
  request.languageCode = voice.languageCodes.empty() ? std::string() : voice.languageCodes.front();
  request.voiceName = voice.name;
  request.ssmlGender = voice.ssmlGender;
  request.pitch = 1.0;
  // A slow word is spoken at 0.4 of the normal rate.
  request.speakingRate = slowWord ? kSlowRate : 1.0;
  // A rate of zero or less counts as not given and becomes 24000.
  request.sampleRateHertz = voice.naturalSampleRateHertz > 0 ? voice.naturalSampleRateHertz : 24000;
  return request;
}

}  // namespace quillby
