/*
 * Turns a photo into a cloud recognition request and the service's answer into texts. Starting a
 * recognition hands back a call object at once, while a task of its own makes the photo Base64
 * PNG, wraps it in JSON and passes it to the HTTP client. From then on the call object follows the
 * HTTP call. The task and the polling caller share that object's state under its mutex. The answer
 * is interpreted only when the result is asked for.
 */
#include "platform/vision/TextRecognition.hpp"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/device/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/PictureCodec.hpp"
#include "platform/net/ServiceHost.hpp"
#include "platform/text/Base64.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// `ok` keeps its default of false, so whatever is built here reads as failed. `kind` stays empty
// where no request was made, as for an unreadable photo.
RecognisedTexts failure(std::string error, std::optional<RequestFailure> kind = std::nullopt) {
  RecognisedTexts result;
  result.error = std::move(error);
  result.failure = kind;
  return result;
}

// The whole text of one picture's answer: the description of its first text result.
std::optional<std::string> wholeText(const json& response) {
  // The answer comes from outside, so each level's type is checked before going deeper. `{}` or an
  // empty "textAnnotations" gives nullopt; a first entry with the description "red cat" gives "red
  // cat". Later entries, which hold the single words, are passed over.
  if (!response.is_object()) return std::nullopt;
  const auto annotations = response.find("textAnnotations");
  if (annotations == response.end() || !annotations->is_array() || annotations->empty())
    return std::nullopt;
  const json& first = annotations->front();
  const auto description = first.is_object() ? first.find("description") : first.end();
  if (!first.is_object() || description == first.end() || !description->is_string())
    return std::nullopt;
  return description->get<std::string>();
}

// A PNG file's bytes as they are, sparing a decoding and an encoding that would give the same
// picture: the camera's photos are PNG already. Nothing for any other file.
std::optional<std::vector<std::uint8_t>> pngFileBytes(const std::filesystem::path& photo) {
  std::ifstream in(photo, std::ios::binary);
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  std::string start(kSignature.size(), '\0');
  // A file that is missing or shorter than the signature fails the read and counts as not PNG.
  if (!in.read(start.data(), static_cast<std::streamsize>(start.size())) || start != kSignature)
    return std::nullopt;
  // The check has consumed the signature, so reading starts over to keep those bytes in the copy.
  in.seekg(0);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

}  // namespace

// While the photo is still being encoded neither member is set, and the call counts as not done.
// Afterwards the HTTP call decides, unless the task failed before sending.
bool RecognitionCall::done() const {
  std::lock_guard lock(mutex_);
  return failed_.has_value() || (http_ != nullptr && http_->done());
}

// Before the call is done this gives a failed result, "not done", and does not wait. The answer is
// parsed anew on each call, so take the result once and keep it.
RecognisedTexts RecognitionCall::result() const {
  std::lock_guard lock(mutex_);
  if (failed_) return *failed_;
  if (http_ == nullptr || !http_->done()) return failure("not done");
  return TextRecognition::textsOf(http_->response());
}

void RecognitionCall::sent(std::shared_ptr<HttpCall> call) {
  std::lock_guard lock(mutex_);
  http_ = std::move(call);
}

void RecognitionCall::fail(std::string error) {
  std::lock_guard lock(mutex_);
  failed_ = failure(std::move(error));
}

TextRecognition::TextRecognition(HttpClient& http, Log& log, const PictureCodec& pictures,
                                 std::string host, std::string key)
    : http_(http),
      log_(log),
      pictures_(pictures),
      host_(serviceHost(std::move(host), kDefaultHost)),
      key_(std::move(key)) {}

std::unique_ptr<TextRecognition> TextRecognition::fromSettings(HttpClient& http, Log& log,
                                                               const PictureCodec& pictures,
                                                               const Settings& settings) {
  return std::make_unique<TextRecognition>(http, log, pictures, settings.get("visionHost"),
                                           settings.get("visionKey"));
}

// The tasks use this object's HTTP client, log, codec, host and key through `this`, so they must
// finish before the members go.
TextRecognition::~TextRecognition() {
  for (auto& encoding : encoding_) encoding.wait();
}

