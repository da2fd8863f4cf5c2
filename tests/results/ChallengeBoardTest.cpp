/*
 * Checks the daily challenge board from stored players to displayed rows. A player's result
 * becomes a ranking string of fixed width, so sorting text in descending order also ranks the
 * players, and boardRow later takes that string apart again. Other tests cover the upkeep of
 * stored days: groupDays splits a level into groups by day and year, and planDays decides from
 * their dates which to show, keep or delete. The last test reads the record of a week's best
 * player.
 */
#include "results/ChallengeBoard.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/localization/Collation.hpp"

namespace quillby {
namespace {

using nlohmann::json;
using namespace std::chrono;

TEST(ChallengeBoard, RankingStringsJoinTheRightAnswersTheTimeLeftAndThePlayer) {
  // Three digits of right answers, then three of time left out of 500, then the player: 500 - 73
  // gives 427. At 500 seconds nothing is left, hence 000.
  EXPECT_EQ(rankingString(10, 73, "Mia AU"), "010427Mia AU");
  EXPECT_EQ(rankingString(0, 500, "Kim GB"), "000000Kim GB");
}

TEST(ChallengeBoard, PlayersRankByRightAnswersThenTimeThenKeyDescending) {
  const TextCollator collator("en_US");
  const json day = {{"Leo US", {{"correct", 9}, {"time", 60}}},
                    {"Ann GB", {{"correct", 9}, {"time", 45}}},
                    {"Zoe AU", {{"correct", 10}, {"time", 120}}},
                    {"Bob US", {{"correct", 9}, {"time", 45}}}};
  const lettersModel model = parseDayBoard(day, collator);
  ASSERT_EQ(model.score.size(), 4u);
  // Zoe's ten right answers beat nine, although 120 seconds leave only 380. Among the nines, 45
  // seconds leave 455 and beat the 440 of Leo. Bob and Ann are equal in both numbers, and the
  // descending order puts Bob first.
  EXPECT_EQ(model.score[0], "010380Zoe AU");
  EXPECT_EQ(model.score[1], "009455Bob US");
  EXPECT_EQ(model.score[2], "009455Ann GB");
  EXPECT_EQ(model.score[3], "009440Leo US");
  EXPECT_EQ(model.username.size(), 4u);
}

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
  // Text US gives 8 and 500 - 90 = 410, Ok US gives 7 and 500 - 80 = 420. A count of 1000 is left
  // out, as it would not fit the three digits.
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
  // The stored key holds %2E in place of the dot, and the reader turns it back.
  EXPECT_EQ(model.username[0], "Mia.Jo AU");
}

TEST(ChallengeBoard, RowsShowThePercentCutToAWholeNumberAndTheTime) {
  const auto maths = boardRow("007420Mia AU", 12);
  ASSERT_TRUE(maths);
  // 7 of 12 is 58.33, cut to 58. The 420 in the string is time left, so the time used is 500 - 420
  // = 80.
  EXPECT_EQ(maths->percent, 58);
  EXPECT_EQ(maths->seconds, 80);
  EXPECT_EQ(maths->name, "Mia AU");
  EXPECT_EQ(maths->region, "AU");
  EXPECT_EQ(boardRow("007420Mia AU", 10)->percent, 70);
  // Refused for want of a player after the six digits; the next has a letter among them.
  EXPECT_FALSE(boardRow("000000", 10));
  EXPECT_FALSE(boardRow("00x420Mia AU", 10));
}

// What the read does with each day key of a level whose players were stored without their year.
std::vector<DayUse> planOfKeys(const std::vector<std::string>& keys, year_month_day today) {
  json level = json::object();
  for (const auto& key : keys) level[key] = {{"Mia AU", {{"correct", 1}, {"time", 2}}}};
  const auto groups = groupDays(level, today);
  std::vector<std::optional<sys_days>> dates;
  for (const auto& group : groups) dates.push_back(group.date);
  // The dates and the plan run parallel to the groups, so one index serves all three.
  const auto plan = planDays(dates, sys_days{today});
  // A json object holds its keys in text order, which can differ from the order in a case. Each
  // plan is therefore looked up by its day key and returned in the case's own order.
  std::vector<DayUse> byKey;
  for (const auto& key : keys)
    for (std::size_t at = 0; at < groups.size(); ++at)
      if (groups[at].dayKey == key) byKey.push_back(plan[at]);
  return byKey;
}

// Day 40 is 9 February; in 2027 day 1 follows day 365 of 2026, in 2025 day 366 of 2024.
TEST(ChallengeBoard, DayPlans) {
  using enum DayUse;
  // In these cases the two newest dates stay and older ones are deleted. Day 30 survives beside 39
  // because only one date is newer, while 148 goes because 149 and 150 both are. The July date is
  // day 200. Keys that give no date are kept.
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    year_month_day today;
    std::vector<DayUse> plan;
  } cases[] = {
      {"day 40 keeps 40 and 39 and deletes 38 and older",
       {"37", "38", "39", "40"},
       2026y / February / 9,
       {Delete, Delete, Yesterday, Today}},
      {"nobody played today: yesterday still shows",
       {"39", "30"},
       2026y / February / 9,
       {Yesterday, Keep}},
      {"a clock days ahead keeps the two newest days",
       {"150", "149", "148", "140"},
       2026y / July / 19,
       {Keep, Keep, Delete, Delete}},
      {"the newest day is kept however old", {"100"}, 2026y / July / 19, {Keep}},
      {"on 1 January the last day of a common year is yesterday, the one before is old",
       {"365", "1", "364"},
       2027y / January / 1,
       {Yesterday, Today, Delete}},
      {"and of a leap year", {"366", "365"}, 2025y / January / 1, {Yesterday, Keep}},
      {"a key above today is of the year before, so it is gone before its number comes round",
       {"300", "20", "19", "18"},
       2026y / January / 20,
       {Delete, Today, Yesterday, Delete}},
      {"day 366 after common years is years old",
       {"366", "2", "1"},
       2027y / January / 2,
       {Delete, Today, Yesterday}},
      {"keys that are no day",
       {"x", "-3", "0", "367", "40"},
       2026y / February / 9,
       {Keep, Keep, Keep, Keep, Today}},
  };
  for (const Case& c : cases) EXPECT_EQ(planOfKeys(c.keys, c.today), c.plan) << c.what;
}

