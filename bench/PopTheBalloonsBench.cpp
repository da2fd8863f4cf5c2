// One frame of pop the balloons as a child plays it, on the spelling test screen and on the maths
// screen: the shared spawner, the rising balloons on the physics world, the target's sensor and the
// judging of the balloon that reaches it, with the screen's other per-frame work. The game runs on
// as it would with nobody popping: each word's (question's) first balloon up decides it, the next
// follows, a finished run starts again. The counter "balloons" is the mean number in the sky,
// "most" the largest the spawner made at once.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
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

// The counters of a run: the mean number of balloons in the sky and the most at once.
class SkyCount {
 public:
  void add(const BalloonSpawner& balloons) {
    const std::size_t inSky = balloons.inSky().size();
    total_ += static_cast<double>(inSky);
    most_ = std::max(most_, inSky);
  }
  void report(benchmark::State& state) const {
    state.counters["balloons"] = total_ / static_cast<double>(state.iterations());
    state.counters["most"] = static_cast<double>(most_);
  }

 private:
  double total_ = 0;
  std::size_t most_ = 0;
};

void popTheBalloonsFrame(benchmark::State& state) {
  ScreenFixture screen;
  login::selectedChild = "Maya";
  login::localeVal = "en_US";
  login::languageSet = "English";
  login::playingAGame = true;
  choice::testSelected = "provided";
  testOrPractice::gameNumber = gameSelected::kPopTheBalloons;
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
  SkyCount sky;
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
    sky.add(test->balloons);
  }
  sky.report(state);
}

BENCHMARK(popTheBalloonsFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// The maths balloons on the times table of 7; its spawner runs on through the pause after each
// answer.
void mathsBalloonsFrame(benchmark::State& state) {
  ScreenFixture screen;
  login::selectedChild = "Maya";
  login::localeVal = "en_US";
  choice::testSelected = "tables";
  choice::tablesTypeSelected = "basic";
  tablesTester* tester = nullptr;
  const auto begin = [&] {
    tablesTestSelection::tableNumber = 7;
    screen.load("tablesTester");
    tester = static_cast<tablesTester*>(screen.engine().scene()->behaviourOfType("tablesTester"));
    screen.tap("playAGameButton");
    screen.tap("poptheballoonsButton");
    screen.tap("startGameButton");
  };
  begin();
  SkyCount sky;
  for (auto _ : state) {
    if (!tester->gameStarted) {
      state.PauseTiming();
      begin();
      state.ResumeTiming();
    }
    screen.frames(1);
    sky.add(tester->balloons);
  }
  sky.report(state);
}

BENCHMARK(mathsBalloonsFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillby
