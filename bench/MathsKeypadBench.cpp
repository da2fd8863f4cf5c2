// The maths keypad: a typed digit and the OK key, judged and shown on the next frame. The figure
// is the engine's step that takes the press and judges it; the check after it confirms the
// judgement is on screen in that same frame.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

void keypadToJudgedAnswer(benchmark::State& state) {
  ScreenFixture screen;
  login::selectedChild = "Maya";
  login::localeVal = "en_US";
  choice::testSelected = "tables";
  choice::tablesTypeSelected = "basic";
  tablesTestSelection::tableNumber = 3;
  const auto begin = [&] {
    screen.load("TablesTester");
    screen.tap("testMeButton");
    screen.tap("startButton");
  };
  begin();
  for (auto _ : state) {
    state.PauseTiming();
    auto* tester =
        static_cast<tablesTester*>(screen.engine().scene()->behaviourOfType("tablesTester"));
    if (tester->questionCounter >= 12) {
      begin();
      tester = static_cast<tablesTester*>(screen.engine().scene()->behaviourOfType("tablesTester"));
    }
    screen.press(Key::Backspace);
    state.ResumeTiming();
    screen.tap("submitKey");
    state.PauseTiming();
    if (!screen.shown("resultImage")) throw std::runtime_error("the answer was not judged");
    screen.seconds(1.1);
    state.ResumeTiming();
  }
}

BENCHMARK(keypadToJudgedAnswer)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillby
