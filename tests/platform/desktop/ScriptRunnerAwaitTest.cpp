#include <gtest/gtest.h>

#include <fstream>

#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

int runScript(const TempFolder& folder, const std::string& lines) {
  const auto script = folder / "await.script";
  std::ofstream(script) << lines;
  return runProgram({QUILLBY_BINARY, "--headless", "--script", script.string(), "--data-dir",
                     (folder / "data").string(), "--fresh-data", "--locale", "en_US"});
}

// "await" lets frames pass until its check holds, and fails the run, as "expect" would, when the
// check never holds.
TEST(ScriptedAwait, WaitsForACheckAndFailsOnOneThatNeverHolds) {
  TempFolder folder;
  EXPECT_EQ(runScript(folder, "tap nextPageButton\nawait shown nextPageButton\n"), 0);
  EXPECT_NE(runScript(folder, "await scene nowhere\n"), 0);
}

}  // namespace
}  // namespace quillby
