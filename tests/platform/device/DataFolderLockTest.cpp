#include "platform/device/DataFolderLock.hpp"

#include <gtest/gtest.h>

#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

int runAppOn(const TempFolder& data) {
  return runProgram({QUILLBY_BINARY, "--headless", "--frames", "2", "--data-dir",
                     data.path().string(), "--locale", "en_US"});
}

// A second copy of the app on a folder another process holds stops at once with its own status,
// and starts normally once the folder is free again.
TEST(DataFolderLock, ASecondCopyOnTheSameFolderDoesNotStart) {
  TempFolder data;
  {
    std::string problem;
    const auto held = DataFolderLock::take(data.path(), problem);
    ASSERT_TRUE(held) << problem;

    std::string secondProblem;
    EXPECT_FALSE(DataFolderLock::take(data.path(), secondProblem));
    EXPECT_NE(secondProblem.find("already open"), std::string::npos) << secondProblem;

    EXPECT_EQ(runAppOn(data), 4);
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.sqlite")) << "it read nothing";
  }
  EXPECT_EQ(runAppOn(data), 0);
  EXPECT_TRUE(std::filesystem::exists(data / "preferences.sqlite"));
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileIsReported) {
  TempFolder data;
  std::string problem;
  EXPECT_FALSE(DataFolderLock::take(data / "missing", problem));
  EXPECT_NE(problem.find("cannot be opened"), std::string::npos) << problem;
}

}  // namespace
}  // namespace quillby
