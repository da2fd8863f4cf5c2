/*
 * Runs the text recognition client against an HTTP server inside the test process and checks both
 * directions: the request it posts and the result it makes of an answer. The fixture saves a
 * generated picture, and the server's handler copies the request into the fixture's fields and
 * replies with the status and answer set beforehand. The recognise helper builds a new client for
 * each call and blocks until that call is done. The tests read the copied fields only after this
 * wait, since the handler fills them on a server thread.
 */
#include "platform/vision/TextRecognition.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/desktop/SdlPictureCodec.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/net/LocalHttpServer.hpp"
#include "platform/text/Base64.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Polls every 5 ms until the call is done or ten seconds have passed. A timeout is recorded as a
// failure, but the result is still returned, so the caller's own checks run too.
RecognisedTexts waitFor(const std::shared_ptr<RecognitionCall>& call) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!call->done() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(call->done()) << "no answer within ten seconds";
  return call->result();
}

Picture stripes(int width, int height) {
  Picture picture(width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4));
  // Every fourth byte is alpha and stays 255, so the picture is opaque. The other three hold the
  // pixel's number times 11, cut to a byte: pixel 1 is grey 11, and pixel 24 gives 264, which
  // wraps to 8.
  for (std::size_t i = 0; i < picture.rgba.size(); ++i)
    picture.rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : (i / 4) * 11);
  return picture;
}

class TextRecognitionClient : public ::testing::Test {
 protected:
  void SetUp() override {
    // Capture starts before any request, so the search for the key in the log covers the whole
    // exchange.
    log.startCapture();
    server.server.Post("/v1/images:annotate",
                       [this](const httplib::Request& request, httplib::Response& response) {
                         ++requests;
                         body = request.body;
                         key = request.get_header_value("X-Goog-Api-Key");
                         target = request.target;
                         response.status = status;
                         response.set_content(answer, "application/json");
                       });
    server.start();
    ASSERT_TRUE(codec.savePng(photo, folder / "Mayaphoto.png"));
  }

  // The client is a local, destroyed once waitFor has returned, so the wait has to happen inside
  // this function.
  RecognisedTexts recognise(std::filesystem::path file, std::string hint = "english") {
    TextRecognition client(http, log, codec, server.url(), "secret-key");
    return waitFor(client.recognise(std::move(file), std::move(hint)));
  }

  // Members are built in this order and destroyed in reverse. The HTTP client is given the log, so
  // the log has to come first.
  Log log;
  LocalHttpServer server;
  CurlHttpClient http{log};
  SdlPictureCodec codec;
  TempFolder folder;
  const Picture photo = stripes(24, 10);
  std::atomic<int> requests{0};
  std::string body, key, target;
  int status = 200;
  // The first annotation carries the entire text and the second a single word; the result is
  // expected to hold the first alone. In the raw string \n is a JSON escape, which becomes a line
  // break when the answer is parsed.
  std::string answer = R"({"responses":[{"textAnnotations":[{"description":"cat, dog\nbird"},
                          {"description":"cat"}]}]})";
};

