/*
 * Checks the rules behind the challenge boards on literal values, with no screen or database. A
 * result is packed into a text that sorts in ranking order; a stored day becomes a list of such
 * texts, and each text can be unpacked again into a row for display. Separate rules choose which
 * stored days to show, keep or delete, and read the record of the week's best player.
 */
#include "results/ChallengeBoard.hpp"

#include <gtest/gtest.h>

#include "platform/localization/Collation.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// Three digits hold the right answers and three the time left of 500, so 73 seconds gives 427. The
// zero padding makes text order agree with number order.
TEST(ChallengeBoard, RankingStringsJoinTheRightAnswersTheTimeLeftAndThePlayer) {
  EXPECT_EQ(rankingString(10, 73, "Mia AU"), "010427Mia AU");
  EXPECT_EQ(rankingString(0, 500, "Kim GB"), "000000Kim GB");
}

// Bob and Ann tie on both numbers, 009 and 500 - 45 = 455, so the descending key puts Bob first.
TEST(ChallengeBoard, PlayersRankByRightAnswersThenTimeThenKeyDescending) {
  const TextCollator collator("en_US");
  const json day = {{"Leo US", {{"correct", 9}, {"time", 60}}},
                    {"Ann GB", {{"correct", 9}, {"time", 45}}},
                    {"Zoe AU", {{"correct", 10}, {"time", 120}}},
                    {"Bob US", {{"correct", 9}, {"time", 45}}}};
  const lettersModel model = parseDayBoard(day, collator);
  ASSERT_EQ(model.score.size(), 4u);
  EXPECT_EQ(model.score[0], "010380Zoe AU");
  EXPECT_EQ(model.score[1], "009455Bob US");
  EXPECT_EQ(model.score[2], "009455Ann GB");
  EXPECT_EQ(model.score[3], "009440Leo US");
  EXPECT_EQ(model.username.size(), 4u);
}

// A count of 1000 would need a fourth digit and shift the columns the ranking text relies on.
TEST(ChallengeBoard, EntriesOfAnotherShapeAreLeftOut) {
  const TextCollator collator("en_US");
  const json day = {
      {"Ok US", {{"correct", 7}, {"time", 80}}},
      {"Text US", {{"correct", "8"}, {"time", "90"}}},  // decimal text reads as the number
      {"Slow US", {{"correct", 7}, {"time", 501}}},     // would give a negative time left
      {"Half US", {{"correct", 7}}},                    // read between the post's two values
      {"Word US", {{"correct", "seven"}, {"time", 80}}},
      {"Float US", {{"correct", 7.5}, {"time", 80}}},
      {"Minus US", {{"correct", -1}, {"time", 80}}},
      {"Huge US", {{"correct", 1000}, {"time", 80}}},
      {"Flat US", 12},
  };
  const lettersModel model = parseDayBoard(day, collator);
  ASSERT_EQ(model.score.size(), 2u);
  EXPECT_EQ(model.score[0], "008410Text US");
  EXPECT_EQ(model.score[1], "007420Ok US");
  EXPECT_TRUE(parseDayBoard(json("not a day"), collator).score.empty());
}

TEST(ChallengeBoard, KeysAreShownAsTyped) {
  const TextCollator collator("en_US");
  const lettersModel model =
      parseDayBoard({{"Mia%2EJo AU", {{"correct", 1}, {"time", 2}}}}, collator);
  ASSERT_EQ(model.username.size(), 1u);
  EXPECT_EQ(model.username[0], "Mia.Jo AU");
}

// 7 of 12 is 58.3, cut to 58, and the seconds come back as 500 - 420 = 80. The text does not hold
// the number of questions, so the caller passes it.
TEST(ChallengeBoard, RowsShowThePercentCutToAWholeNumberAndTheTime) {
  const auto maths = boardRow("007420Mia AU", 12);
  ASSERT_TRUE(maths);
  EXPECT_EQ(maths->percent, 58);
  EXPECT_EQ(maths->seconds, 80);
  EXPECT_EQ(maths->name, "Mia AU");
  EXPECT_EQ(maths->region, "AU");
  EXPECT_EQ(boardRow("007420Mia AU", 10)->percent, 70);
  EXPECT_FALSE(boardRow("000000", 10));
  EXPECT_FALSE(boardRow("00x420Mia AU", 10));
}

// The plan follows the order of the keys given, which need not be sorted. In these cases a day is
// deleted only when two newer days, neither above today, are stored: 38 goes beside 39 and 40, but
// 30 stays beside 39 alone.
TEST(ChallengeBoard, DayPlans) {
  using enum DayUse;
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int today;
    int daysLastYear;
    std::vector<DayUse> plan;
  } cases[] = {
      {"day 40 keeps 40 and 39 and deletes 38 and older",
       {"37", "38", "39", "40"},
       40,
       365,
       {Delete, Delete, Yesterday, Today}},
      {"nobody played today: yesterday still shows", {"39", "30"}, 40, 365, {Yesterday, Keep}},
      {"a clock days ahead keeps the two newest days",
       {"150", "149", "148", "140"},
       200,
       365,
       {Keep, Keep, Delete, Delete}},
      {"the newest day is kept however old", {"100"}, 200, 365, {Keep}},
      {"on 1 January the last day of a common year is yesterday",
       {"365", "1", "364"},
       1,
       365,
       {Yesterday, Today, Keep}},
      {"and of a leap year", {"366", "365"}, 1, 366, {Yesterday, Keep}},
      {"a key above today is never deleted",
       {"300", "20", "19", "18"},
       20,
       365,
       {Keep, Today, Yesterday, Delete}},
      {"keys that are no day", {"x", "-3", "0", "40"}, 40, 365, {Keep, Keep, Keep, Today}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(planDays(c.keys, c.today, c.daysLastYear), c.plan) << c.what;
}

// The last blank parts the name from the region, so a name may hold blanks itself.
TEST(ChallengeBoard, WeeklyBestRecords) {
  const auto best = weeklyBest("010073Mia AU");
  ASSERT_TRUE(best);
  EXPECT_EQ(best->name, "Mia");
  EXPECT_EQ(best->region, "AU");
  EXPECT_EQ(weeklyBest("010073Mia Jo SE")->name, "Mia Jo");
  for (const char* bad : {"", "01007", "ab0073Mia AU", "010073AU", "010073MiaAU"})
    EXPECT_FALSE(weeklyBest(bad)) << bad;
}

}  // namespace
}  // namespace quillby
