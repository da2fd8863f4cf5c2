// A challenge board of a busy day: 10,000 players parsed, ranked and their visible rows made on
// the results screen (the work of the frame that follows the read), and the best times of a table
// that 10,000 players have posted.
#include <benchmark/benchmark.h>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/localization/Collation.hpp"
#include "results/BestTimesBoard.hpp"
#include "results/ChallengeBoard.hpp"
#include "results/results.hpp"
#include "support/ScreenFixture.hpp"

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

}  // namespace
}  // namespace quillby