// Players stored with their year: a day number that comes round again holds last year's players
// beside today's, and only today's are shown.
TEST(ChallengeBoard, PlayersOfAnotherYearInADayNodeAreTheirOwnGroup) {
  const json level = {
      {"360",
       {{"Old AU", {{"correct", 10}, {"time", 50}, {"year", 2026}}},
        {"New US", {{"correct", 5}, {"time", 60}, {"year", 2027}}},
        {"Legacy GB", {{"correct", 3}, {"time", 70}}}}},  // no year: the nearest past day 360
      {"359", {{"Ann GB", {{"correct", 1}, {"time", 9}, {"year", 2027}}}}},
      {"361", {{"Last SE", {{"correct", 2}, {"time", 9}, {"year", 2026}}}}},
      {"100", {{"Odd US", {{"correct", 2}, {"time", 9}, {"year", "2027"}}}}},  // not a year
  };
  const year_month_day today = 2027y / December / 26;  // day 360
  const auto groups = groupDays(level, today);
  std::vector<std::optional<sys_days>> dates;
  for (const auto& group : groups) dates.push_back(group.date);
  const auto plan = planDays(dates, sys_days{today});
  std::map<std::string, DayUse> byPlayer;
  std::map<std::string, bool> whole;
  for (std::size_t at = 0; at < groups.size(); ++at)
    for (const auto& [player, entry] : groups[at].players.items()) {
      byPlayer[player] = plan[at];
      whole[player] = groups[at].wholeDay;
    }
  using enum DayUse;
  // Legacy GB has no year and falls on the nearest day 360, which is today. Odd US has its year as
  // text, so its group gets no date and is kept.
  EXPECT_EQ(byPlayer, (std::map<std::string, DayUse>{{"Old AU", Delete},
                                                     {"New US", Today},
                                                     {"Legacy GB", Today},
                                                     {"Ann GB", Yesterday},
                                                     {"Last SE", Delete},
                                                     {"Odd US", Keep}}));
  EXPECT_FALSE(whole["Old AU"]) << "deleted alone, not with today's players";
  // Last SE is the only player under 361, so that day's node can go as one; Old AU shares 360 with
  // others.
  EXPECT_TRUE(whole["Last SE"]);

  // A player dated after today: this clock runs behind the others, so nothing is deleted.
  EXPECT_EQ(
      planDays({sys_days{2027y / December / 29}, sys_days{2027y / December / 1}}, sys_days{today}),
      (std::vector<DayUse>{Keep, Keep}));
}

TEST(ChallengeBoard, WeeklyBestRecords) {
  // Six digits come first, and the last space divides name from region, so Mia Jo SE keeps the
  // space inside the name.
  const auto best = weeklyBest("010073Mia AU");
  ASSERT_TRUE(best);
  EXPECT_EQ(best->name, "Mia");
  EXPECT_EQ(best->region, "AU");
  EXPECT_EQ(weeklyBest("010073Mia Jo SE")->name, "Mia Jo");
  // None of these has six leading digits followed by a name, a space and a region.
  for (const char* bad : {"", "01007", "ab0073Mia AU", "010073AU", "010073MiaAU"})
    EXPECT_FALSE(weeklyBest(bad)) << bad;
}

}  // namespace
}  // namespace quillby
