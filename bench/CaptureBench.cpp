// A screen capture of a 1280 x 800 frame: the worker's part, encoding the frame as PNG and writing
// it whole (temporary file, then rename). The frame is cream with white cards and coloured bands,
// as the screens look, so that it compresses as a real one does.
#include <benchmark/benchmark.h>

#include "platform/desktop/SdlPictureCodec.hpp"
#include "platform/engine/WholeFile.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

Picture screenLikeFrame() {
  Picture frame(1280, 800, {});
  frame.rgba.resize(frame.byteCount());
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      std::uint8_t* pixel = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
      const bool card = x > 60 && x < 1220 && y > 50 && y < 750;
      const bool band = card && y > 300 && y < 450 && (x / 160) % 2 == 0;
      pixel[0] = band ? static_cast<std::uint8_t>(x) : card ? 255 : 250;
      pixel[1] = band ? static_cast<std::uint8_t>(y) : card ? 255 : 246;
      pixel[2] = band ? 120 : card ? 255 : 238;
      pixel[3] = 255;
    }
  return frame;
}

void captureOfAFrameToPng(benchmark::State& state) {
  TempFolder folder;
  SdlPictureCodec codec;
  const Picture frame = screenLikeFrame();
  for (auto _ : state) {
    const bool written = writeWholeFile(folder / "capture.png", [&](const auto& temporary) {
      return codec.savePng(frame, temporary);
    });
    if (!written) state.SkipWithError("the capture could not be written");
  }
}

BENCHMARK(captureOfAFrameToPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillby
