/*
 * Plays the whole challenge through the screen and checks where the score ends up: in the embedded
 * store first, then in the tree of a local HTTP server. Both tests go through play(), which seeds
 * words, child and level before loading the screen, then types answers until the run ends. The
 * expected records are built from the time the app itself stored, so no exact duration is assumed.
 */
#include <gtest/gtest.h>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "platform/database/LocalJsonTreeServer.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/spellingTest.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// Maya plays the spelling challenge at level 2 on 10 March 2026 (day 69, week 11 in Australia),
// on a device set to Australian English.
class SpellingChallengePost : public ::testing::Test {
 protected:
  SpellingChallengePost() : screen("en_AU.UTF-8") {}
  void TearDown() override { spellingTest::resetAppState(); }

  void play(int wrongAnswers) {
    WordEntries definitions;
    for (int i = 0; i < 1100; ++i) definitions.push_back({"w" + std::to_string(i), "m", "s"});
    login::definitionWords = definitions;
    login::selectedChild = "Maya";
    choice::testSelected = "challenge";
    screen.prefs().setInt("Mayachallengelevel", 2);
    screen.load("spellingTest");
    screen.tap("startTest");
    // The clock has to pass four seconds before the first answer, which is what allows a stored
    // time of at least 4 to be demanded.
    screen.seconds(4.5);
    for (int asked = 0;; ++asked) {
      screen.type(asked < wrongAnswers ? "nonsense" : spellingTest::word);
      screen.press(Key::Enter);
      // A missing next button marks the last answer and is the loop's only way out.
      if (!screen.shown("nextword")) break;
      screen.tap("nextword");
    }
    screen.settleDatabase();
  }

  ScreenFixture screen;
};

TEST_F(SpellingChallengePost, TheLastAnswerPostsToTheEmbeddedStore) {
  play(3);
  json day;
  screen.database().read(DatabasePath("DailySpellingChallenge") / 2 / 69,
                         [&](const DatabaseReply& reply) { day = reply.value; });
  screen.settleDatabase();
  ASSERT_TRUE(day.contains("Maya AU")) << day.dump();
  EXPECT_EQ(day["Maya AU"]["correct"], 7);
  const int seconds = day["Maya AU"]["time"];
  EXPECT_GE(seconds, 4);
  EXPECT_EQ(login::lastPlayedSpellingChallenge, 69);
  EXPECT_EQ(screen.prefs().getInt("MayalastPlayedSpellingChallenge"), 69);
  char record[32];
  // Score and time take three digits each, so 7 right in 5 seconds gives "007005Maya AU".
  std::snprintf(record, sizeof record, "007%03dMaya AU", seconds);
  EXPECT_EQ(login::bestWeeklySpellingChallengePlayer, record);
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(SpellingChallengePost, WithADatabaseAddressSetThePostGoesToTheHostedDatabase) {
  LocalJsonTreeServer server("family-token");
  CurlHttpClient http(screen.log());
  screen.useHttp(http);
  screen.settings().set("databaseUrl", server.address());
  screen.settings().set("databaseToken", "family-token");
  // Comes after the settings, so the app starts with them, and before play() sets up the child and
  // the words.
  screen.restart("login");
  play(0);
  const json tree = server.tree();
  const json& player = tree["DailySpellingChallenge"]["2"]["69"]["Maya AU"];
  EXPECT_EQ(player["correct"], 10) << tree.dump();
  const int seconds = player["time"];
  char record[32];
  std::snprintf(record, sizeof record, "010%03dMaya AU", seconds);
  EXPECT_EQ(tree["BestSpellingChallenge"]["11"]["2"], record);
  EXPECT_FALSE(screen.log().capturedContains(LogLevel::Info, "family-token"));
  EXPECT_FALSE(screen.log().capturedContains(LogLevel::Error, "family-token"));
}

}  // namespace
}  // namespace quillby
