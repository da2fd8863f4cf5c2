// The spelling test's next-word step until the word can be heard: the screen draws the next word
// and hands it to the device voice; the figure ends at the first audible sample the output is
// given. The output is pulled in small blocks as fast as the loop runs, so a sound device adds up
// to one period on top.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/spellingLists.hpp"
#include "spelling/spellingTest.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

using Clock = std::chrono::steady_clock;

ParsedLevel wordsOfGrade1() {
  ParsedLevel level;
  for (const char* word : {"cat", "dog", "sun", "hat", "run", "big", "red", "bed", "pig", "cup",
                           "map", "top", "fun", "leg", "box", "yes", "ten", "jam", "hen", "bus"})
    level.push_back({word, std::string("The ") + word + " is here."});
  return level;
}

void nextWordToFirstSound(benchmark::State& state) {
  ScreenFixture screen("en_US", FixtureVoice::Synthesised);
  login::selectedChild = "Maya";
  login::localeVal = "en_US";
  login::languageSet = "English";
  choice::testSelected = "provided";
  spellingLists::currentProvidedSpellingList = wordsOfGrade1();
  spellingLists::currentCorrectProvidedWordsString = "correctProvidedWordsGrade1";
  spellingTest* test = nullptr;
  const auto begin = [&] {
    screen.load("spellingTest");
    test = static_cast<spellingTest*>(screen.engine().scene()->behaviourOfType("spellingTest"));
    test->startTestClicked();
  };
  begin();
  // Lets the last word finish, so that each step starts from a silent voice.
  const auto quiet = [&] {
    for (int i = 0; i < 2000 && screen.voice().isSpeaking(); ++i) screen.speakers().pull(4800);
  };
  for (auto _ : state) {
    quiet();
    screen.speakers().clear();
    if (test->wordCount + 1 >= static_cast<int>(spellingTest::currentList.size())) begin();
    const auto asked = Clock::now();
    test->NextWordClicked();
    screen.frames(1);
    while (!screen.speakers().heardSound()) screen.speakers().pull(32);
    state.SetIterationTime(
        std::chrono::duration<double>(screen.speakers().firstSoundTime() - asked).count());
  }
}

BENCHMARK(nextWordToFirstSound)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillby
