// A scroll view of 1,000 rows (the screen kit's page from the tests' scenes): making the rows
// from their template, and one frame with the list scrolled a little: the engine's step (which
// lays the rows out) and the drawing into the headless window's software renderer.
#include <benchmark/benchmark.h>

#include "platform/desktop/SdlFrontEnd.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Text.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

constexpr std::size_t kRows = 1000;

ScrollView& listOf(ScreenFixture& screen) {
  return *screen.object("listView").get<ScrollView>();
}

void numberRow(GameObject& row, std::size_t index) {
  row.findChild("label")->get<Text>()->setText(std::to_string(index + 1));
}

void buildThousandRows(benchmark::State& state) {
  ScreenFixture screen;
  screen.load("kitDemo");
  ScrollView& list = listOf(screen);
  for (auto _ : state) {
    state.PauseTiming();
    list.setRowCount(0);
    screen.frames(1);  // the old rows are removed at the end of the frame
    state.ResumeTiming();
    list.setRowCount(kRows, numberRow);
  }
}

void frameWithThousandRows(benchmark::State& state) {
  ScreenFixture screen;
  SdlFrontEnd window(screen.log(), std::filesystem::path(QUILLBY_SOURCE_DIR) / "assets");
  if (!window.open(WindowMode::Headless, 1280, 800)) {
    state.SkipWithError("no headless window");
    return;
  }
  screen.load("kitDemo");
  ScrollView& list = listOf(screen);
  // Every text and shape once, so that the frames measured find them cached as the app's would.
  for (int i = 0; i < 30; ++i) {
    list.scrollBy(7);
    screen.frames(1);
    window.draw(*screen.engine().scene(), nullptr, screen.engine().frameCount());
  }
  float step = 3;
  for (auto _ : state) {
    if (list.offset() >= 300 || list.offset() <= 0) step = -step;
    list.scrollBy(step);
    screen.frames(1);
    window.draw(*screen.engine().scene(), nullptr, screen.engine().frameCount());
  }
}

BENCHMARK(buildThousandRows)->Unit(benchmark::kMillisecond);
BENCHMARK(frameWithThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillby
