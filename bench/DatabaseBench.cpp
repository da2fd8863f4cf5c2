// The embedded realtime database as the challenge boards use it: one player's post into a day
// node that already holds 1,000 players, and one read of that whole day node.
#include <benchmark/benchmark.h>

#include "ScratchFolder.hpp"
#include "platform/database/EmbeddedDatabase.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {
namespace {

constexpr int kPlayers = 1000;
const DatabasePath kDay = DatabasePath("DailySpellingChallenge") / 2 / 150;

void fillDay(EmbeddedDatabase& database) {
  for (int player = 0; player < kPlayers; ++player)
    database.set(kDay / ("Player" + std::to_string(player) + " AU"),
                 {{"correct", player % 11}, {"time", 40 + player % 400}});
  database.deliverReplies();
}

void setOnePlayerOfABusyDay(benchmark::State& state) {
  ScratchFolder folder;
  Log log;
  EmbeddedDatabase database(folder.path() / EmbeddedDatabase::kFileName, log);
  fillDay(database);
  int seconds = 0;
  for (auto _ : state) {
    database.set(kDay / "Mia AU", {{"correct", 10}, {"time", ++seconds % 500}});
    database.deliverReplies();
  }
}
BENCHMARK(setOnePlayerOfABusyDay)->Unit(benchmark::kMicrosecond);

void readADayOfAThousandPlayers(benchmark::State& state) {
  ScratchFolder folder;
  Log log;
  EmbeddedDatabase database(folder.path() / EmbeddedDatabase::kFileName, log);
  fillDay(database);
  std::size_t players = 0;
  for (auto _ : state) {
    database.read(kDay, [&](const DatabaseReply& reply) { players = reply.value.size(); });
    database.deliverReplies();
  }
  if (players != kPlayers) state.SkipWithError("the day did not hold every player");
}
BENCHMARK(readADayOfAThousandPlayers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillby
