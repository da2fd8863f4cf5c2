/*
 * Builds the requests that list voices and speak a text, and turns the finished answers into voice
 * records or an audio clip. The two halves meet only in the caller: requestVoices() and
 * requestSynthesis() hand back a call, and its response later goes to voicesOf() or clipOf(). No
 * request state is kept here, so responses may be read in any order. A failed answer is logged and
 * becomes nullopt.
 */
#include "platform/speech/CloudVoice.hpp"

#include <nlohmann/json.hpp>

#include "platform/audio/WavFile.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/ServiceHost.hpp"
#include "platform/text/Base64.hpp"
#include "platform/text/UriEscape.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// Status 0 means no HTTP answer came, so only the client's error text can say what happened;
// otherwise the code is reported, as in "status 503".
std::string failureOf(const HttpResponse& response) {
  return response.status == 0 ? "no answer (" + response.error + ")"
                              : "status " + std::to_string(response.status);
}

}  // namespace

CloudVoice::CloudVoice(HttpClient& http, Log& log, std::string host, std::string key)
    : http_(http),
      log_(log),
      host_(serviceHost(std::move(host), kDefaultHost)),
      key_(std::move(key)) {}

std::unique_ptr<CloudVoice> CloudVoice::fromSettings(HttpClient& http, Log& log,
                                                     const Settings& settings) {
  return std::make_unique<CloudVoice>(http, log, settings.get("ttsHost"), settings.get("ttsKey"));
}

HttpRequest CloudVoice::baseRequest(std::string method, std::string path) const {
  HttpRequest request;
  request.method = std::move(method);
  // Joined without a separator, so `path` has to start with "/".
  request.url = host_ + path;
  request.headers = {{"X-Goog-Api-Key", key_}, {"Accept", "application/json"}};
  return request;
}

std::shared_ptr<HttpCall> CloudVoice::requestVoices(std::string_view languageCode) const {
  // Escaping keeps a "&" or "=" in the tag from starting another query parameter.
  HttpRequest request =
      baseRequest("GET", "/v1/voices?languageCode=" + escapeUriComponent(languageCode));
  request.timeout = kVoicesTimeout;
  return http_.send(std::move(request));
}

std::string CloudVoice::synthesisBody(const SynthesisRequest& request) {
  json body;
  // Only one of the two keys is set, and it decides whether the service reads the content as
  // markup or as plain words.
  body["input"][request.ssml ? "ssml" : "text"] = request.content;
  body["voice"] = {{"languageCode", request.languageCode},
                   {"name", request.voiceName},
                   {"ssmlGender", request.ssmlGender.empty() ? "SSML_VOICE_GENDER_UNSPECIFIED"
                                                             : request.ssmlGender}};
  // The rate is sent as a whole number; the cast drops a fraction, so 22050.5 becomes 22050.
  body["audioConfig"] = {{"audioEncoding", "LINEAR16"},
                         {"speakingRate", request.speakingRate},
                         {"pitch", request.pitch},
                         {"volumeGainDb", 0.0},
                         {"sampleRateHertz", static_cast<int>(request.sampleRateHertz)}};
  // dump() throws on strings that are not valid UTF-8, so the content and names must be UTF-8.
  return body.dump();
}

std::shared_ptr<HttpCall> CloudVoice::requestSynthesis(const SynthesisRequest& request) const {
  HttpRequest http = baseRequest("POST", "/v1/text:synthesize");
  http.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  http.body = synthesisBody(request);
  http.timeout = kSynthesisTimeout;
  return http_.send(std::move(http));
}

std::optional<std::vector<CloudVoiceRecord>> CloudVoice::voicesOf(
    const HttpResponse& response) const {
  if (!response.ok()) {
    log_.error("The cloud voice list could not be read: " + failureOf(response));
    return std::nullopt;
  }
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // takes the same path as valid JSON of another type.
  const json answer = json::parse(response.body, nullptr, false);
  if (!answer.is_object()) {
    log_.error("The cloud voice list is not JSON");
    return std::nullopt;
  }
  std::vector<CloudVoiceRecord> voices;
  const auto list = answer.find("voices");
  if (list == answer.end() || !list->is_array()) return voices;  // a language with no voices
  for (const json& entry : *list) {
    // A voice without a name is skipped. The name is checked with contains() first because [] on a
    // const object needs the key to exist. The other fields are optional and keep their defaults.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
    CloudVoiceRecord voice;
    voice.name = entry["name"].get<std::string>();
    if (const auto codes = entry.find("languageCodes"); codes != entry.end() && codes->is_array())
      for (const json& code : *codes)
        if (code.is_string()) voice.languageCodes.push_back(code.get<std::string>());
    if (const auto gender = entry.find("ssmlGender"); gender != entry.end() && gender->is_string())
      voice.ssmlGender = gender->get<std::string>();
    if (const auto rate = entry.find("naturalSampleRateHertz");
        rate != entry.end() && rate->is_number())
      voice.naturalSampleRateHertz = rate->get<double>();
    voices.push_back(std::move(voice));
  }
  return voices;
}

std::optional<AudioClip> CloudVoice::clipOf(const HttpResponse& response) const {
  if (!response.ok()) {
    log_.error("The cloud voice could not speak: " + failureOf(response));
    return std::nullopt;
  }
  const json answer = json::parse(response.body, nullptr, false);
  // find() runs only on an object; otherwise end() fills in, and the is_object() test below stops
  // before `content` is dereferenced.
  const auto content = answer.is_object() ? answer.find("audioContent") : answer.end();
  if (!answer.is_object() || content == answer.end() || !content->is_string()) {
    log_.error("The cloud voice answered without audio");
    return std::nullopt;
  }
  // Base64 takes four characters for three bytes.
  if (content->get_ref<const std::string&>().size() / 4 * 3 > kMostAudioBytes) {
    // Refused before decoding, so no oversized buffer is built. 4194304 characters give exactly
    // 3145728 bytes and still pass; four more are refused.
    log_.error("The cloud voice's audio is longer than " + std::to_string(kMostAudioBytes) +
               " bytes");
    return std::nullopt;
  }
  const auto bytes = decodeBase64(content->get<std::string>());
  // Empty audio text decodes to zero bytes rather than nullopt, so it passes here and goes on to
  // the WAV reader.
  if (!bytes) {
    log_.error("The cloud voice's audio is not base64");
    return std::nullopt;
  }
  return loadWavFromMemory(*bytes, log_, "cloudVoice");
}

}  // namespace quillby
