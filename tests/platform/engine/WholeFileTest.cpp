#include "platform/engine/WholeFile.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/WavFile.hpp"
#include "platform/engine/Log.hpp"
#include "support/TempFolder.hpp"

namespace {

// What was flushed while a test watched: the path, whether it was a folder, and whether the file
// the test writes was already in place at that moment.
struct Flush {
  std::string path;
  bool folder;
  bool targetInPlace;
};

std::mutex watchMutex;
std::string watchedTarget;  // empty while no test watches
std::vector<Flush> flushes;

std::string pathOf(int descriptor) {
  char buffer[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), buffer, sizeof buffer);
  return length < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

// The test program's own fsync: it notes the flushes a test watches and leaves the flushing to
// the system's.
extern "C" int fsync(int descriptor) {
  using Fsync = int (*)(int);
  static const auto systemFsync = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  {
    std::lock_guard lock(watchMutex);
    if (!watchedTarget.empty()) {
      struct stat status {};
      fstat(descriptor, &status);
      flushes.push_back(
          {pathOf(descriptor), S_ISDIR(status.st_mode), access(watchedTarget.c_str(), F_OK) == 0});
    }
  }
  return systemFsync(descriptor);
}

namespace quillby {
namespace {

namespace fs = std::filesystem;

class WholeFile : public ::testing::Test {
 protected:
  void watch(const fs::path& target) {
    std::lock_guard lock(watchMutex);
    watchedTarget = target.string();
    flushes.clear();
  }
  std::vector<Flush> watched() {
    std::lock_guard lock(watchMutex);
    watchedTarget.clear();
    return flushes;
  }
  // The longest name a file system of the devices holds: 255 bytes.
  static std::string longestName(std::string_view ending) {
    return std::string(255 - ending.size(), 'n') + std::string(ending);
  }
  TempFolder folder;
  Log log;
};

// A power cut must leave the old file or the new one: the new data is on the disk before the
// rename, and the folder is flushed after it so that the rename is kept.
TEST_F(WholeFile, FlushesTheDataBeforeTheRenameAndTheFolderAfter) {
  struct Case {
    const char* writer;
    std::function<bool(const fs::path&)> write;
  };
  const Case cases[] = {
      {"whole file",
       [](const fs::path& file) {
         return writeWholeFile(file, [](const fs::path& temporary) {
           return static_cast<bool>(std::ofstream(temporary) << "new");
         });
       }},
      {"recording",
       [this](const fs::path& file) {
         return saveWav(file, AudioClip::silent("s", 1, 8000, 80), log);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writer);
    const fs::path target = folder / (std::string(c.writer) + ".wav");
    watch(target);
    ASSERT_TRUE(c.write(target));
    const std::vector<Flush> seen = watched();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].folder);
    EXPECT_FALSE(seen[0].targetInPlace) << "the data is flushed before it takes the name";
    EXPECT_NE(seen[0].path, target.string());
    EXPECT_TRUE(seen[1].folder);
    EXPECT_EQ(fs::path(seen[1].path), fs::canonical(folder.path()));
    EXPECT_TRUE(seen[1].targetInPlace);
  }
}

// The temporary file's name does not grow with the file's, so a file whose name is as long as the
// file system allows is written like any other, and nothing is left beside it.
TEST_F(WholeFile, AFileNameAtTheLongestIsWrittenAndNothingIsLeftBeside) {
  const fs::path recording = folder / "Maya" / longestName("sentenceAudio.wav");
  ASSERT_TRUE(saveWav(recording, AudioClip::silent("s", 1, 8000, 80), log));
  EXPECT_TRUE(loadWav(recording, log).has_value());
  const fs::path plain = folder / longestName(".txt");
  ASSERT_TRUE(writeWholeFile(plain, [](const fs::path& temporary) {
    return static_cast<bool>(std::ofstream(temporary) << "text");
  }));
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
    files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 2u);
}

TEST_F(WholeFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  const fs::path file = folder / "kept.txt";
  std::ofstream(file) << "old";
  EXPECT_FALSE(writeWholeFile(file, [](const fs::path& temporary) {
    std::ofstream(temporary) << "half";
    return false;
  }));
  std::ifstream in(file);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace quillby
