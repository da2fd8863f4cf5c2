/*
 * Checks how a finished challenge becomes fixed-width score text, node paths and stored values,
 * first through the plain functions and then through postChallenge with the fixture's database and
 * preferences. The child, level and day are static fields of login and choice, so the test class
 * sets them before a post. Both post and node settle the database before they return, which lets
 * the expectations after them look at finished writes.
 */
#include "core/ChallengePost.hpp"

#include <gtest/gtest.h>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

using nlohmann::json;

TEST(ChallengeRules, ScoreStringsAndRecords) {
  // Right answers fill the first three digits and seconds the last three, so 12 right in 5 seconds
  // gives "012005".
  EXPECT_EQ(challengeScore(10, 73), "010073");
  EXPECT_EQ(challengeScore(0, 500), "000500");
  EXPECT_EQ(challengeScore(12, 5), "012005");
  EXPECT_EQ(playerKey("Mia", "AU"), "Mia AU");
  EXPECT_EQ(cappedChallengeSeconds(615), 500);
  // The two paths order their numbers differently: the daily node takes level then day, the weekly
  // one takes week then level.
  EXPECT_EQ(dailyChallengeNode(ChallengeKind::Addition, 2, 150).text(),
            "DailyAdditionChallenge/2/150");
  EXPECT_EQ(weeklyBestNode(ChallengeKind::Subtraction, 31, 3).text(),
            "BestSubtractionChallenge/31/3");

  const auto play = recordedPlay("010073Mia AU");
  ASSERT_TRUE(play);
  EXPECT_EQ(play->correct, 10);
  EXPECT_EQ(play->seconds, 73);
  // In turn: empty, one digit short, a letter among the digits, a name where the score belongs,
  // and a space where the first digit belongs.
  for (const char* unreadable : {"", "01007", "01a073Mia AU", "player AU", " 10073Mia AU"})
    EXPECT_FALSE(recordedPlay(unreadable)) << unreadable;
}

// A post on the fixture's day, 10 March 2026, by Mia on an Australian device at level 2.
class ChallengePosting : public testing::Test {
 protected:
  ChallengePosting() : screen("en_AU.UTF-8") {
    login::selectedChild = "Mia";
    choice::challengeLevel = 2;
    // 10 March is day 31 + 28 + 10 = 69 of 2026.
    login::dayOfYear = 69;
  }

  json node(const DatabasePath& path) {
    json value;
    // The reply handler writes to the local value by reference, so the database must settle before
    // this function returns.
    screen.database().read(path, [&](const DatabaseReply& reply) { value = reply.value; });
    screen.settleDatabase();
    return value;
  }
  void post(int correct, int seconds) {
    postChallenge(screen.engine().services(), ChallengeKind::Spelling, correct, seconds);
    screen.settleDatabase();
  }

  ScreenFixture screen;
  // The week of 10 March 2026 where weeks start on Monday and week 1 holds 1 January.
  const DatabasePath record = weeklyBestNode(ChallengeKind::Spelling, 11, 2);
};

TEST_F(ChallengePosting, APostWritesThePlayerTheLastPlayedDayAndAFirstRecord) {
  post(10, 73);
  EXPECT_EQ(node(DatabasePath("DailySpellingChallenge") / 2 / 69),
            (json{{"Mia AU", {{"correct", 10}, {"time", 73}}}}));
  // Week 1 begins on Monday 29 December 2025, and ten weeks later, on 9 March, week 11 begins.
  EXPECT_EQ(node(record), json("010073Mia AU"));
  EXPECT_EQ(login::bestWeeklySpellingChallengePlayer, "010073Mia AU");
  EXPECT_EQ(login::lastPlayedSpellingChallenge, 69);
  EXPECT_EQ(screen.prefs().getInt("MialastPlayedSpellingChallenge"), 69);
  // The weekly total is a number, 10 * 1000 + 73, so it lacks the leading zero of the record's
  // text.
  EXPECT_EQ(screen.prefs().getInt("MiatotalWeeklySpellingChallengeScore"), 10073);
  EXPECT_EQ(login::lastPlayedMultiplicationChallenge, 0);
}

TEST_F(ChallengePosting, ALongTimeIsPostedAsFiveHundredSeconds) {
  post(3, 615);
  EXPECT_EQ(node(DatabasePath("DailySpellingChallenge") / 2 / 69 / "Mia AU"),
            (json{{"correct", 3}, {"time", 500}}));
  EXPECT_EQ(node(record), json("003500Mia AU"));
}

TEST_F(ChallengePosting, OnlyABetterPlayReplacesTheWeeksRecord) {
  const struct {
    json held;
    const char* after;
  } cases[] = {
      {nullptr, "010073Mia AU"},
      {"009060Leo US", "010073Mia AU"},  // more right answers
      {"010080Leo US", "010073Mia AU"},  // as many, in less time
      {"010060Leo US", "010060Leo US"},  // as many, in more time: a longer time is worse
      {"010073Leo US", "010073Leo US"},  // a tie keeps the record
      {"011400Leo US", "011400Leo US"},
      {"abc123Leo US", "010073Mia AU"},  // not a score: ignored
      {42, "010073Mia AU"},
  };
  for (const auto& [held, after] : cases) {
    // The previous round's post changed both the static best and the node, so both are set again
    // before the next one.
    login::bestWeeklySpellingChallengePlayer = "000000player AU";
    screen.database().set(record, held);
    post(10, 73);
    EXPECT_EQ(node(record), json(after)) << held.dump();
    EXPECT_EQ(login::bestWeeklySpellingChallengePlayer, after) << held.dump();
  }
}

TEST_F(ChallengePosting, ALaterPostOfTheSameDayReplacesBothValuesAtOnce) {
  post(4, 200);
  post(6, 100);
  EXPECT_EQ(node(DatabasePath("DailySpellingChallenge") / 2 / 69 / "Mia AU"),
            (json{{"correct", 6}, {"time", 100}}));
  EXPECT_EQ(node(record), json("006100Mia AU"));
}

}  // namespace
}  // namespace quillby
