/*
 * Checks how a finished challenge becomes stored results, from the score strings up to two
 * databases racing for one record. A post writes a daily entry per player and a weekly best per
 * level, and also updates the login statics and the child's preferences. The fixture runs this
 * through a screen's engine and reads the nodes back, while the race test uses a local server over
 * HTTP. Database work completes later, so each check has to follow a settle.
 */
#include "core/ChallengePost.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include "core/choice.hpp"
#include "core/login.hpp"

#include "platform/database/DatabaseTestSupport.hpp"
#include "platform/database/HostedDatabase.hpp"
#include "platform/database/LocalJsonTreeServer.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

using nlohmann::json;

TEST(ChallengeRules, ScoreStringsAndRecords) {
  // Three digits of right answers, then three of seconds: 10 and 73 give 010 and 073. The padding
  // keeps both parts at fixed places, so recordedPlay can split them again.
  EXPECT_EQ(challengeScore(10, 73), "010073");
  EXPECT_EQ(challengeScore(0, 500), "000500");
  EXPECT_EQ(challengeScore(12, 5), "012005");
  EXPECT_EQ(playerKey("Mia", "AU"), "Mia AU");
  EXPECT_EQ(cappedChallengeSeconds(615), 500);
  EXPECT_EQ(dailyChallengeNode(ChallengeKind::Addition, 2, 150).text(),
            "DailyAdditionChallenge/2/150");
  EXPECT_EQ(weeklyBestNode(ChallengeKind::Subtraction, 31, 3).text(),
            "BestSubtractionChallenge/31/3");

  const auto play = recordedPlay("010073Mia AU");
  ASSERT_TRUE(play);
  EXPECT_EQ(play->correct, 10);
  EXPECT_EQ(play->seconds, 73);
  // The first six characters must all be digits. The last string has a space where a digit
  // belongs, which a lenient number parser would skip.
  for (const char* unreadable : {"", "01007", "01a073Mia AU", "player AU", " 10073Mia AU"})
    EXPECT_FALSE(recordedPlay(unreadable)) << unreadable;
}

// A post on the fixture's day, 10 March 2026, by Mia on an Australian device at level 2.
class ChallengePosting : public testing::Test {
 protected:
  ChallengePosting() : screen("en_AU.UTF-8") {
    login::selectedChild = "Mia";
    choice::challengeLevel = 2;
    // Day 69 is 10 March in a year without a leap day: 31 + 28 + 10.
    login::dayOfYear = 69;
  }

  // The reply callback writes to the local value by reference, so the database must be settled
  // before the function returns; otherwise the result would still be null.
  json node(const DatabasePath& path) {
    json value;
    screen.database().read(path, [&](const DatabaseReply& reply) { value = reply.value; });
    screen.settleDatabase();
    return value;
  }
  void post(int correct, int seconds) {
    postChallenge(screen.engine().services(), ChallengeKind::Spelling, correct, seconds);
    screen.settleDatabase();
  }

  ScreenFixture screen;
  // The ISO week of 10 March 2026.
  const DatabasePath week = weeklyNode(ChallengeKind::Spelling, 11);
  const DatabasePath record = weeklyBestNode(ChallengeKind::Spelling, 11, 2);
};

TEST_F(ChallengePosting, APostWritesThePlayerTheLastPlayedDayAndAFirstRecord) {
  post(10, 73);
  EXPECT_EQ(node(DatabasePath("DailySpellingChallenge") / 2 / 69),
            (json{{"Mia AU", {{"correct", 10}, {"time", 73}, {"year", 2026}}}}));
  EXPECT_EQ(node(record), json("010073Mia AU"));
  EXPECT_EQ(login::bestWeeklySpellingChallengePlayer, "010073Mia AU");
  EXPECT_EQ(login::lastPlayedSpellingChallenge, 69);
  EXPECT_EQ(screen.prefs().getInt("MialastPlayedSpellingChallenge"), 69);
  EXPECT_EQ(screen.prefs().getInt("MialastPlayedSpellingChallengeYear"), 2026);
  // Clearing the year in memory means the next check can pass only if loadLastPlayedYears brings
  // 2026 back from the preferences.
  login::lastPlayedSpellingChallengeYear = 0;
  loadLastPlayedYears(screen.prefs(), "Mia");  // as when the child is picked again
  EXPECT_TRUE(playedOn(ChallengeKind::Spelling, 69, 2026));
  // The day number alone isn't enough: day 69 comes round again in 2027 and must not count as
  // already played.
  EXPECT_FALSE(playedOn(ChallengeKind::Spelling, 69, 2027));
  // After a single post the total is the score read as a number, so the leading zero goes: 10 *
  // 1000 + 73 = 10073.
  EXPECT_EQ(screen.prefs().getInt("MiatotalWeeklySpellingChallengeScore"), 10073);
  EXPECT_EQ(login::lastPlayedMultiplicationChallenge, 0);
}

