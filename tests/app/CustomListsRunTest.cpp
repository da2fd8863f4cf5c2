#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "lists/CustomListStore.hpp"
#include "platform/audio/WavFile.hpp"
#include "platform/engine/Log.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/SqlitePreferenceStore.hpp"
#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

// A device where Maya and Léo already have their lists, as a parent left them: Maya's "Week 1"
// has a recording of each word and sentence.
void prepareDevice(const std::filesystem::path& data) {
  Log log;
  SqlitePreferenceStore prefs(data / "preferences.sqlite", log);
  ArrayPrefs(prefs, log).setBool("firstOpen", false);
  prefs.setString("name1", "Maya");
  prefs.setString("name2", "Léo");
  prefs.setInt("MayadefaultAvatarNumber", 3);
  prefs.setInt("LéodefaultAvatarNumber", 1);
  prefs.setInt("Mayacoins", 120);
  prefs.setInt("MayapetsCounter", 2);
  CustomListStore lists(prefs, log, data);
  const std::vector<std::string> words{"cat", "ship", "moon"};
  lists.createList("Maya", "Week 1", words, CustomListStore::Origin::Typed);
  lists.saveCorrectWords("Maya", "Week 1", std::vector<std::string>{"cat"});
  lists.createList("Maya", "Animals", std::vector<std::string>{"owl", "fox"},
                   CustomListStore::Origin::Sample);
  lists.createList("Léo", "Mine", std::vector<std::string>{"sun"}, CustomListStore::Origin::Typed);
  // A tenth of a second of a 440 Hz tone for each recording, at the new-list screen's rate.
  std::vector<float> tone(2210);
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = 0.3f * static_cast<float>(std::sin(2 * 3.14159265 * 440 * i / 22100.0));
  for (const std::string& word : words) {
    saveWav(*lists.wordRecordingPath("Maya", "Week 1", word), AudioClip("w", 1, 22100, tone), log);
    saveWav(*lists.sentenceRecordingPath("Maya", "Week 1", word), AudioClip("s", 1, 22100, tone),
            log);
  }
}

// The real program on that device: the lists screen, a list chosen, its test heard from the
// recordings, a copy to Léo with its files and a deletion behind the parental gate.
TEST(CustomListsRun, AChildsListsThroughTheRealProgram) {
  TempFolder data;
  prepareDevice(data.path());
  const auto script =
      std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/e2e/customlists/lists.script";
  const int status =
      runProgram({QUILLBY_BINARY, "--headless", "--script", script.string(), "--data-dir",
                  data.path().string(), "--locale", "en_US", "--seed", "7"});
  ASSERT_EQ(status, 0);
  for (const char* word : {"cat", "ship", "moon"})
    EXPECT_TRUE(
        std::filesystem::exists(data / "Léo" / (std::string("Week 1") + word + "wordAudio.wav")))
        << word;
}

// The same device: a list's results and a finished test of it end on the results screen.
TEST(CustomListsRun, AListsResultsAndItsTestEndOnTheResultsScreen) {
  TempFolder data;
  prepareDevice(data.path());
  const auto script =
      std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/e2e/customlists/results.script";
  EXPECT_EQ(runProgram({QUILLBY_BINARY, "--headless", "--script", script.string(), "--data-dir",
                        data.path().string(), "--locale", "en_US", "--seed", "7"}),
            0);
}

}  // namespace
}  // namespace quillby
