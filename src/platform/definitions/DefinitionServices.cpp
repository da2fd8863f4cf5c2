/*
 * Builds requests to two dictionary services and a completion service, and digs the definition out
 * of their answers. The constructor copies the settings into a Source for each service, so later
 * changes to them have no effect here. A request method returns a call, or nullptr without a full
 * Source; once that call is done, its response goes to the matching reader, such as
 * englishDefinitionOf. The readers check the status through answered and parse without exceptions,
 * so a malformed body ends as nullopt.
 */
#include "platform/definitions/DefinitionServices.hpp"

#include <nlohmann/json.hpp>

#include "platform/device/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/text/CaseMapping.hpp"
#include "platform/text/UriEscape.hpp"

namespace quillby {
namespace {

using nlohmann::json;

constexpr int kCompletionChoices = 4;
constexpr int kCompletionTemperature = 1;
constexpr int kCompletionMaxTokens = 400;

std::string withScheme(std::string address) {
  while (!address.empty() && address.back() == '/') address.pop_back();
  if (!address.empty() && address.find("://") == std::string::npos) address = "https://" + address;
  return address;
}

// The first element of an array member, or nullptr.
const json* firstOf(const json& object, const char* member) {
  // This test also turns away a discarded parse result, which is not an object. The pointer
  // returned refers into `object`, so it is valid only while that lives.
  if (!object.is_object()) return nullptr;
  const auto found = object.find(member);
  if (found == object.end() || !found->is_array() || found->empty()) return nullptr;
  return &(*found)[0];
}

}  // namespace

std::string hostOfAddress(std::string_view address) {
  if (const auto scheme = address.find("://"); scheme != std::string_view::npos)
    address.remove_prefix(scheme + 3);
  // Without a slash, find gives npos and substr takes all the rest.
  return std::string(address.substr(0, address.find('/')));
}

DefinitionServices::DefinitionServices(HttpClient& http, Log& log, const Settings& settings)
    : http_(http),
      log_(log),
      english_(sourceOf(settings, "englishDictionaryHost", "englishDictionaryKey")),
      french_(sourceOf(settings, "frenchDictionaryHost", "frenchDictionaryKey")),
      completion_(sourceOf(settings, "completionHost", "completionKey")),
      model_(settings.get("completionModel")) {
  if (model_.empty()) model_ = kDefaultModel;
}

DefinitionServices::Source DefinitionServices::sourceOf(const Settings& settings,
                                                        std::string_view host,
                                                        std::string_view key) {
  return {withScheme(settings.get(host)), settings.get(key)};
}

std::shared_ptr<HttpCall> DefinitionServices::dictionaryRequest(const Source& source,
                                                                std::string path) const {
  if (!source.configured()) return nullptr;
  HttpRequest request;
  request.url = source.address + path;
  request.headers = {{"x-rapidapi-key", source.key},
                     {"x-rapidapi-host", hostOfAddress(source.address)},
                     {"Accept", "application/json"}};
  request.timeout = kTimeout;
  request.maxBodyBytes = kMostAnswerBytes;
  return http_.send(std::move(request));
}

std::shared_ptr<HttpCall> DefinitionServices::requestEnglish(std::string_view word) const {
  return dictionaryRequest(english_,
                           "/language/v1/entries/en/" + escapeUriComponent(toLowerText(word)));
}

std::shared_ptr<HttpCall> DefinitionServices::requestFrench(std::string_view word) const {
  return dictionaryRequest(french_,
                           "/mot/" + escapeUriComponent(toLowerText(word)) + "/definitions");
}

std::shared_ptr<HttpCall> DefinitionServices::requestCompletion(std::string_view prompt) const {
  if (!completion_.configured()) return nullptr;
  HttpRequest request;
  request.method = "POST";
  request.url = completion_.address + "/v1/completions";
  request.headers = {{"Authorization", "Bearer " + completion_.key},
                     {"Content-Type", "application/json"},
                     {"Accept", "application/json"}};
  // The list of name and value pairs becomes a JSON object, and dump escapes quotes and line
  // breaks in the prompt.
  request.body = json{
      {"prompt", std::string(prompt)},
      {"model", model_},
      {"n", kCompletionChoices},
      {"temperature", kCompletionTemperature},
      {"max_tokens", kCompletionMaxTokens},
      {"stream",
       false}}.dump();
  request.timeout = kTimeout;
  request.maxBodyBytes = kMostAnswerBytes;
  return http_.send(std::move(request));
}

// Lets the readers stop early on a failed answer. The log line holds the source and the status but
// not the body: a 404 gives "The French dictionary gave no definition: status 404".
bool DefinitionServices::answered(const HttpResponse& response, std::string_view source) const {
  if (response.ok()) return true;
  log_.info(std::string(source) + " gave no definition: " +
            (response.status == 0 ? "no answer" : "status " + std::to_string(response.status)));
  return false;
}

std::optional<std::string> DefinitionServices::englishDefinitionOf(
    const HttpResponse& response) const {
  if (!answered(response, "The English dictionary")) return std::nullopt;
  const json answer = json::parse(response.body, nullptr, false);
  // Each step runs only if the one before found something, so a missing level leaves sense null
  // and falls through to the log line.
  const json* entry = firstOf(answer, "entries");
  const json* lexeme = entry ? firstOf(*entry, "lexemes") : nullptr;
  const json* sense = lexeme ? firstOf(*lexeme, "senses") : nullptr;
  if (sense && sense->is_object())
    if (const auto found = sense->find("definition"); found != sense->end() && found->is_string() &&
                                                      !found->get_ref<const std::string&>().empty())
      return found->get<std::string>();
  log_.info("The English dictionary: not found");
  return std::nullopt;
}

std::optional<std::string> DefinitionServices::frenchDefinitionOf(
    const HttpResponse& response) const {
  if (!answered(response, "The French dictionary")) return std::nullopt;
  const json answer = json::parse(response.body, nullptr, false);
  // The const operator[] has no bounds check, so the test for an empty array must come before [0].
  if (!answer.is_array() || answer.empty() || !answer[0].is_object()) return std::nullopt;
  const auto found = answer[0].find("definition");
  if (found == answer[0].end()) return std::nullopt;
  if (found->is_null()) return std::string();
  if (!found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Reads choices[0] alone out of the kCompletionChoices asked for; an empty text is returned as it
// is, not as nullopt.
std::optional<std::string> DefinitionServices::completionOf(const HttpResponse& response) const {
  if (!answered(response, "The completion service")) return std::nullopt;
  const json answer = json::parse(response.body, nullptr, false);
  const json* choice = firstOf(answer, "choices");
  if (!choice || !choice->is_object()) return std::nullopt;
  const auto text = choice->find("text");
  if (text == choice->end() || !text->is_string()) return std::nullopt;
  return text->get<std::string>();
}

}  // namespace quillby