TEST_F(ChallengePosting, ALongTimeIsPostedAsFiveHundredSeconds) {
  post(3, 615);
  EXPECT_EQ(node(DatabasePath("DailySpellingChallenge") / 2 / 69 / "Mia AU"),
            (json{{"correct", 3}, {"time", 500}, {"year", 2026}}));
  EXPECT_EQ(node(record), json("003500Mia AU"));
}

TEST_F(ChallengePosting, OnlyABetterPlayReplacesTheWeeksRecord) {
  // Years are kept beside the records under the same level key, so "2" here dates the record of
  // level 2.
  const json thisYear = {{"2", 2026}};
  const struct {
    json held;
    json years;
    const char* after;
  } cases[] = {
      {nullptr, nullptr, "010073Mia AU"},
      {"009060Leo US", thisYear, "010073Mia AU"},  // more right answers
      {"010080Leo US", thisYear, "010073Mia AU"},  // as many, in less time
      {"010060Leo US", thisYear, "010060Leo US"},  // as many, in more time: a longer time is worse
      {"010073Leo US", thisYear, "010073Leo US"},  // a tie keeps the record
      {"011400Leo US", thisYear, "011400Leo US"},
      {"abc123Leo US", thisYear, "010073Mia AU"},  // not a score: ignored
      {42, thisYear, "010073Mia AU"},
      // A record of week 11 of another year, or of no known year, is no record of this week.
      {"011400Leo US", {{"2", 2025}}, "010073Mia AU"},
      {"011400Leo US", nullptr, "010073Mia AU"},
      {"011400Leo US", {{"2", "2026"}}, "010073Mia AU"},
  };
  for (const auto& [held, years, after] : cases) {
    // Put back to a placeholder for each case, so that a value left by the previous one can't
    // satisfy the last check.
    login::bestWeeklySpellingChallengePlayer = "000000player AU";
    screen.database().set(week, {{"2", held}, {"3", "012100Kim GB"}, {"years", years}});
    post(10, 73);
    EXPECT_EQ(node(record), json(after)) << held.dump() << " " << years.dump();
    // The year must be 2026 after every case, also where the old one was 2025, text or absent;
    // otherwise the new record would itself count as undated at the next post.
    EXPECT_EQ(node(week / "years" / 2), json(2026)) << held.dump() << " " << years.dump();
    EXPECT_EQ(node(week / 3), json("012100Kim GB")) << "other levels stay";
    // A kept record must reach the login static too, so a losing post leaves the holder's string
    // there and not the player's own.
    const bool kept = std::string(after) != "010073Mia AU";
    EXPECT_EQ(login::bestWeeklySpellingChallengePlayer, kept ? after : "010073Mia AU");
  }
}

// Two devices post at the same moment: both read the same record, and the later write is the
// worse play. The worse write is refused for the changed node and, compared again, left out.
TEST(ChallengeWeeklyBest, TwoDevicesPostingAtOnceKeepTheBetterPlay) {
  LocalJsonTreeServer server;
  Log log;
  CurlHttpClient http(log);
  HostedDatabase better(http, server.address(), "", log);
  HostedDatabase worse(http, server.address(), "", log);
  const IsoWeek week{2026, 11};
  // The starting record is 5 right in 100 seconds. Both plays beat it, with 10 and 6 right, so
  // each device has reason to write after its first read.
  server.setTree(
      {{"BestSpellingChallenge", {{"11", {{"2", "005100Kim GB"}, {"years", {{"2", 2026}}}}}}}});
  postWeeklyBest(better, ChallengeKind::Spelling, 2, week, {10, 73}, "010073Mia AU");
  postWeeklyBest(worse, ChallengeKind::Spelling, 2, week, {6, 90}, "006090Leo US");
  const auto reads = [&] {
    int count = 0;
    for (const auto& request : server.seen()) count += request.method == "GET" ? 1 : 0;
    return count;
  };
  // Waits up to about five seconds for both reads to reach the server. Settling before that could
  // let the better write land before the second read, and the two posts would no longer collide.
  for (int wait = 0; wait < 5000 && reads() < 2; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(reads(), 2) << "both devices have read the old record";
  settle(better);
  settle(worse);
  EXPECT_EQ(server.tree()["BestSpellingChallenge"]["11"]["2"], json("010073Mia AU"));
  EXPECT_EQ(login::bestWeeklySpellingChallengePlayer, "010073Mia AU");
}

// Both numbers differ between the posts, so an entry mixing them, such as 6 right in 200 seconds,
// would show. The record moves as well, since 6 right beats 4.
TEST_F(ChallengePosting, ALaterPostOfTheSameDayReplacesBothValuesAtOnce) {
  post(4, 200);
  post(6, 100);
  EXPECT_EQ(node(DatabasePath("DailySpellingChallenge") / 2 / 69 / "Mia AU"),
            (json{{"correct", 6}, {"time", 100}, {"year", 2026}}));
  EXPECT_EQ(node(record), json("006100Mia AU"));
}

}  // namespace
}  // namespace quillby
