/*
 * Checks what is particular to the file-backed database: data outlives the object that wrote it,
 * and an unreadable file is set aside instead of blocking the start. Requests are finished with
 * settle or readNow before their results are examined.
 */
#include "platform/database/EmbeddedDatabase.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/database/DatabaseTestSupport.hpp"
#include "platform/engine/Log.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

using nlohmann::json;

const DatabasePath kPlayer = DatabasePath("DailySpellingChallenge") / 3 / 12 / "Maya US";

TEST(EmbeddedDatabase, WhatIsSetIsThereForTheNextProcess) {
  TempFolder folder;
  Log log;
  {
    // The block destroys the first database before the second opens the file, so the value can
    // only come from disk.
    EmbeddedDatabase database(folder / EmbeddedDatabase::kFileName, log);
    EXPECT_TRUE(database.persistent());
    database.set(kPlayer, {{"correct", 8}, {"time", 95}});
    settle(database);
  }
  EmbeddedDatabase again(folder / EmbeddedDatabase::kFileName, log);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(readNow(again, kPlayer).value, (json{{"correct", 8}, {"time", 95}}));
}

TEST(EmbeddedDatabase, ADamagedFileIsMovedAsideAndAFreshTreeStarts) {
  TempFolder folder;
  Log log;
  log.startCapture();
  const auto file = folder / EmbeddedDatabase::kFileName;
  std::ofstream(file) << "this is no database, just text that fills more than a header would";
  EmbeddedDatabase database(file, log);
  EXPECT_TRUE(database.persistent());
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "moved it to"));
  bool movedAside = false;
  // The new name is only known in part, so the folder is searched for the ".corrupt-" piece.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    movedAside =
        movedAside || entry.path().filename().string().find(".corrupt-") != std::string::npos;
  EXPECT_TRUE(movedAside);
  // A write and a read show that the replacement tree is usable, not merely opened.
  database.set(kPlayer, {{"correct", 1}, {"time", 2}});
  settle(database);
  EXPECT_EQ(readNow(database, kPlayer).value, (json{{"correct", 1}, {"time", 2}}));
}

}  // namespace
}  // namespace quillby
