#include <gtest/gtest.h>

#include <filesystem>

#include "platform/database/DatabaseTestSupport.hpp"
#include "platform/database/EmbeddedDatabase.hpp"
#include "platform/engine/Log.hpp"
#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// The real program plays the scripted spelling challenge (4 May 2026, day 124, week 19 on a US
// device, level 2); its post is in the data folder's embedded store for the next process.
TEST(ChallengeBoards, TheScriptedChallengeIsInTheEmbeddedStore) {
  TempFolder data;
  const auto script = std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/e2e/challenge.script";
  ASSERT_EQ(runProgram({QUILLBY_BINARY, "--headless", "--script", script.string(), "--data-dir",
                        data.path().string(), "--locale", "en_US", "--seed", "5", "--now",
                        "2026-05-04T08:00:00Z"}),
            0);
  Log log;
  EmbeddedDatabase store(data / EmbeddedDatabase::kFileName, log);
  const json day = readNow(store, DatabasePath("DailySpellingChallenge") / 2 / 124).value;
  ASSERT_EQ(day.size(), 1u) << day.dump();
  const json& player = day["Maya US"];
  EXPECT_EQ(player["correct"], 0);
  const int seconds = player["time"];
  EXPECT_GE(seconds, 3);
  char record[32];
  std::snprintf(record, sizeof record, "000%03dMaya US", seconds);
  EXPECT_EQ(readNow(store, DatabasePath("BestSpellingChallenge") / 19 / 2).value, json(record));
}

}  // namespace
}  // namespace quillby
