/*
 * Checks how stored best times become the rows of a board: the values of a node, not its keys, are
 * filtered by shape and sorted by seconds, then by name in the order of a culture. It also checks
 * the path of a board, the text of an entry and the flag picture for a region.
 */
#include "results/BestTimesBoard.hpp"

#include <gtest/gtest.h>

#include "platform/localization/Collation.hpp"
#include "results/CountryFlags.hpp"

namespace quillby {
namespace {

using nlohmann::json;
using Entries = std::vector<std::string>;

TEST(BestTimesBoard, EntriesSortByTheNumberOfSecondsThenByName) {
  const TextCollator collator("en_US");
  const json node = {{"Mia AU", "23 Mia AU"},
                     {"Kim GB", "100 Kim GB"},
                     {"Leo US", "45 Leo US"},
                     {"Ann US", "45 Ann US"}};
  // Compared as text, 100 would come before 23. Ann and Leo tie at 45, so the name decides.
  EXPECT_EQ(sortedBestTimes(node, collator),
            (Entries{"23 Mia AU", "45 Ann US", "45 Leo US", "100 Kim GB"}));
}

TEST(BestTimesBoard, NamesWithTheSameTimeFollowTheCulture) {
  const json node = {{"a", "30 Zoe SE"}, {"b", "30 Östen SE"}, {"c", "30 Olle SE"}};
  // Swedish sorts Ö after Z, while German sorts it with O.
  EXPECT_EQ(sortedBestTimes(node, TextCollator("sv_SE")),
            (Entries{"30 Olle SE", "30 Zoe SE", "30 Östen SE"}));
  EXPECT_EQ(sortedBestTimes(node, TextCollator("de_DE")),
            (Entries{"30 Olle SE", "30 Östen SE", "30 Zoe SE"}));
}

TEST(BestTimesBoard, ValuesOfAnotherShapeAreLeftOut) {
  const TextCollator collator("en_US");
  const json node = {{"a", 45},          {"b", "Mia AU"},    {"c", "12x Leo US"},
                     {"d", " 3 Ann US"}, {"e", "40 Kim GB"}, {"f", "40 "}};
  // Only e has whole seconds, a space and a name. The others are a number, lack seconds or a name,
  // or have a stray letter or leading space.
  EXPECT_EQ(sortedBestTimes(node, collator), (Entries{"40 Kim GB"}));
  EXPECT_TRUE(sortedBestTimes(json(), collator).empty());
}

// Another device can post seconds no run makes: none, or below zero, is no best time.
TEST(BestTimesBoard, TimesNoRunCanMakeAreLeftOut) {
  const TextCollator collator("en_US");
  const json node = {{"a", "0 Mia AU"},           {"b", "-5 Leo US"}, {"c", "000 Ann US"},
                     {"d", "-2147483648 Kim GB"}, {"e", "1 Zoe SE"},  {"f", "007 Bo SE"}};
  // 007 sorts as 7 but keeps its text.
  EXPECT_EQ(sortedBestTimes(node, collator), (Entries{"1 Zoe SE", "007 Bo SE"}));
}

TEST(BestTimesBoard, NodeAndEntry) {
  EXPECT_EQ(bestTimesNode("advanced", 3).text(), "MathBestTimes/advanced/3");
  EXPECT_EQ(bestTimeEntry(45, "Mia", "AU"), "45 Mia AU");
}

TEST(CountryFlags, EveryRegionHasAPicture) {
  EXPECT_EQ(flagPicture("AU"), "art/flags/auflag.svg");
  EXPECT_EQ(flagPicture("SE"), "art/flags/seflag.svg");
  for (const char* other : {"ZZ", "", "au", "A", "USA", "../"})
    EXPECT_EQ(flagPicture(other), "art/flags/unknownflag.svg") << other;
}

}  // namespace
}  // namespace quillby
