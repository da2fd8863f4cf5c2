/*
 * Answers voice list and speech synthesis requests over local HTTP, so that a client can be run
 * against known replies. The constructor registers a handler for each path and then starts the
 * server. A handler first checks the key, then records what it was asked, then replies. Handlers
 * run on the server's threads while a test reads the records, so both lists share one mutex and
 * the failure switch is atomic.
 */
#pragma once

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/WavFile.hpp"
#include "platform/net/LocalHttpServer.hpp"
#include "platform/text/Base64.hpp"
#include "support/TempFolder.hpp"

namespace quillby {

// A stand-in for the cloud voice service on a local port, answering in the service's JSON: a voice
// list for any language and half a second of 16-bit WAVE audio per synthesis. It keeps the
// synthesis bodies it got and can be told to fail or to answer late.
class FakeVoiceService {
 public:
  // The handlers capture this, so the object has to stay in place while the server runs. Both are
  // registered before start(), so no request can arrive ahead of its handler.
  explicit FakeVoiceService(std::string key = "test-key") : key_(std::move(key)) {
    http.server.Get("/v1/voices",
                    [this](const httplib::Request& request, httplib::Response& response) {
                      // A request with a wrong key is answered before anything is recorded, so it
                      // does not show up in voiceLanguages().
                      if (!authorised(request, response)) return;
                      std::lock_guard lock(mutex_);
                      // A request without the parameter is recorded as an empty string, so the
                      // list still has one entry per authorised request.
                      voiceLanguages_.push_back(request.get_param_value("languageCode"));
                      response.set_content(voicesJson(), "application/json");
                    });
    http.server.Post("/v1/text:synthesize",
                     [this](const httplib::Request& request, httplib::Response& response) {
                       if (!authorised(request, response)) return;
                       {
                         // The inner block releases the mutex before the reply is built, so the
                         // file work in wavBase64() does not hold up a test that reads the
                         // records.
                         std::lock_guard lock(mutex_);
                         syntheses_.push_back(nlohmann::json::parse(request.body));
                       }
                       // Checked after the body is stored: a synthesis that is told to fail still
                       // counts in syntheses().
                       if (failSynthesis) {
                         response.status = 500;
                         return;
                       }
                       response.set_content(nlohmann::json{{"audioContent", wavBase64()}}.dump(),
                                            "application/json");
                     });
    http.start();
  }

  std::string host() const { return http.url(); }
  const std::string& key() const { return key_; }
  // Returns a copy made under the lock, because a handler may append to the list while the caller
  // goes through it.
  std::vector<nlohmann::json> syntheses() const {
    std::lock_guard lock(mutex_);
    return syntheses_;
  }
  std::vector<std::string> voiceLanguages() const {
    std::lock_guard lock(mutex_);
    return voiceLanguages_;
  }

  static std::string voicesJson() {
    return R"({"voices": [
      {"languageCodes": ["en-GB"], "name": "en-GB-Standard-A", "ssmlGender": "FEMALE",
       "naturalSampleRateHertz": 24000},
      {"languageCodes": ["en-GB"], "name": "en-GB-Wavenet-A", "ssmlGender": "FEMALE",
       "naturalSampleRateHertz": 24000},
      {"languageCodes": ["en-GB"], "name": "en-GB-Wavenet-B", "ssmlGender": "MALE",
       "naturalSampleRateHertz": 22050},
      {"languageCodes": ["en-US"], "name": "en-US-Wavenet-G", "ssmlGender": "FEMALE",
       "naturalSampleRateHertz": 24000}]})";
  }

  std::atomic<bool> failSynthesis{false};
  LocalHttpServer http;

 private:
  // Sets status 403 itself when the key differs, so a handler just returns on false.
  bool authorised(const httplib::Request& request, httplib::Response& response) {
    if (request.get_header_value("X-Goog-Api-Key") == key_) return true;
    response.status = 403;
    return false;
  }
  static std::string wavBase64() {
    TempFolder folder;
    Log log;
    // 12000 samples at 24000 per second give the half second. The clip goes through a file because
    // saveWav() writes to a path, and the header has to be part of the encoded bytes.
    saveWav(folder / "s.wav", AudioClip::silent("s", 1, 24000, 12000), log);
    std::ifstream in(folder / "s.wav", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string raw = bytes.str();
    return encodeBase64({reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()});
  }

  std::string key_;
  mutable std::mutex mutex_;
  std::vector<nlohmann::json> syntheses_;
  std::vector<std::string> voiceLanguages_;
};

}  // namespace quillby
