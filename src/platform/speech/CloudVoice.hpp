#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/net/HttpClient.hpp"

namespace quillby {

class Log;
class Settings;

// One voice of the cloud text-to-speech service, as its voice list gives it.
struct CloudVoiceRecord {
  std::vector<std::string> languageCodes;
  std::string name;        // "en-GB-Wavenet-A"
  std::string ssmlGender;  // SSML_VOICE_GENDER_UNSPECIFIED, MALE, FEMALE or NEUTRAL
  double naturalSampleRateHertz = 0;
};

// What one synthesis asks for. The audio always comes back as 16-bit PCM (LINEAR16) in a WAVE
// container at `sampleRateHertz`.
struct SynthesisRequest {
  std::string content;
  bool ssml = false;  // `content` is SSML markup rather than plain text
  std::string languageCode;
  std::string voiceName;
  std::string ssmlGender;
  double pitch = 1.0;
  double speakingRate = 1.0;
  double sampleRateHertz = 24000;
};

// The cloud voice service over its REST interface: "GET /v1/voices?languageCode=..." lists the
// voices of a language, "POST /v1/text:synthesize" speaks a text into base64 WAVE audio. The key
// goes in the "X-Goog-Api-Key" request header, never in an address, and is never logged.
//
// Settings: "ttsKey" (the key; without it the service is not used) and "ttsHost" (scheme, host
// and port; by default the service's public host). Requests are sent through the app's HTTP
// client and polled by the caller, so nothing here blocks.
class CloudVoice final {
 public:
  static constexpr std::string_view kDefaultHost = "https://texttospeech.googleapis.com";
  static constexpr std::chrono::milliseconds kVoicesTimeout{8000};
  static constexpr std::chrono::milliseconds kSynthesisTimeout{6000};
  // About a minute of speech at the sample rates the app asks for; a longer clip is refused.
  static constexpr std::size_t kMostAudioBytes = 3u << 20;

  CloudVoice(HttpClient& http, Log& log, std::string host, std::string key);
  // From the settings "ttsHost" and "ttsKey".
  static std::unique_ptr<CloudVoice> fromSettings(HttpClient& http, Log& log,
                                                  const Settings& settings);

  // A key is set, so the service can be asked.
  bool configured() const { return !key_.empty(); }

  std::shared_ptr<HttpCall> requestVoices(std::string_view languageCode) const;
  std::shared_ptr<HttpCall> requestSynthesis(const SynthesisRequest& request) const;

  // The voices of a voice-list answer; nullopt (and an error line) for a failed or malformed one.
  std::optional<std::vector<CloudVoiceRecord>> voicesOf(const HttpResponse& response) const;
  // The clip of a synthesis answer; nullopt (and an error line) for a failed or malformed one.
  std::optional<AudioClip> clipOf(const HttpResponse& response) const;

  // The JSON body of a synthesis request.
  static std::string synthesisBody(const SynthesisRequest& request);

 private:
  HttpRequest baseRequest(std::string method, std::string path) const;

  HttpClient& http_;
  Log& log_;
  std::string host_;
  std::string key_;
};

}  // namespace quillby
