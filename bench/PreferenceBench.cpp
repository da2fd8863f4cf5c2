// Costs of the preference store as the screens feel them: one committed write per answer, reads,
// and a list-sized string array through the array preferences.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.hpp"
#include "platform/engine/Log.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/MemoryPreferenceStore.hpp"
#include "platform/prefs/SqlitePreferenceStore.hpp"

namespace quillby {
namespace {

// Repeats the eight base words in turn and appends the index, so every entry differs: entry 8 is
// "elephant8", and a count of 200 uses each base word 25 times. A count of zero gives an empty
// list.
std::vector<std::string> listOfWords(int count) {
  // The accented letters are spelled out as UTF-8 bytes. One literal is split before its last "e"
  // because a hex escape takes in every hex digit that follows, and "e" is one.
  static const char* const kWords[] = {"elephant",
                                       "\xC3\xA9l\xC3\xA9phant",
                                       "giraffe",
                                       "Stra\xC3\x9F"
                                       "e",
                                       "butterfly",
                                       "ni\xC3\xB1o",
                                       "rainbow",
                                       "\xC3\xA5ngb\xC3\xA5t"};
  std::vector<std::string> words;
  for (int index = 0; index < count; ++index)
    words.push_back(std::string(kWords[index % 8]) + std::to_string(index));
  return words;
}

void committedSetString(benchmark::State& state) {
  ScratchFolder folder;
  Log log;
  // Declared after the folder and the log, so it is destroyed before the folder is removed.
  SqlitePreferenceStore store(folder.path() / "prefs.sqlite", log);
  int answer = 0;
  for (auto _ : state) {
    // The key stays the same, while the counter makes each value new ("word0", "word1"), so no
    // round rewrites an unchanged value.
    if (!store.setString("Mayacorrectcatsdogs", "word" + std::to_string(answer++)))
      state.SkipWithError("write failed");
  }
}
BENCHMARK(committedSetString)->Unit(benchmark::kMicrosecond);

void getString(benchmark::State& state) {
  ScratchFolder folder;
  Log log;
  SqlitePreferenceStore store(folder.path() / "prefs.sqlite", log);
  // Filled before the timed loop, so that the lookup runs among 500 keys and the writes stay out
  // of the figure.
  for (int index = 0; index < 500; ++index)
    store.setString("Maya" + std::to_string(index), "value" + std::to_string(index));
  for (auto _ : state) benchmark::DoNotOptimize(store.getString("Maya250"));
}
BENCHMARK(getString);

// Each round is a write and a read together, on the memory store, which leaves SQLite's share out.
void stringArrayOf200Words(benchmark::State& state) {
  Log log;
  MemoryPreferenceStore store;
  ArrayPrefs prefs(store, log);
  const std::vector<std::string> words = listOfWords(200);
  for (auto _ : state) {
    prefs.setStringArray("Mayaanimals", words);
    benchmark::DoNotOptimize(prefs.getStringArray("Mayaanimals"));
  }
}
BENCHMARK(stringArrayOf200Words)->Unit(benchmark::kMicrosecond);

// The same round trip on SQLite; compared with the memory run, it shows what the database adds.
void stringArrayOf200WordsCommitted(benchmark::State& state) {
  ScratchFolder folder;
  Log log;
  SqlitePreferenceStore store(folder.path() / "prefs.sqlite", log);
  ArrayPrefs prefs(store, log);
  std::vector<std::string> words = listOfWords(200);
  int round = 0;
  for (auto _ : state) {
    // SQLite skips writing a row whose bytes did not change, so each round changes one word.
    words[0] = "round" + std::to_string(round++);
    prefs.setStringArray("Mayaanimals", words);
    benchmark::DoNotOptimize(prefs.getStringArray("Mayaanimals"));
  }
}
BENCHMARK(stringArrayOf200WordsCommitted)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillby
