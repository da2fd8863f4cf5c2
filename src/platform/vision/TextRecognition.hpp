#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpClient.hpp"

namespace quillby {

class Log;
class PictureCodec;
class Settings;

// What a text recognition answer holds for the list: for each picture asked about, the whole
// text recognised in it, or nullopt when it holds no text.
struct RecognisedTexts {
  bool ok = false;
  std::string error;  // why it failed, for the log; empty when ok
  // The kind of failure of the request; none when ok or when nothing could be sent (no picture).
  std::optional<RequestFailure> failure;
  std::vector<std::optional<std::string>> texts;
};

// One recognition on its way: the photo is read and encoded on a worker thread, then sent through
// the app's HTTP client. The screen polls `done()` over frames.
class RecognitionCall final {
 public:
  bool done() const;
  // The answer once done.
  RecognisedTexts result() const;

  void sent(std::shared_ptr<HttpCall> call);
  void fail(std::string error);

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<HttpCall> http_;
  std::optional<RecognisedTexts> failed_;
};

// The cloud text recognition service over its REST interface: "POST /v1/images:annotate" with one
// picture as Base64 PNG, every feature type the service has and a language hint. The key goes in
// the "X-Goog-Api-Key" request header, never in an address, and is never logged.
//
// Settings: "visionKey" (the key) and "visionHost" (scheme, host and port; by default the
// service's public host).
class TextRecognition final {
 public:
  static constexpr std::string_view kDefaultHost = "https://vision.googleapis.com";
  static constexpr std::chrono::milliseconds kTimeout{20000};
  // The feature types asked for, each with ten results at most.
  static constexpr std::string_view kFeatures[] = {
      "TYPE_UNSPECIFIED",   "FACE_DETECTION", "LANDMARK_DETECTION",      "LOGO_DETECTION",
      "LABEL_DETECTION",    "TEXT_DETECTION", "DOCUMENT_TEXT_DETECTION", "SAFE_SEARCH_DETECTION",
      "IMAGE_PROPERTIES",   "CROP_HINTS",     "WEB_DETECTION",           "PRODUCT_SEARCH",
      "OBJECT_LOCALIZATION"};

  TextRecognition(HttpClient& http, Log& log, const PictureCodec& pictures, std::string host,
                  std::string key);
  // From the settings "visionHost" and "visionKey".
  static std::unique_ptr<TextRecognition> fromSettings(HttpClient& http, Log& log,
                                                       const PictureCodec& pictures,
                                                       const Settings& settings);
  // Waits for photos still being encoded.
  ~TextRecognition();
  TextRecognition(const TextRecognition&) = delete;
  TextRecognition& operator=(const TextRecognition&) = delete;

  // Reads `photo` (a PNG is sent as it is, a JPEG encoded as PNG) and sends it. A photo that cannot
  // be read ends the call without sending, with the error "no picture".
  std::shared_ptr<RecognitionCall> recognise(std::filesystem::path photo, std::string languageHint);

  // The picture file as Base64 PNG; nullopt when it is neither a PNG nor a picture the codec
  // reads.
  static std::optional<std::string> photoContent(const PictureCodec& pictures,
                                                 const std::filesystem::path& photo);
  // The JSON body of a request for one picture.
  static std::string requestBody(std::string_view base64Png, std::string_view languageHint);
  HttpRequest request(std::string body) const;
  // The texts of an answer; not ok for a failed or malformed one.
  static RecognisedTexts textsOf(const HttpResponse& response);

 private:
  HttpClient& http_;
  Log& log_;
  const PictureCodec& pictures_;
  std::string host_;
  std::string key_;
  std::vector<std::future<void>> encoding_;
};

}  // namespace quillby
