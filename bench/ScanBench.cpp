// From a photo to the text recognition request sent, for a 1280 x 720 camera frame: the photo
// encoded as PNG and written whole (on the capture worker), then the scan's part: the scan photo
// read, put in Base64 and the JSON request, and handed to the HTTP client (here one that answers
// at once, so that the figure is the app's own work). The frame is a printed page: white paper
// with rows of dark words and a little camera noise.
#include <benchmark/benchmark.h>

#include "platform/desktop/SdlPictureCodec.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/WholeFile.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/vision/TextRecognition.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

Picture printedPage() {
  Picture page(1280, 720, {});
  page.rgba.resize(page.byteCount());
  std::uint32_t noise = 12345;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const bool ink = (y / 18) % 3 == 1 && x > 200 && x < 700 && ((x / 9) % 5) != 0;
      const auto shade = static_cast<std::uint8_t>((ink ? 40 : 235) + (noise >> 29));
      std::uint8_t* pixel = &page.rgba[(static_cast<std::size_t>(y) * page.width + x) * 4];
      pixel[0] = pixel[1] = shade;
      pixel[2] = static_cast<std::uint8_t>(shade - 8);
      pixel[3] = 255;
    }
  return page;
}

// Answers every request at once, as if it were sent.
class SentHttpClient final : public HttpClient {
 public:
  std::shared_ptr<HttpCall> send(HttpRequest request) override {
    auto call = std::make_shared<HttpCall>();
    call->finish({200, std::to_string(request.body.size()), {}});
    return call;
  }
};

void scanPhotoToRecognitionRequestSent(benchmark::State& state) {
  TempFolder folder;
  SdlPictureCodec codec;
  if (!codec.savePng(printedPage(), folder / "Mayaphoto.png")) state.SkipWithError("no photo");
  SentHttpClient http;
  Log log;
  TextRecognition client(http, log, codec, "http://127.0.0.1:9", "key");
  for (auto _ : state) {
    const auto content = TextRecognition::photoContent(codec, folder / "Mayaphoto.png");
    if (!content) state.SkipWithError("the photo could not be read");
    auto call = http.send(client.request(TextRecognition::requestBody(*content, "english")));
    benchmark::DoNotOptimize(call);
  }
}

void photoWrittenAsPng(benchmark::State& state) {
  TempFolder folder;
  SdlPictureCodec codec;
  const Picture frame = printedPage();
  for (auto _ : state) {
    const bool written = writeWholeFile(folder / "Mayaphoto.png", [&](const auto& temporary) {
      return codec.savePng(frame, temporary);
    });
    if (!written) state.SkipWithError("the photo could not be written");
  }
}

BENCHMARK(photoWrittenAsPng)->Unit(benchmark::kMillisecond);
BENCHMARK(scanPhotoToRecognitionRequestSent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillby
