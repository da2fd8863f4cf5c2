// One frame of pop the balloons as a child plays it: the spawner, the rising balloons on the
// physics world, the target's sensor and the judging of the balloon that reaches it, with the
// screen's other per-frame work. The game runs on as it would with nobody popping: each word's
// first balloon up decides it, the next word follows, a finished run starts again. The counter
// "balloons" is the mean number in the sky, "most" the largest the spawner made at once.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/spellingLists.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

ParsedLevel levelWords() {
  ParsedLevel level;
  for (const char* word : {"garden", "rabbit", "yellow", "window", "basket", "kitten", "pocket",
                           "ladder", "button", "summer", "winter", "bottle"})
    level.push_back({word, std::string("The ") + word + " is here."});
  return level;
}

void popTheBalloonsFrame(benchmark::State& state) {
  ScreenFixture screen;
  login::selectedChild = "Maya";
  login::localeVal = "en_US";
  login::languageSet = "English";
  login::playingAGame = true;
  choice::testSelected = "provided";
  gameSelected::gameNumber = gameSelected::kPopTheBalloons;
  spellingLists::grade = "grade3";
  spellingLists::currentProvidedSpellingList = levelWords();
  spellingLists::currentCorrectProvidedWordsString = "correctProvidedWordsGrade3";
  spellingTest* test = nullptr;
  const auto begin = [&] {
    screen.load("spellingTest");
    test = static_cast<spellingTest*>(screen.engine().scene()->behaviourOfType("spellingTest"));
    test->startGameClicked();
  };
  begin();
  double balloons = 0;
  std::size_t most = 0;
  for (auto _ : state) {
    if (!test->gameStarted || screen.engine().scene()->find("nextword")->activeSelf()) {
      state.PauseTiming();
      if (test->gameStarted)
        test->NextWordClicked();
      else
        begin();
      state.ResumeTiming();
    }
    screen.frames(1);
    balloons += static_cast<double>(test->balloonClones.size());
    most = std::max(most, test->balloonClones.size());
  }
  state.counters["balloons"] = balloons / static_cast<double>(state.iterations());
  state.counters["most"] = static_cast<double>(most);
}

BENCHMARK(popTheBalloonsFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillby
