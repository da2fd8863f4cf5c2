// The processor time of the app's frames in software, on SDL's dummy video driver (the window's
// pixels are plain memory, so no display server takes a share): a step of a still screen, which
// builds the frame's draw list and finds nothing to draw, and a frame of the avatar store while
// its figure's idle animation runs, which draws the part of the window that moved.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "core/avatarStoreFixture.hpp"
#include "support/ScreenWindow.hpp"

namespace quillby {
namespace {

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void stepOfTheProfileScreenLeftStill(benchmark::State& state) {
  ScreenFixture screen;
  screen.prefs().setString("name1", "Maya");
  screen.arrayPrefs().setBool("firstOpen", false);
  screen.load("login");
  ScreenWindow window(screen);
  for (int i = 0; i < 60; ++i) window.frame();
  const auto drawnBefore = window.front.framesDrawn();
  for (auto _ : state) window.frame();
  state.counters["frames_drawn"] = static_cast<double>(window.front.framesDrawn() - drawnBefore);
}

void drawnFrameOfTheAvatarStore(benchmark::State& state) {
  AvatarStoreRun store;
  store.open(3);
  ScreenWindow window(*store.screen);
  for (int i = 0; i < 60; ++i) window.frame();
  double cpu = 0;
  long drawn = 0, steps = 0;
  for (auto _ : state) {
    // Steps until the animation moves the figure: the figure is the drawn frame's cost.
    bool moved = false;
    while (!moved) {
      const double before = processSeconds();
      moved = window.frame();
      ++steps;
      if (moved) {
        cpu += processSeconds() - before;
        state.SetIterationTime(processSeconds() - before);
      }
    }
    ++drawn;
  }
  state.counters["cpu_ms_per_drawn_frame"] = cpu * 1000 / static_cast<double>(drawn);
  state.counters["drawn_frames_per_second"] = 60.0 * static_cast<double>(drawn) / steps;
}

BENCHMARK(stepOfTheProfileScreenLeftStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawnFrameOfTheAvatarStore)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillby
