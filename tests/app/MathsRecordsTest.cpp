/*
 * Runs the built program headless on a scripted maths session, then opens the database it left in
 * the data folder and reads the records back. Each test has its own temporary folder, so a count
 * of one entry can come only from that run, and the store is opened after the program has ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/database/DatabaseTestSupport.hpp"
#include "platform/database/EmbeddedDatabase.hpp"
#include "platform/engine/Log.hpp"
#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// Runs a scripted maths run of tests/e2e with its flags on a fresh data folder.
void runMathsScript(const TempFolder& data, const std::string& script,
                    std::vector<std::string> flags) {
  const auto file = std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/e2e" / script;
  std::vector<std::string> command{QUILLBY_BINARY, "--headless", "--script",
                                   file.string(),  "--data-dir", data.path().string()};
  command.insert(command.end(), flags.begin(), flags.end());
  ASSERT_EQ(runProgram(command), 0);
}

TEST(MathsRecords, AFirstBestTimeIsOnTheTablesBoard) {
  TempFolder data;
  runMathsScript(data, "maths-all-right.script", {"--locale", "en_GB", "--seed", "5"});
  Log log;
  EmbeddedDatabase store(data / EmbeddedDatabase::kFileName, log);
  const json board = readNow(store, DatabasePath("MathBestTimes") / "basic" / 7).value;
  ASSERT_EQ(board.size(), 1u) << board.dump();
  const std::string entry = board["Maya GB"];
  EXPECT_TRUE(entry.ends_with(" Maya GB")) << entry;
  // std::stoi reads the leading digits and stops at the space before the name, so "42 Maya GB"
  // would give 42.
  EXPECT_GT(std::stoi(entry), 0);
}

TEST(MathsRecords, TheAdditionChallengeIsPostedOnce) {
  TempFolder data;
  runMathsScript(data, "maths-challenge.script",
                 {"--locale", "en_US", "--seed", "4", "--now", "2026-05-04T08:00:00Z"});
  Log log;
  EmbeddedDatabase store(data / EmbeddedDatabase::kFileName, log);
  // 124 is the day of the year of the --now date, 4 May: 31 + 28 + 31 + 30 + 4.
  const json day = readNow(store, DatabasePath("DailyAdditionChallenge") / 1 / 124).value;
  ASSERT_EQ(day.size(), 1u) << day.dump();
  EXPECT_EQ(day["Maya US"]["correct"], 12);
  EXPECT_TRUE(readNow(store, DatabasePath("MathBestTimes")).value.is_null());
}

}  // namespace
}  // namespace quillby
