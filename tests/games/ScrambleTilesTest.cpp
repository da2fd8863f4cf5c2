#include "games/ScrambleTiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/Random.hpp"
#include "platform/text/Letters.hpp"

namespace quillby {
namespace {

TEST(WordScramble, ShowsTheLettersInAnotherOrderWhereThereIsOne) {
  Random random(8);
  for (int i = 0; i < 200; ++i) {
    const std::vector<std::string> word = lettersOf("garden");
    std::vector<std::string> shuffled = scrambledLetters(word, random);
    EXPECT_NE(shuffled, word);
    std::sort(shuffled.begin(), shuffled.end());
    std::vector<std::string> sorted = word;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(shuffled, sorted);
  }
  EXPECT_EQ(scrambledLetters(lettersOf("a"), random), lettersOf("a"));
  EXPECT_EQ(scrambledLetters(lettersOf("at"), random), lettersOf("ta"));
}

// The tiles of a word in a panel: square, as large as the panel allows (never above the largest
// size), apart from each other, inside the panel, each row centred across and the rows together
// centred down. The first panel is the spelling test's strip, the second the maths screen's block.
TEST(ScrambleTileSpots, SquareTilesInCentredRowsAsLargeAsThePanelAllows) {
  const struct {
    float width, height;
    std::size_t letters;
    std::size_t perRow;  // tiles in a full row
    float slot;          // a tile's slot, in canvas units
  } cases[] = {
      {700, 90, 1, 1, 90},  // one letter: as tall as the strip
      {700, 90, 4, 4, 90},  // "ball": one row, the strip's height
      {700, 90, 12, 12, 700.f / 12},
      {700, 90, 20, 15, 45},         // two rows make larger tiles than one of twenty
      {410, 370, 11, 4, 96},         // "twenty-four": four a row, at the largest size
      {410, 370, 26, 6, 410.f / 6},  // "one hundred and forty-four"
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::to_string(each.letters) + " letters in " + std::to_string(each.width) +
                 " x " + std::to_string(each.height));
    const float tile = each.slot * (1 - 2 * ScrambleTiles::kTileGap);
    std::map<int, std::pair<float, float>> rows;  // top -> leftmost and rightmost edge
    for (std::size_t k = 0; k < each.letters; ++k) {
      const TileSpot spot = scrambleTileSpot(each.width, each.height, k, each.letters);
      const float left = spot.min.x * each.width, right = spot.max.x * each.width;
      const float top = spot.min.y * each.height, bottom = spot.max.y * each.height;
      EXPECT_NEAR(right - left, tile, 0.01f);
      EXPECT_NEAR(bottom - top, tile, 0.01f);
      EXPECT_GE(left, 0);
      EXPECT_LE(right, each.width + 0.01f);
      auto [row, added] = rows.try_emplace(static_cast<int>(std::lround(top)), left, right);
      if (!added) {
        EXPECT_GT(left, row->second.second) << "tiles of a row stand apart, in order";
        row->second.second = right;
      }
    }
    EXPECT_EQ(rows.size(), (each.letters + each.perRow - 1) / each.perRow);
    for (const auto& [top, edges] : rows)
      EXPECT_NEAR(edges.first, each.width - edges.second, 0.01f) << "row at " << top;
    const float above = static_cast<float>(rows.begin()->first);
    const float below = each.height - (static_cast<float>(rows.rbegin()->first) + tile);
    EXPECT_NEAR(above, below, 1.0f);
  }
}

TEST(ScrambleTileSpots, APanelNotLaidOutYetStillGivesSpotsInsideIt) {
  for (std::size_t k = 0; k < 5; ++k) {
    const TileSpot spot = scrambleTileSpot(0, 0, k, 5);
    EXPECT_GE(spot.min.x, 0);
    EXPECT_GE(spot.min.y, 0);
    EXPECT_LE(spot.max.x, 1);
    EXPECT_LE(spot.max.y, 1);
    EXPECT_LT(spot.min.x, spot.max.x);
  }
}

}  // namespace
}  // namespace quillby
