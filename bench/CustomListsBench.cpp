// The custom lists: the lists screen of a child with 100 and 1,000 lists, from the scene load to
// its first frame drawn (headless, software renderer, 1280 x 800); and a custom word's playback
// from its recording, from the tap to the first sample handed to the output. The recording is a
// whole 10-second clip at 22,100 Hz, as the new-list screen writes it, read from the file at each
// tap. The output is pulled in small blocks as fast as the loop runs, so a sound device adds up to
// one period on top.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "platform/audio/WavFile.hpp"
#include "platform/desktop/SdlFrontEnd.hpp"
#include "spelling/spellingTest.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> tenWords() {
  return {"cat", "dog", "sun", "hat", "run", "big", "red", "bed", "pig", "cup"};
}

void listsScreenToFirstFrame(benchmark::State& state) {
  ScreenFixture screen;
  SdlFrontEnd window(screen.log(), std::filesystem::path(QUILLBY_SOURCE_DIR) / "assets");
  if (!window.open(WindowMode::Headless, 1280, 800)) {
    state.SkipWithError("no headless window");
    return;
  }
  login::selectedChild = "Maya";
  CustomListStore lists(screen.prefs(), screen.log(), screen.dataFolder());
  const auto words = tenWords();
  std::vector<std::string> names;
  for (int i = 0; i < state.range(0); ++i) names.push_back("Week " + std::to_string(i + 1));
  // The records and progress one by one, the names at once (a list at a time would take minutes).
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::vector<std::string> record{names[i]};
    record.insert(record.end(), words.begin(), words.end());
    lists.saveRecord("Maya", record);
    lists.saveCorrectWords("Maya", names[i],
                           std::vector<std::string>(words.begin(), words.begin() + i % 11));
  }
  lists.saveListNames("Maya", names);
  for (auto _ : state) {
    screen.engine().loadScene("customSpellingLists");
    screen.frames(1);
    // A first frame is drawn whole, even where it looks as the last iteration's did.
    window.redrawWhole();
    window.draw(*screen.engine().scene(), nullptr, screen.engine().frameCount());
  }
}

void customWordToFirstSample(benchmark::State& state) {
  ScreenFixture screen;
  login::selectedChild = "Maya";
  login::localeVal = "en_US";
  choice::testSelected = "custom";
  spellingLists::currentCorrectProvidedWordsString.clear();
  CustomListStore lists(screen.prefs(), screen.log(), screen.dataFolder());
  lists.createList("Maya", "Week", tenWords(), CustomListStore::Origin::Typed);
  customSpellingLists::selectedList = "Week";
  std::vector<float> clip(221000);
  for (std::size_t i = 0; i < clip.size(); ++i)
    clip[i] = 0.3f * static_cast<float>(std::sin(2 * 3.14159265 * 440 * i / 22100.0));
  for (const std::string& word : tenWords())
    saveWav(*lists.wordRecordingPath("Maya", "Week", word), AudioClip("rec", 1, 22100, clip),
            screen.log());
  screen.load("spellingTest");
  auto* test = static_cast<spellingTest*>(screen.engine().scene()->behaviourOfType("spellingTest"));
  test->startTestClicked();
  for (auto _ : state) {
    screen.speakers().clear();
    const auto tapped = Clock::now();
    test->PlayWord();
    screen.frames(1);
    while (!screen.speakers().heardSound()) screen.speakers().pull(32);
    state.SetIterationTime(
        std::chrono::duration<double>(screen.speakers().firstSoundTime() - tapped).count());
  }
}

BENCHMARK(listsScreenToFirstFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(customWordToFirstSample)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillby
