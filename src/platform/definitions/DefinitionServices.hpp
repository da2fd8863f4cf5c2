#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpClient.hpp"

namespace quillby {

class Log;
class Settings;

// The web sources of a word's definition: an English and a French dictionary service and a
// text-completion service, each a REST client whose address and key are settings. A source
// without its address or key is not configured and sends nothing. Keys travel only in request
// headers and are never logged. Requests run on the HTTP workers; the caller polls the call.
//
// Settings:
//   "englishDictionaryHost", "englishDictionaryKey": GET /language/v1/entries/en/<word>
//   "frenchDictionaryHost", "frenchDictionaryKey":   GET /mot/<word>/definitions
//     (a host without a scheme is reached over https; the header "x-rapidapi-host" names it)
//   "completionHost", "completionKey", "completionModel": POST /v1/completions
class DefinitionServices final {
 public:
  static constexpr std::chrono::milliseconds kTimeout{8000};
  static constexpr std::string_view kDefaultModel = "gpt-3.5-turbo-instruct";
  // A definition is a sentence or two: larger answers are not read.
  static constexpr std::size_t kMostAnswerBytes = 256u << 10;

  DefinitionServices(HttpClient& http, Log& log, const Settings& settings);

  bool englishConfigured() const { return english_.configured(); }
  bool frenchConfigured() const { return french_.configured(); }
  bool completionConfigured() const { return completion_.configured(); }

  // The word goes in lower case (full Unicode case mapping) as one escaped path segment.
  // nullptr when the source is not configured.
  std::shared_ptr<HttpCall> requestEnglish(std::string_view word) const;
  std::shared_ptr<HttpCall> requestFrench(std::string_view word) const;
  // Four choices at temperature 1, at most 400 tokens, no streaming.
  std::shared_ptr<HttpCall> requestCompletion(std::string_view prompt) const;

  // The definition at entries[0].lexemes[0].senses[0].definition; nullopt when the answer failed
  // or any step of that path is missing.
  std::optional<std::string> englishDefinitionOf(const HttpResponse& response) const;
  // The text at [0].definition: "" for an empty or null definition, nullopt when the answer
  // failed or has no such member.
  std::optional<std::string> frenchDefinitionOf(const HttpResponse& response) const;
  // The text of the first choice; nullopt for a failed answer or one without choices.
  std::optional<std::string> completionOf(const HttpResponse& response) const;

 private:
  struct Source {
    std::string address;  // scheme, host and port, no trailing slash
    std::string key;
    bool configured() const { return !address.empty() && !key.empty(); }
  };
  static Source sourceOf(const Settings& settings, std::string_view host, std::string_view key);
  std::shared_ptr<HttpCall> dictionaryRequest(const Source& source, std::string path) const;
  bool answered(const HttpResponse& response, std::string_view source) const;

  HttpClient& http_;
  Log& log_;
  Source english_;
  Source french_;
  Source completion_;
  std::string model_;
};

// The host name (and port) of an address: "https://a.example:8443/x" gives "a.example:8443".
std::string hostOfAddress(std::string_view address);

}  // namespace quillby