TEST_F(TextRecognitionClient, SendsThePhotoAsPngWithEveryFeatureAndTheHint) {
  const RecognisedTexts result = recognise(folder / "Mayaphoto.png", "german");
  ASSERT_TRUE(result.ok) << result.error;
  ASSERT_EQ(result.texts.size(), 1u);
  EXPECT_EQ(result.texts[0], "cat, dog\nbird");

  EXPECT_EQ(key, "secret-key");
  EXPECT_EQ(target, "/v1/images:annotate");  // the key is in no address
  const json sent = json::parse(body);
  ASSERT_EQ(sent["requests"].size(), 1u);
  const json& picture = sent["requests"][0];
  EXPECT_EQ(picture["image"]["source"]["imageUri"], "");
  std::vector<std::string> types;
  for (const json& feature : picture["features"]) {
    types.push_back(feature["type"]);
    EXPECT_EQ(feature["maxResults"], 10);
  }
  EXPECT_EQ(types, (std::vector<std::string>{
                       "TYPE_UNSPECIFIED", "FACE_DETECTION", "LANDMARK_DETECTION", "LOGO_DETECTION",
                       "LABEL_DETECTION", "TEXT_DETECTION", "DOCUMENT_TEXT_DETECTION",
                       "SAFE_SEARCH_DETECTION", "IMAGE_PROPERTIES", "CROP_HINTS", "WEB_DETECTION",
                       "PRODUCT_SEARCH", "OBJECT_LOCALIZATION"}));
  const json& context = picture["imageContext"];
  EXPECT_EQ(context["languageHints"], json::array({"german"}));
  EXPECT_EQ(context["cropHintsParams"]["aspectRatios"], json::array({1, 2}));
  const json origin = {{"latitude", 0}, {"longitude", 0}};
  EXPECT_EQ(context["latLongRect"]["minLatLng"], origin);
  EXPECT_EQ(context["latLongRect"]["maxLatLng"], origin);

  // The content is a PNG of the photo's own pixels.
  const auto png = decodeBase64(picture["image"]["content"].get<std::string>());
  ASSERT_TRUE(png.has_value());
  ASSERT_GT(png->size(), 8u);
  // A PNG starts with the byte 0x89 followed by the letters PNG, so the comparison begins at the
  // second byte. The size check before it keeps the range inside the data.
  EXPECT_EQ(std::string(png->begin() + 1, png->begin() + 4), "PNG");
  const std::string copy = (folder / "copy.png").string();
  std::FILE* out = std::fopen(copy.c_str(), "wb");
  std::fwrite(png->data(), 1, png->size(), out);
  std::fclose(out);
  const auto back = codec.load(copy);
  ASSERT_TRUE(back.has_value());
  // PNG is lossless, so the pixels have to come back byte for byte.
  EXPECT_EQ(back->rgba, photo.rgba);
  for (const LogLevel level : {LogLevel::Info, LogLevel::Error})
    EXPECT_FALSE(log.capturedContains(level, "secret-key"));
}

TEST_F(TextRecognitionClient, ReadsEachAnswerAsTheServiceGivesIt) {
  // A response without usable text still holds its place as an empty optional, so texts line up
  // with the responses by index. Rows that succeed leave out failure, which then defaults to none.
  const struct {
    int status;
    const char* answer;
    bool ok;
    std::vector<std::optional<std::string>> texts;
    const char* error;
    std::optional<RequestFailure> failure = std::nullopt;
  } cases[] = {
      {200,
       R"({"responses":[{"labelAnnotations":[{"description":"paper"}]}]})",
       true,
       {std::nullopt},
       ""},
      {200,
       R"({"responses":[{"textAnnotations":[]},{"textAnnotations":[{"description":"x y"}]}]})",
       true,
       {std::nullopt, "x y"},
       ""},
      {200, R"({"responses":[{"textAnnotations":[{"description":7}]}]})", true, {std::nullopt}, ""},
      {200, R"({"responses":[]})", true, {}, ""},
      {403,
       R"({"error":{"code":403,"message":"API key not valid"}})",
       false,
       {},
       "status 403",
       RequestFailure::Refused},
      {307, "", false, {}, "status 307", RequestFailure::Refused},
      {200,
       "not json",
       false,
       {},
       "an answer that is not a recognition answer",
       RequestFailure::NotUnderstood},
      {200,
       R"(["responses"])",
       false,
       {},
       "an answer that is not a recognition answer",
       RequestFailure::NotUnderstood},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.answer);
    status = each.status;
    answer = each.answer;
    const RecognisedTexts result = recognise(folder / "Mayaphoto.png");
    EXPECT_EQ(result.ok, each.ok);
    EXPECT_EQ(result.texts, each.texts);
    EXPECT_EQ(result.error, each.error);
    EXPECT_EQ(result.failure, each.failure);
  }
}

TEST_F(TextRecognitionClient, SendsNothingWithoutAPictureAndFailsWithoutAServer) {
  std::ofstream(folder / "broken.png") << "not a picture";
  for (const char* name : {"nobody.png", "broken.png"}) {
    const RecognisedTexts result = recognise(folder / name);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "no picture");
    EXPECT_FALSE(result.failure) << "nothing was asked";
  }
  // The counter has stayed at zero over both files, so neither the missing nor the unreadable
  // picture led to a request.
  EXPECT_EQ(requests, 0);

  // The photo itself is good, so this call fails at the connection and carries NoAnswer, unlike
  // the two above, which have no failure kind.
  server.stop();
  const RecognisedTexts result = recognise(folder / "Mayaphoto.png");
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(result.failure, RequestFailure::NoAnswer);
}

}  // namespace
}  // namespace quillby
