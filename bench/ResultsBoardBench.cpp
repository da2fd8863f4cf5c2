// A challenge board of a busy day: 10,000 players parsed, ranked and their visible rows made on
// the results screen (the work of the frame that follows the read), the best times of a table
// that 10,000 players have posted, and a board drawn with a name of 100,000 characters.
#include <benchmark/benchmark.h>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "platform/engine/Text.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/localization/Collation.hpp"
#include "results/BestTimesBoard.hpp"
#include "results/ChallengeBoard.hpp"
#include "results/results.hpp"
#include "support/ScreenFixture.hpp"
#include "support/ScreenWindow.hpp"

namespace quillby {
namespace {

constexpr int kPlayers = 10000;

nlohmann::json busyDay() {
  nlohmann::json day;
  for (int player = 0; player < kPlayers; ++player)
    day["Player" + std::to_string(player) + " AU"] = {{"correct", player % 11},
                                                      {"time", 40 + player % 400}};
  return day;
}

void rankADayOfTenThousandPlayers(benchmark::State& state) {
  const nlohmann::json day = busyDay();
  const TextCollator collator("en_AU");
  for (auto _ : state) benchmark::DoNotOptimize(parseDayBoard(day, collator));
}
BENCHMARK(rankADayOfTenThousandPlayers)->Unit(benchmark::kMillisecond);

// Parsing and ranking the day, then the board's rows on the screen, as the frame after the read.
void showADayOfTenThousandPlayers(benchmark::State& state) {
  ScreenFixture screen("en_AU");
  login::selectedChild = "Mia";
  choice::testSelected = "challenge";
  screen.load("results");
  auto* board = static_cast<results*>(screen.engine().scene()->behaviourOfType("results"));
  const nlohmann::json day = busyDay();
  for (auto _ : state) {
    results::challengeData[0] = parseDayBoard(day, TextCollator("en_AU"));
    board->viewTodaysResults();
    screen.frames(1);
  }
}
BENCHMARK(showADayOfTenThousandPlayers)->Unit(benchmark::kMillisecond);

void sortTenThousandBestTimes(benchmark::State& state) {
  nlohmann::json node;
  for (int player = 0; player < kPlayers; ++player)
    node["Player" + std::to_string(player) + " AU"] =
        std::to_string(20 + player % 300) + " Player" + std::to_string(player) + " AU";
  const TextCollator collator("en_AU");
  for (auto _ : state) benchmark::DoNotOptimize(sortedBestTimes(node, collator));
}
BENCHMARK(sortTenThousandBestTimes)->Unit(benchmark::kMillisecond);

// A table's best times whose best player came from a device that let a name of 100,000
// characters through, drawn in a window: the frame that fits the name anew (measured, then cut to
// its column with an ellipsis), and a frame of the board left still.
class LongNameBoard {
 public:
  LongNameBoard() {
    login::selectedChild = "Mia";
    choice::testSelected = "tables";
    choice::tablesTypeSelected = "advanced";
    tablesTestSelection::tableNumber = 7;
    tablesTestSelection::viewingbestplayers = true;
    nlohmann::json times;
    for (int player = 0; player < 12; ++player)
      times["Player" + std::to_string(player) + " AU"] =
          std::to_string(20 + player) + " " +
          (player == 0 ? std::string(100'000, 'W') : "Player" + std::to_string(player)) + " AU";
    screen.database().set(DatabasePath("MathBestTimes") / "advanced" / 7, times);
    screen.settleDatabase();
    screen.load("results");
    screen.settleDatabase();
    for (int i = 0; i < 3; ++i) window.frame();
  }

  Text& bestName() {
    return *screen.object("bestTimeRows/content/mathsCell1/entry").get<Text>();
  }

  ScreenFixture screen{"en_AU"};
  ScreenWindow window{screen};
};

void frameThatFitsAHundredThousandCharacterName(benchmark::State& state) {
  LongNameBoard board;
  std::string name = board.bestName().text();
  for (auto _ : state) {
    name.back() = name.back() == 'U' ? 'V' : 'U';  // a text not fitted before
    board.bestName().setText(name);
    board.window.frame();
  }
}
BENCHMARK(frameThatFitsAHundredThousandCharacterName)->Unit(benchmark::kMillisecond);

void stillFrameOfABoardWithAHundredThousandCharacterName(benchmark::State& state) {
  LongNameBoard board;
  for (auto _ : state) board.window.frame();
}
BENCHMARK(stillFrameOfABoardWithAHundredThousandCharacterName)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillby
