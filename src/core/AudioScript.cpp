/*
 * Takes a level as a number or as text, turns either into one float, and sends it to the mixer and
 * the preferences under the same key. A later run puts it back through applySavedVolume, which
 * needs no instance.
 */
#include "core/AudioScript.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/audio/Mixer.hpp"
#include "platform/engine/Log.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {
namespace {

constexpr const char* kMusicVolume = "musicVol";

// The whole text must be one finite number: "-12.5" gives -12.5, while "", "+5", "5 dB" and "inf"
// give nothing.
std::optional<float> parseLevel(const std::string& text) {
  float level = 0;
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, level);
  if (problem != std::errc() || stop != end || !std::isfinite(level)) return std::nullopt;
  return level;
}

}  // namespace

AudioScript::AudioScript() {
  registerHandler("SetSound", [this](const HandlerArgument& argument) {
    if (const int* whole = std::get_if<int>(&argument)) return SetSound(static_cast<float>(*whole));
    const std::string* text = std::get_if<std::string>(&argument);
    const auto level = text != nullptr ? parseLevel(*text) : std::nullopt;
    if (!level) {
      services().log->error("AudioScript.SetSound needs a level in decibels");
      return;
    }
    SetSound(*level);
  });
}

void AudioScript::start() {
  if (masterMixer == nullptr) masterMixer = services().mixer;
}

void AudioScript::SetSound(float level) {
  // The level may be set before start has run, so the mixer is looked up here too; without one the
  // level is still saved.
  if (masterMixer == nullptr) masterMixer = services().mixer;
  if (masterMixer != nullptr) masterMixer->setParameter(kMusicVolume, level);
  services().prefs->setFloat(kMusicVolume, level);
}

void AudioScript::applySavedVolume(const PreferenceStore& prefs, Mixer& mixer) {
  mixer.setParameter(kMusicVolume, prefs.getFloat(kMusicVolume, 0.0f));
}

}  // namespace quillby
