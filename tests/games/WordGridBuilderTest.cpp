/*
 * Builds word searches and crosswords under the different rule sets, mostly over many seeds, and
 * checks what must hold for whatever layout the random numbers give. Words go in through begin,
 * step is repeated until it returns true, and then the grid and the placed words are read. The
 * shared checks find each placed word in the input list by its index, so they must be given the
 * same list that was built.
 */
#include "games/WordGridBuilder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Random.hpp"

namespace quillby {
namespace {

using Words = std::vector<std::vector<std::string>>;

// Splits by char, so the words must be plain ASCII: an "Ä" in UTF-8 would become two entries.
std::vector<std::string> letters(const std::string& word) {
  std::vector<std::string> out;
  for (char letter : word) out.emplace_back(1, letter);
  return out;
}

Words wordsOf(std::initializer_list<const char*> list) {
  Words words;
  for (const char* word : list) words.push_back(letters(word));
  return words;
}

// Builds frame by frame, as the screens do; fails the test if building never ends.
void build(WordGridBuilder& builder, Words words) {
  builder.begin(std::move(words));
  // The step in the condition does the work, and the limit turns a build that never ends into a
  // failed check instead of a hanging test.
  for (int frame = 0; frame < 10000 && !builder.step(); ++frame) {
  }
  // An ASSERT leaves only this helper, so the calling test still runs its own checks after a
  // failure here.
  ASSERT_TRUE(builder.finished());
}

// Every placed word reads along its tiles, in a straight line of neighbouring tiles.
void expectWordsReadable(const WordGridBuilder& builder, const Words& words) {
  for (const PlacedWord& placed : builder.placed()) {
    const auto& word = words[placed.wordIndex];
    // Must stop the check on a mismatch, because the loop below indexes the tiles by the word's
    // letters.
    ASSERT_EQ(placed.tiles.size(), word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
      EXPECT_TRUE(builder.grid().inside(placed.tiles[i]));
      EXPECT_EQ(builder.grid().letter(placed.tiles[i]), word[i]);
      if (i == 0) continue;
      const int rowStep = placed.tiles[i].row - placed.tiles[i - 1].row;
      const int columnStep = placed.tiles[i].column - placed.tiles[i - 1].column;
      EXPECT_LE(std::abs(rowStep), 1);
      EXPECT_LE(std::abs(columnStep), 1);
      // Two steps of zero would mean the same tile twice, which the limits above let through.
      EXPECT_NE(rowStep == 0 && columnStep == 0, true);
      // The first two tiles set the direction and each later step must repeat it: 1,1 then 2,2 has
      // to go on to 3,3.
      if (i > 1) {
        EXPECT_EQ(rowStep, placed.tiles[i - 1].row - placed.tiles[i - 2].row);
        EXPECT_EQ(columnStep, placed.tiles[i - 1].column - placed.tiles[i - 2].column);
      }
    }
  }
}

// Words are placed in their order: the first k of the list, none skipped.
void expectPlacedInOrder(const WordGridBuilder& builder) {
  // If word 2 were skipped, the indices would be 0, 1, 3 and the check would fail at k = 2.
  for (std::size_t k = 0; k < builder.placed().size(); ++k)
    EXPECT_EQ(builder.placed()[k].wordIndex, k);
}

const Words kSpellingWords = wordsOf({"garden", "pencil", "rabbit", "window", "yellow", "sister",
                                      "animal", "basket", "button", "kitchen"});

TEST(WordSearchBuilder, LaysReadableWordsOnBothSpellingGrids) {
  for (bool small : {false, true}) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE(seed);
      Random random(seed);
      WordGridBuilder builder(GridRules::spellingWordSearch(small), random);
      build(builder, kSpellingWords);
      expectWordsReadable(builder, kSpellingWords);
      expectPlacedInOrder(builder);
      // Only the large grid has to take all ten words. The small one may run out of room, and a
      // word that cannot be placed ends the build, so it just has to hold something.
      if (!small) EXPECT_EQ(builder.placed().size(), kSpellingWords.size());
      EXPECT_FALSE(builder.placed().empty());
    }
  }
}

TEST(WordSearchBuilder, TheSmallGridNeverHoldsALongWord) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Random random(seed);
    WordGridBuilder builder(GridRules::spellingWordSearch(true), random);
    build(builder, wordsOf({"cat", "elephant", "dog"}));
    // The eight-letter word is dropped with the word after it.
    ASSERT_EQ(builder.placed().size(), 1u);
  }
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Random random(seed);
    WordGridBuilder builder(GridRules::spellingWordSearch(true), random);
    build(builder, wordsOf({"giraffe"}));
    ASSERT_EQ(builder.placed().size(), 1u);
    // Seven letters fit only leftwards from the last column.
    EXPECT_EQ(builder.placed()[0].tiles.front().column, 7);
    // Seven letters from column 7 leftwards end at 7 - 6 = 1.
    EXPECT_EQ(builder.placed()[0].tiles.back().column, 1);
  }
}

TEST(WordSearchBuilder, PlacesAtMostOneNewWordPerFrame) {
  Random random(9);
  WordGridBuilder builder(GridRules::spellingWordSearch(false), random);
  builder.begin(kSpellingWords);
  // Read before the first step, because begin itself may already place a word.
  std::size_t placed = builder.placed().size();
  EXPECT_LE(placed, 1u);
  while (!builder.step()) {
    EXPECT_LE(builder.placed().size(), placed + 1);
    placed = builder.placed().size();
  }
}

