/*
 * Tests the library that turns a path under the sounds folder into a shared clip. A path is
 * checked first, then the clip is read from its file once and kept, until unloading drops those
 * that nobody else holds.
 */
#include "platform/audio/SoundLibrary.hpp"

#include <gtest/gtest.h>

#include "platform/audio/WavFile.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

TEST(SoundLibrary, AcceptsOnlyWavFilesInsideTheSoundsFolder) {
  // The extension may be in either case. Dot and empty segments are refused, as are backslashes
  // and colons, which separate folders and mark drives on Windows, and control characters.
  const struct {
    const char* path;
    bool accepted;
  } cases[] = {
      {"sounds/tap.wav", true},
      {"sounds/games/pop.WAV", true},
      {"sounds/", false},
      {"sounds/tap.mp3", false},
      {"art/tap.wav", false},
      {"/sounds/tap.wav", false},
      {"sounds/../prefs.wav", false},
      {"sounds/./tap.wav", false},
      {"sounds//tap.wav", false},
      {"sounds/..\\..\\tap.wav", false},
      {"sounds/a:b.wav", false},
      {"sounds/t\nap.wav", false},
  };
  for (const auto& row : cases)
    EXPECT_EQ(SoundLibrary::acceptedPath(row.path), row.accepted) << row.path;
}

class SoundLibraryFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    log.startCapture();
    saveWav(assets / "sounds/beep.wav", AudioClip("beep", 1, 8000, {0.5f, -0.5f, 0.25f}), log);
    saveWav(assets / "sounds/boop.wav", AudioClip("boop", 1, 8000, {0.1f}), log);
  }
  // The library is built from the folder and the log, so both must be declared before it.
  TempFolder assets;
  Log log;
  SoundLibrary library{assets.path(), &log};
};

TEST_F(SoundLibraryFiles, ReadsAClipOnceAndHandsOutTheSameOneAfterwards) {
  auto first = library.clip("sounds/beep.wav");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->frames(), 3u);
  EXPECT_EQ(first->name(), "sounds/beep.wav");
  // With the file gone, a second request can only be met from memory.
  std::filesystem::remove(assets / "sounds/beep.wav");
  EXPECT_EQ(library.clip("sounds/beep.wav"), first);
}

TEST_F(SoundLibraryFiles, MissingAndRefusedClipsAreNullWithOneErrorLine) {
  EXPECT_EQ(library.clip("sounds/none.wav"), nullptr);
  EXPECT_EQ(library.clip("sounds/none.wav"), nullptr);
  EXPECT_EQ(library.clip("sounds/../escape.wav"), nullptr);
  // Three requests give two lines: the repeated missing path is reported once, the refused path
  // once.
  EXPECT_EQ(log.captured(LogLevel::Error).size(), 2u);
  EXPECT_EQ(library.loadedCount(), 0u);
}

TEST_F(SoundLibraryFiles, UnloadingForgetsOnlyClipsNoOneHolds) {
  auto held = library.clip("sounds/beep.wav");
  // The result is dropped, so only the library holds this clip and unloading removes it, while
  // beep stays because of the pointer above.
  library.clip("sounds/boop.wav");
  ASSERT_EQ(library.loadedCount(), 2u);
  EXPECT_EQ(library.unloadUnused(), 1u);
  EXPECT_EQ(library.loadedCount(), 1u);
  EXPECT_EQ(library.clip("sounds/beep.wav"), held);
  EXPECT_NE(library.clip("sounds/boop.wav"), nullptr);  // read again from its file
}

}  // namespace
}  // namespace quillby