std::optional<std::string> TextRecognition::photoContent(const PictureCodec& pictures,
                                                         const std::filesystem::path& photo) {
  // A PNG is known by its signature alone and is not decoded here; other files go through the
  // codec.
  if (const auto png = pngFileBytes(photo)) return encodeBase64(*png);
  const auto picture = pictures.load(photo);
  if (!picture) return std::nullopt;
  const auto png = pictures.encodePng(*picture);
  if (!png) return std::nullopt;
  return encodeBase64(*png);
}

std::string TextRecognition::requestBody(std::string_view base64Png,
                                         std::string_view languageHint) {
  json features = json::array();
  // `features` is already an array, so each braced pair list is appended as one object.
  for (const std::string_view type : kFeatures)
    features.push_back({{"type", type}, {"maxResults", 10}});
  const json origin = {{"latitude", 0}, {"longitude", 0}};
  json picture;
  picture["image"] = {{"content", base64Png}, {"source", {{"imageUri", ""}}}};
  picture["features"] = std::move(features);
  picture["imageContext"] = {{"cropHintsParams", {{"aspectRatios", {1, 2}}}},
                             {"languageHints", {languageHint}},
                             {"latLongRect", {{"minLatLng", origin}, {"maxLatLng", origin}}}};
  return json{{"requests", json::array({std::move(picture)})}}.dump();
}

HttpRequest TextRecognition::request(std::string body) const {
  HttpRequest request;
  request.method = "POST";
  request.url = host_ + "/v1/images:annotate";
  request.headers = {{"X-Goog-Api-Key", key_},
                     {"Accept", "application/json"},
                     {"Content-Type", "application/json; charset=utf-8"}};
  request.body = std::move(body);
  request.timeout = kTimeout;
  return request;
}

std::shared_ptr<RecognitionCall> TextRecognition::recognise(std::filesystem::path photo,
                                                            std::string languageHint) {
  // Finished tasks are dropped here so the list does not grow with every photo. Only ready ones
  // may go: destroying the future of a running std::async task would block the caller until it
  // ended. The list has no lock, so calls must not overlap.
  std::erase_if(encoding_, [](const std::future<void>& encoding) {
    return encoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  auto call = std::make_shared<RecognitionCall>();
  // The future has to be kept, as a discarded one would wait for the task right here. The task
  // holds its own reference to the call, which stays valid even if the caller lets go of it.
  encoding_.push_back(std::async(
      std::launch::async, [this, call, photo = std::move(photo), hint = std::move(languageHint)] {
        const auto content = photoContent(pictures_, photo);
        if (!content) {
          log_.error("The scan photo could not be read, so nothing was sent");
          call->fail("no picture");
          return;
        }
        call->sent(http_.send(request(requestBody(*content, hint))));
      }));
  return call;
}

RecognisedTexts TextRecognition::textsOf(const HttpResponse& response) {
  // Status 0 means no HTTP answer arrived, so the client's error text is used; an answer such as
  // 403 becomes "status 403".
  if (response.status == 0)
    return failure(response.error.empty() ? "no answer" : response.error,
                   requestFailureOf(response));
  if (!response.ok())
    return failure("status " + std::to_string(response.status), requestFailureOf(response));
  // With exceptions turned off, malformed JSON gives a discarded value, which is not an object and
  // so fails the check below.
  const json answer = json::parse(response.body, nullptr, false);
  const auto responses = answer.is_object() ? answer.find("responses") : answer.end();
  if (!answer.is_object() || responses == answer.end() || !responses->is_array())
    return failure("an answer that is not a recognition answer", RequestFailure::NotUnderstood);
  RecognisedTexts result;
  result.ok = true;
  // A picture without text still adds an entry, so texts[i] belongs to the i-th response:
  // `{"responses":[{}]}` gives ok with one nullopt, while an empty list gives ok with no texts.
  for (const json& each : *responses) result.texts.push_back(wholeText(each));
  return result;
}

}  // namespace quillby