// Tiles that touch along a side belong to one word; crossing words share exactly one tile.
void expectCrosswordShape(const WordGridBuilder& builder, int lastLine) {
  // Gives the positions in placed() of the words that cover a tile: none for an empty tile, two
  // where words cross.
  const auto wordsAt = [&](GridPos pos) {
    std::set<std::size_t> owners;
    for (std::size_t k = 0; k < builder.placed().size(); ++k)
      for (const GridPos& tile : builder.placed()[k].tiles)
        if (tile == pos) owners.insert(k);
    return owners;
  };
  const LetterGrid& grid = builder.grid();
  for (int row = 1; row <= grid.rows(); ++row) {
    for (int column = 1; column <= grid.columns(); ++column) {
      const GridPos pos{row, column};
      if (grid.empty(pos)) continue;
      EXPECT_LE(row, lastLine);
      EXPECT_LE(column, lastLine);
      const auto here = wordsAt(pos);
      EXPECT_LE(here.size(), 2u);
      // Looking only down and right still meets each touching pair once, since the pair above or
      // to the left was checked from the other tile.
      for (const GridPos next : {GridPos{row + 1, column}, GridPos{row, column + 1}}) {
        // The bounds are asked first, because next lies outside the grid when pos is on the last
        // row or column.
        if (!grid.inside(next) || grid.empty(next)) continue;
        const auto there = wordsAt(next);
        bool shared = false;
        // With "cat" on row 1 and "dog" right below it on row 2, tiles 1,1 and 2,1 would touch
        // without a common word, and the check would fail.
        for (std::size_t k : here) shared = shared || there.count(k) > 0;
        EXPECT_TRUE(shared) << tileTag(pos) << " touches " << tileTag(next);
      }
    }
  }
}

TEST(CrosswordBuilder, WordsCrossButNeverTouchAlongTheirSides) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    WordGridBuilder builder(GridRules::spellingCrossword(), random);
    build(builder, kSpellingWords);
    expectWordsReadable(builder, kSpellingWords);
    expectPlacedInOrder(builder);
    expectCrosswordShape(builder, 13);
    // A single word would pass the shape check without crossing anything, so at least two are
    // required.
    EXPECT_GE(builder.placed().size(), 2u);
  }
}

// Number words full of the letter that the old grids used as their empty mark.
const Words kNumberWords = wordsOf({"ACHT", "ACHTZEHN", "ACHTZIG", "ZWANZIG", "DREI", "ELF", "NEUN",
                                    "SECHZIG", "VIERZIG", "ACHTUNDACHTZIG", "FUENF", "ZEHN"});

TEST(MathsGridBuilder, LeavesTheLastWordOutAndKeepsEveryLetterA) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    for (GridRules rules : {GridRules::mathsWordSearch(), GridRules::mathsCrossword()}) {
      // A new generator for each rule set keeps its layout dependent on the seed alone, not on
      // what the other build drew before.
      Random random(seed);
      WordGridBuilder builder(rules, random);
      build(builder, kNumberWords);
      // Comparing letter by letter also proves that an A in a word is still there after the later
      // words were laid.
      expectWordsReadable(builder, kNumberWords);
      expectPlacedInOrder(builder);
      // Of the twelve words the last, "ZEHN", is left out, so eleven is the most that can be
      // placed.
      EXPECT_LE(builder.placed().size(), kNumberWords.size() - 1);
      // The rule about touching sides holds for crosswords only; in a word search, words may lie
      // side by side.
      if (rules.game == GridGame::Crossword) expectCrosswordShape(builder, 14);
    }
  }
}

TEST(MathsGridBuilder, WordSearchStartsAvoidTheOuterColumns) {
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    Random random(seed);
    WordGridBuilder builder(GridRules::mathsWordSearch(), random);
    build(builder, kNumberWords);
    for (const PlacedWord& placed : builder.placed()) {
      // Only the first tile is held to columns 2 to 13; the check asks nothing of the tiles after
      // it.
      EXPECT_GE(placed.tiles.front().column, 2);
      EXPECT_LE(placed.tiles.front().column, 13);
    }
  }
}

TEST(MathsGridBuilder, ShortListsEndAtOnce) {
  struct Case {
    Words words;
    std::size_t placed;
  };
  // The last word is left out, so two words place one and a single word places none, the same as
  // an empty list.
  const Case cases[] = {{wordsOf({"SIX", "TEN"}), 1}, {wordsOf({"SIX"}), 0}, {{}, 0}};
  for (const Case& c : cases) {
    Random random(3);
    WordGridBuilder builder(GridRules::mathsWordSearch(), random);
    builder.begin(c.words);
    // Called directly instead of through build, because the very first step must already report
    // the end.
    EXPECT_TRUE(builder.step());
    EXPECT_EQ(builder.placed().size(), c.placed);
  }
}

TEST(WordGridBuilder, AWordThatCannotBePlacedEndsTheBuildWithTheWordsBeforeIt) {
  Random random(5);
  WordGridBuilder builder(GridRules::spellingWordSearch(false), random);
  // Fifteen letters fit in no direction of a 14 by 14 grid.
  build(builder, wordsOf({"cat", "dog", "abcdefghijklmno", "sun"}));
  // "cat" and "dog" stay. "sun" is short enough to fit but comes after the word that ended the
  // build, so it is not placed.
  EXPECT_EQ(builder.placed().size(), 2u);
}

}  // namespace
}  // namespace quillby
