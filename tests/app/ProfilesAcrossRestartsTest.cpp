#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

// The real program, started three times on one data folder: what a parent typed in one run is
// there in the next, and a deletion stays done. The runs are seeded, so that the script can answer
// the parental gate's question.
TEST(ProfilesAcrossRestarts, ChildrenAddedAndDeletedSurviveRestarts) {
  TempFolder data;
  const std::filesystem::path scripts =
      std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/e2e/restart";
  for (const char* script :
       {"1-add-children.script", "2-delete-child.script", "3-after-delete.script"}) {
    const int status =
        runProgram({QUILLBY_BINARY, "--headless", "--script", (scripts / script).string(),
                    "--data-dir", data.path().string(), "--locale", "en_US", "--seed", "7"});
    ASSERT_EQ(status, 0) << script;
  }
}

}  // namespace
}  // namespace quillby
