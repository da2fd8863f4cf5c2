/*
 * Checks how words are drawn for the daily challenge, for provided word lists and for custom
 * lists. The challenge depends on the day, the level and the list alone, so its numbers are pinned
 * exactly; the other draws take a Random and are checked by what they may and may not contain. A
 * challenge word comes from a chain the tests follow link by link: day and try give a seed, level
 * and list length give a range, and a generator with that seed picks an index in the range.
 */
#include "spelling/WordDraws.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/engine/Random.hpp"
#include "spelling/DailyGenerator.hpp"

namespace quillby {
namespace {

// A definitions list of `count` entries "w<i>:definition:sentence <i>".
WordEntries definitionsOf(int count) {
  // The number is in both the word and the sentence, so a test can tell from a drawn word which
  // entry it came from and which sentence belongs to it.
  WordEntries entries;
  for (int i = 0; i < count; ++i)
    entries.push_back({"w" + std::to_string(i), "definition", "sentence " + std::to_string(i)});
  return entries;
}

// These values are what every installation draws; they must never change.
TEST(DailyGenerator, FirstDrawsArePinned) {
  // Seeds are signed, and a negative one has its own pinned value. A change to the generator that
  // alters any of these also changes the words of the daily challenge.
  const std::pair<std::int32_t, std::uint64_t> firstDraws[] = {{0, 16294208416658607535ull},
                                                               {1, 10451216379200822465ull},
                                                               {69, 6003839248161056871ull},
                                                               {366, 12969292248873628367ull},
                                                               {-5, 1635312068028924514ull}};
  for (const auto& [seed, expected] : firstDraws) {
    DailyGenerator generator(seed);
    EXPECT_EQ(generator.next(), expected) << "seed " << seed;
  }
}

TEST(DailyGenerator, ChallengeIndicesArePinnedForDaysAndLevels) {
  struct Case {
    int day, level;
    std::array<int, 3> firstThreeTries;
  };
  // The indices lie in the range of their level for 1197 entries: level 1 below 494, level 2 from
  // 494 to 999, level 3 from 1000 to 1195.
  const Case cases[] = {
      {1, 1, {279, 33, 54}},     {1, 2, {780, 527, 549}},   {1, 3, {1111, 1013, 1021}},
      {69, 1, {160, 407, 144}},  {69, 2, {658, 911, 642}},  {69, 3, {1063, 1161, 1057}},
      {200, 1, {121, 408, 352}}, {200, 2, {618, 912, 854}}, {200, 3, {1048, 1162, 1139}},
      {366, 1, {347, 333, 335}}, {366, 2, {849, 835, 837}}, {366, 3, {1137, 1132, 1133}},
  };
  for (const Case& c : cases) {
    const EntryRange range = challengeRange(c.level, 1197);
    for (int t = 0; t < 3; ++t) {
      // Each try starts a new generator from its own seed instead of drawing again from the last
      // one. Day 69 uses seed 69 for try 0 and seed 86 for try 1.
      DailyGenerator generator(challengeSeed(c.day, t));
      EXPECT_EQ(generator.range(range.first, range.end), c.firstThreeTries[t])
          << "day " << c.day << " level " << c.level << " try " << t;
    }
  }
}

TEST(DailyGenerator, RangesStayInsideAndAnEmptyRangeGivesItsStart) {
  DailyGenerator generator(42);
  for (int i = 0; i < 2000; ++i) {
    // The end is exclusive: 494 may be drawn, 1000 may not.
    const int value = generator.range(494, 1000);
    ASSERT_GE(value, 494);
    ASSERT_LT(value, 1000);
  }
  // An empty range and a reversed one both give the start, so a caller that uses the result as an
  // index must check for an empty list itself.
  EXPECT_EQ(generator.range(7, 7), 7);
  EXPECT_EQ(generator.range(7, 3), 7);
}

TEST(ChallengeDraw, SeedsGrowByTenTriesPlusSevenSquares) {
  const int day = 69;
  // The seed is day + 10t + 7t². For try 2 that is 69 + 20 + 28 = 117, and for try 4 it is 69 + 40
  // + 112 = 221.
  const int expected[] = {69, 86, 117, 162, 221};
  for (int t = 0; t < 5; ++t) EXPECT_EQ(challengeSeed(day, t), expected[t]) << t;
}

TEST(ChallengeDraw, LevelsDrawFromTheirPartOfTheList) {
  struct Case {
    int level;
    std::size_t entries;
    int first, end;
  };
  // The end is exclusive and is cut to the list length, as with 700 entries at level 2. Level 3 on
  // 1197 entries stops at 1196, so the last entry is not drawn there, while the fallback to the
  // whole list does include the last one.
  const Case cases[] = {
      {1, 1197, 0, 494},     {2, 1197, 494, 1000}, {3, 1197, 1000, 1196},
      {0, 1197, 1000, 1196},  // no level chosen draws like level 3
      {3, 1001, 0, 1001},     // too short for its level: the whole list
      {2, 700, 494, 700},    {1, 300, 0, 300},     {1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const EntryRange range = challengeRange(c.level, c.entries);
    EXPECT_EQ(range.first, c.first) << c.level << "/" << c.entries;
    EXPECT_EQ(range.end, c.end) << c.level << "/" << c.entries;
  }
}

TEST(ChallengeDraw, SameDayAndLevelGiveTheSameTenDifferentWordsWithTheirSentences) {
  const WordEntries definitions = definitionsOf(1197);
  for (int level : {1, 2, 3}) {
    // The day comes from a function, so the test can fix it without touching the clock.
    const auto first = drawChallengeWords(definitions, level, [] { return 69; });
    const auto again = drawChallengeWords(definitions, level, [] { return 69; });
    const auto nextDay = drawChallengeWords(definitions, level, [] { return 70; });
    ASSERT_EQ(first.words.size(), 10u);
    EXPECT_EQ(first.words, again.words);
    EXPECT_NE(first.words, nextDay.words);
    EXPECT_EQ(std::set<std::string>(first.words.begin(), first.words.end()).size(), 10u);
    for (std::size_t i = 0; i < first.words.size(); ++i)
      EXPECT_EQ(first.sentences[i], "sentence " + first.words[i].substr(1));
    EXPECT_EQ(first.dayOfYear, 69);
  }
  // The first word of day 69, level 1 is entry 160 (pinned above).
  EXPECT_EQ(drawChallengeWords(definitions, 1, [] { return 69; }).words.front(), "w160");
}

TEST(ChallengeDraw, APartWithFewWordsEndsWithWhatItHas) {
  // Three entries cannot fill ten places, so the draw has to stop by itself and not go on looking
  // for a word it has not used. The set comparison ignores the order in which they come.
  WordEntries definitions = definitionsOf(3);
  const auto drawn = drawChallengeWords(definitions, 1, [] { return 5; });
  EXPECT_EQ(std::set<std::string>(drawn.words.begin(), drawn.words.end()),
            (std::set<std::string>{"w0", "w1", "w2"}));
  EXPECT_TRUE(drawChallengeWords({}, 1, [] { return 5; }).words.empty());
}

TEST(UtcDay, DayOfYear) {
  // March 10 is day 31 + 28 + 10 = 69 in a common year, and its last second still counts to it.
  // The leap year 2028 ends on day 366.
  const std::pair<const char*, int> cases[] = {{"2026-01-01T00:00:00Z", 1},
                                               {"2026-03-10T23:59:59Z", 69},
                                               {"2026-12-31T12:00:00Z", 365},
                                               {"2028-12-31T00:00:00Z", 366}};
  for (const auto& [when, day] : cases) {
    TimePoint point;
    ASSERT_TRUE(parseUtcTime(when, point));
    EXPECT_EQ(utcDayOfYear(point), day) << when;
  }
}

TEST(ProvidedDraw, NeverAsksAWordAlreadyRightOrAnEmptyLine) {
  // Of the five entries "cat" and "hat" are already right and one is empty, which leaves "dog" and
  // "sun". An entry without a sentence can still be drawn.
  const WordEntries level = {{"cat", "The cat."}, {"dog", "A dog."}, {"sun"}, {""}, {"hat"}};
  const std::vector<std::string> correct = {"cat", "hat"};
  Random random(7);
  std::map<std::string, int> seen;
  for (int i = 0; i < 200; ++i) {
    // The filter returns true for a word that may be asked.
    const auto index = drawEntry(level, random, [&](const std::string& word) {
      return std::find(correct.begin(), correct.end(), word) == correct.end();
    });
    ASSERT_TRUE(index.has_value());
    ++seen[wordOf(level[*index])];
  }
  // The size is checked before the lookups below, because operator[] on a map inserts a missing
  // key and would change it.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(seen["dog"], 0);
  EXPECT_GT(seen["sun"], 0);
  // When the filter refuses every word the draw gives no value, so callers must test the result
  // before using it as an index.
  EXPECT_FALSE(drawEntry(level, random, [](const std::string&) { return false; }).has_value());
}

TEST(ProvidedDraw, TestLengthCountsTheWordsLeft) {
  WordEntries level;
  for (int i = 0; i < 20; ++i) level.push_back({"w" + std::to_string(i)});
  level.push_back({""});  // the empty line after a final line feed
  std::vector<std::string> correct;
  // The length is the number of words left, but at most 10. With 17 of the 20 right it is 3;
  // counting the empty line would make it 4.
  EXPECT_EQ(providedTestLength(level, correct), 10u);
  for (int i = 0; i < 17; ++i) correct.push_back("w" + std::to_string(i));
  EXPECT_EQ(providedTestLength(level, correct), 3u);
  EXPECT_EQ(wordsNotYetRight(level, correct), 3u);
  for (int i = 17; i < 20; ++i) correct.push_back("w" + std::to_string(i));
  EXPECT_EQ(providedTestLength(level, correct), 0u);
}

TEST(CustomDraw, EveryWordOnceWithItsSentenceAndTheLastSlotEmpty) {
  // The first field names the list and is not a word, so line i belongs to field i + 1. There are
  // three lines for four words, so "owl" gets an empty sentence.
  const std::vector<std::string> record = {"Animals", "cat", "dog", "emu", "owl"};
  const std::vector<std::string> lines = {"The cat sat.", "The dog ran.", "The emu ate."};
  Random random(3);
  const CustomOrder order = drawCustomOrder(record, lines, random);
  ASSERT_EQ(order.list.size(), 5u);
  EXPECT_EQ(order.list.back(), "");
  // A multiset keeps repeats, so a word drawn twice in place of another would be noticed; the
  // range stops before the empty last slot.
  std::multiset<std::string> words(order.list.begin(), order.list.end() - 1);
  EXPECT_EQ(words, (std::multiset<std::string>{"cat", "dog", "emu", "owl"}));
  const std::map<std::string, std::string> sentenceOf = {
      {"cat", "The cat sat."}, {"dog", "The dog ran."}, {"emu", "The emu ate."}, {"owl", ""}};
  for (std::size_t k = 0; k + 1 < order.list.size(); ++k)
    EXPECT_EQ(order.sentences[k], sentenceOf.at(order.list[k])) << order.list[k];

  // Without a sentence file there is still one sentence per slot, the empty last slot included, so
  // both lists can be read with the same index.
  const CustomOrder noFile = drawCustomOrder(record, std::nullopt, random);
  EXPECT_EQ(noFile.sentences, std::vector<std::string>(5, ""));
  EXPECT_EQ(drawCustomOrder(std::vector<std::string>{"Empty"}, std::nullopt, random).list,
            std::vector<std::string>{""});
}

TEST(CustomDraw, ALimitPlaysARandomChoiceWithEverySlotFilled) {
  std::vector<std::string> record = {"Long"};
  for (int i = 0; i < 14; ++i) record.push_back("word" + std::to_string(i));
  Random random(11);
  // Passing a limit also removes the empty last slot: 14 words give exactly 10 slots, and the two
  // words of the short record give 2, not 3.
  const CustomOrder order = drawCustomOrder(record, std::nullopt, random, 10);
  ASSERT_EQ(order.list.size(), 10u);
  EXPECT_EQ(std::set<std::string>(order.list.begin(), order.list.end()).size(), 10u);
  const std::vector<std::string> shortRecord = {"Short", "a", "b"};
  EXPECT_EQ(drawCustomOrder(shortRecord, std::nullopt, random, 10).list.size(), 2u);
}

}  // namespace
}  // namespace quillby
