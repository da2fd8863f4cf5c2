// Building a word grid: a whole ten-word build, and the slowest single frame of building (the
// step that may run up to a word's whole attempt limit inside one frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "games/WordGridBuilder.hpp"
#include "platform/engine/Random.hpp"

namespace quillby {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::vector<std::string>> lettersOfWords(std::initializer_list<const char*> list) {
  std::vector<std::vector<std::string>> words;
  for (const char* word : list) {
    std::vector<std::string> letters;
    for (const char* letter = word; *letter != '\0'; ++letter) letters.emplace_back(1, *letter);
    words.push_back(letters);
  }
  return words;
}

std::vector<std::vector<std::string>> tenWords() {
  return lettersOfWords({"garden", "pencil", "rabbit", "window", "yellow", "sister", "animal",
                         "basket", "butterfly", "kitchen"});
}

// The twelve answers of the seven times table, written out: the maths grids' longest list.
std::vector<std::vector<std::string>> sevenTimesTable() {
  return lettersOfWords({"seven", "fourteen", "twenty-one", "twenty-eight", "thirty-five",
                         "forty-two", "forty-nine", "fifty-six", "sixty-three", "seventy",
                         "seventy-seven", "eighty-four"});
}

void buildGrid(benchmark::State& state, GridRules rules,
               const std::vector<std::vector<std::string>>& words = tenWords()) {
  std::uint64_t seed = 1;
  double slowestStep = 0;
  // Each build's slowest step: the median and the 99th percentile say what a frame pays; the
  // single slowest of all builds mostly measures the machine's scheduling.
  std::vector<double> slowestPerBuild;
  for (auto _ : state) {
    double slowestOfBuild = 0;
    Random random(seed++);
    WordGridBuilder builder(rules, random);
    const auto timed = [&](auto&& work) {
      const auto begun = Clock::now();
      work();
      slowestOfBuild = std::max(
          slowestOfBuild, std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
    };
    timed([&] { builder.begin(words); });
    bool done = false;
    while (!done) timed([&] { done = builder.step(); });
    benchmark::DoNotOptimize(builder.placed().size());
    slowestStep = std::max(slowestStep, slowestOfBuild);
    slowestPerBuild.push_back(slowestOfBuild);
  }
  std::sort(slowestPerBuild.begin(), slowestPerBuild.end());
  const auto at = [&](double share) {
    return slowestPerBuild[static_cast<std::size_t>(share * (slowestPerBuild.size() - 1))];
  };
  state.counters["slowest_step_median_ms"] = at(0.5);
  state.counters["slowest_step_p99_ms"] = at(0.99);
  state.counters["slowest_step_ms"] = slowestStep;
}

void BM_SpellingWordSearch(benchmark::State& state) {
  buildGrid(state, GridRules::spellingWordSearch(false));
}
void BM_SpellingCrossword(benchmark::State& state) {
  buildGrid(state, GridRules::spellingCrossword());
}
void BM_MathsCrossword(benchmark::State& state) {
  buildGrid(state, GridRules::mathsCrossword());
}
void BM_MathsWordSearch(benchmark::State& state) {
  buildGrid(state, GridRules::mathsWordSearch(), sevenTimesTable());
}
void BM_MathsCrosswordOfATable(benchmark::State& state) {
  buildGrid(state, GridRules::mathsCrossword(), sevenTimesTable());
}
BENCHMARK(BM_SpellingWordSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpellingCrossword)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MathsCrossword)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MathsWordSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MathsCrosswordOfATable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillby
