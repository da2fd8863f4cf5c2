#include "maths/tablesTester.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "maths/MathsQuestions.hpp"
#include "maths/MathsRecords.hpp"
#include "maths/MathsScreenTest.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/prefs/MemoryPreferenceStore.hpp"

namespace quillby {
namespace {

// The maths screen's test, with the child's entries on the best-times boards.
class MathsScreen : public MathsScreenTest {
 protected:
  // The entry of Maya (on a US device) on a table's best-times board; null when there is none.
  nlohmann::json bestTimeOnBoard(const char* kind, int table) {
    // Starts as null, and the callback writes into it by reference. The database therefore has to
    // settle before the return, both to have the reply and because the local is gone afterwards.
    nlohmann::json value;
    screen.database().read(bestTimeNode(kind, table, "Maya US"),
                           [&](const DatabaseReply& reply) { value = reply.value; });
    screen.settleDatabase();
    return value;
  }
};

TEST_F(MathsScreen, AsksEveryMultiplierOfTheTableOnce) {
  openTable("basic", "three");
  screen.tap("testMeButton");
  screen.tap("startButton");
  std::set<std::string> questions;
  for (int question = 1; question <= 12; ++question) {
    questions.insert(screen.text("questionText"));
    answer(true);
  }
  std::set<std::string> expected;
  for (int r = 1; r <= 12; ++r) expected.insert(std::to_string(r) + " × 3");
  EXPECT_EQ(questions, expected);
  EXPECT_EQ(tablesTester::currentTableResults.size(), 12u);
  EXPECT_TRUE(screen.errors().empty());
}

// On a desktop the keypad takes the number keys, Enter gives the answer and Escape goes back.
TEST_F(MathsScreen, TheKeyboardAnswersOnTheKeypad) {
  openTable("basic", "three");
  screen.press(Key::Enter);  // the alert's main button: test me
  EXPECT_FALSE(screen.shown("testOrPracticeAlert"));
  screen.tap("startButton");
  screen.type("9");
  // Takes the 9 off again. If Backspace did nothing, the entry would be 9 followed by the right
  // answer.
  screen.press(Key::Backspace);
  screen.type(std::to_string(tester().theAnswer));
  screen.press(Key::Enter);
  // Gets past the pause that follows an answer, so the result is recorded before it is counted.
  screen.seconds(1.1);
  ASSERT_EQ(tablesTester::currentTableResults.size(), 1u);
  screen.press(Key::Escape);
  EXPECT_EQ(screen.sceneName(), "tablesTestSelection");
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(MathsScreen, AFirstAllRightTestKeepsItsTimeAndPaysFifteenCoins) {
  openTable("basic", "four");
  takeTest(0, 8);
  // Eleven timed questions with their pauses; the twelfth is not timed.
  const int seconds = static_cast<int>(tester().timeCounter);
  // Each of the eleven timed questions takes 8 seconds plus a pause of about 1.1, so about 100.1
  // in all. The tolerance accepts whole seconds from 99 to 101.
  EXPECT_NEAR(seconds, 11 * 9.1, 1.5);
  // The array counts from 0 and the tables from 1, so the four times table is at index 3.
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestTimesbasic", 0, 12)[3], seconds);
  EXPECT_EQ(login::coinsCounter, 15);
  EXPECT_EQ(screen.prefs().getInt("Mayacoins", 0), 15);
  EXPECT_TRUE(screen.shown("bestTimeAlert"));
  EXPECT_EQ(screen.text("bestTimeAlertText"), "Your best time:");
  EXPECT_EQ(screen.text("timeText"), std::to_string(seconds));
  EXPECT_TRUE(login::postingMathResults);
  EXPECT_TRUE(screen.shown("seeResultsButton"));
  // Every player sees the new time on the table's board.
  EXPECT_EQ(bestTimeOnBoard("basic", 4), std::to_string(seconds) + " Maya US");
}

TEST_F(MathsScreen, OnlyAFasterTimeIsANewBest) {
  struct Case {
    double secondsPerQuestion;
    int coins;
    bool newBest;
  };
  // Against a stored best of 95, 8 seconds a question gives 11 * 9.1 = 100.1 and is slower, while
  // 6 seconds gives 11 * 7.1 = 78.1 and is faster. An all-right test pays 5 coins, or 15 with a
  // new best. The slower case must come first: nothing clears the board between rounds, and that
  // case expects no entry on it.
  const Case cases[] = {{8, 5, false}, {6, 15, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsPerQuestion);
    screen.arrayPrefs().setIntArray("MayabestTimesbasic",
                                    std::vector<int>{0, 0, 0, 95, 0, 0, 0, 0, 0, 0, 0, 0});
    // Coins and the posting flag are static and would carry over from the round before.
    login::coinsCounter = 0;
    login::postingMathResults = false;
    openTable("basic", "four");
    takeTest(0, c.secondsPerQuestion);
    EXPECT_EQ(login::coinsCounter, c.coins);
    EXPECT_EQ(login::postingMathResults, c.newBest);
    EXPECT_EQ(screen.shown("bestTimeAlert"), c.newBest);
    EXPECT_EQ(bestTimeOnBoard("basic", 4).is_null(), !c.newBest);
    if (c.newBest) {
      EXPECT_EQ(screen.text("bestTimeAlertText"), "New best time:");
    }
  }
}

// A stored best time no run can make is no best time yet: the table shows none and the first
// all-right test is a first best time, with its coins and its post.
TEST_F(MathsScreen, AnImpossibleStoredBestTimeReadsAsNone) {
  for (const int stored : {-5, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(stored);
    screen.arrayPrefs().setIntArray("MayabestTimesbasic",
                                    std::vector<int>{0, 0, 0, stored, 0, 0, 0, 0, 0, 0, 0, 0});
    login::coinsCounter = 0;
    login::postingMathResults = false;
    choice::tablesTypeSelected = "basic";
    screen.load("tablesTestSelection");
    EXPECT_FALSE(screen.shown("completed4"));
    EXPECT_EQ(screen.text("bestTime4"), "");
    openTable("basic", "four");
    takeTest(0, 1);
    EXPECT_EQ(login::coinsCounter, 15);
    EXPECT_EQ(screen.text("bestTimeAlertText"), "Your best time:");
    EXPECT_GT(screen.arrayPrefs().getIntArray("MayabestTimesbasic")[3], 0);
    EXPECT_TRUE(login::postingMathResults);
  }
}

// The app is killed after each possible number of the test's last commits: the coins of full
// marks, the best time and its coins are all kept or none is.
TEST_F(MathsScreen, ATestCutShortKeepsItsBestTimeAndCoinsTogether) {
  for (int commits = 0; commits <= 3; ++commits) {
    SCOPED_TRACE(std::to_string(commits) + " commits before the kill");
    MemoryPreferenceStore store;
    screen.usePrefs(&store);
    screen.restart("tablesMenu");
    SetUp();
    openTable("basic", "four");
    screen.tap("testMeButton");
    screen.tap("startButton");
    for (int question = 1; question <= 12; ++question) {
      if (question == 12) store.loseCommitsAfter(commits);
      answer(true, 1);
    }
    const bool kept = store.hasKey("MayabestTimesbasic");
    EXPECT_EQ(store.getInt("Mayacoins"), kept ? 15 : 0);
  }
  screen.usePrefs(nullptr);
}

TEST_F(MathsScreen, AWrongAnswerShowsTheAnswerAndKeepsNoBestTime) {
  openTable("subtraction", "five");
  screen.tap("testMeButton");
  screen.tap("startButton");
  // Subtraction adds 12 to the drawn number before taking the table away: a randomNumber of 3 asks
  // 15 - 5 and expects 10.
  EXPECT_EQ(tester().theAnswer, tester().randomNumber + 12 - 5);
  answer(false);
  // The answer shows during the pause and the next question follows it.
  for (int question = 2; question <= 12; ++question) answer(true);
  EXPECT_EQ(login::coinsCounter, 0);
  EXPECT_EQ(screen.text("correctAnswerText"), "Your result was 11 out of 12");
  // Zero stands for "no time yet", so twelve zeros show that one wrong answer is enough to keep
  // the time from being stored.
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestTimessubtraction", 0, 12),
            std::vector<int>(12, 0));
  EXPECT_FALSE(screen.shown("bestTimeAlert"));
}

TEST_F(MathsScreen, SubmitDuringThePauseIsIgnored) {
  openTable("basic", "two");
  screen.tap("testMeButton");
  screen.tap("startButton");
  screen.tap("key1");
  screen.tap("submitKey");
  // Read after the first submit, while its pause is still running. The two further taps come with
  // no time passing in between, so the counter must not move.
  const int asked = tester().questionCounter;
  screen.tap("submitKey");
  screen.tap("submitKey");
  EXPECT_EQ(tester().questionCounter, asked);
  // The 1 added on both sides cancels out: correctNumber must be 0, or 1 if the typed 1 happened
  // to be right. A submit counted twice would push it higher.
  EXPECT_EQ(tester().correctNumber + 1, 1 + (tester().theAnswer == 1 ? 1 : 0));
}

// The third advanced table is the 25 times table. While questions are asked tableNumber holds the
// value 25; once the test is over it holds the index 3, which picks slot 2 of the stored times and
// the node of the board. Keeping 25 there would point far outside the twelve slots.
TEST_F(MathsScreen, AdvancedTablesAreAskedByValueAndKeptByIndex) {
  openTable("advanced", "three");
  EXPECT_EQ(tablesTestSelection::tableNumber, 25);
  // Asks exists first, so shown is only called for an object that is there. An absent button and a
  // hidden one both pass.
  EXPECT_FALSE(screen.exists("eight") && screen.shown("eight"));
  takeTest(0, 5);
  EXPECT_EQ(tablesTestSelection::tableNumber, 3);
  EXPECT_NE(screen.arrayPrefs().getIntArray("MayabestTimesadvanced", 0, 12)[2], 0);
  // Posted under the index, as the table choice reads it.
  EXPECT_TRUE(bestTimeOnBoard("advanced", 3).is_string());
}

TEST_F(MathsScreen, TheTableChoiceShowsTheKindsSignsAndBestTimes) {
  screen.arrayPrefs().setIntArray("MayabestTimesbasic",
                                  std::vector<int>{0, 0, 0, 0, 0, 0, 45, 0, 0, 0, 0, 0});
  choice::tablesTypeSelected = "basic";
  screen.load("tablesTestSelection");
  EXPECT_TRUE(screen.shown("completed7"));
  EXPECT_EQ(screen.text("bestTime7"), "45");
  EXPECT_FALSE(screen.shown("completed6"));
  choice::tablesTypeSelected = "subtraction";
  screen.load("tablesTestSelection");
  const auto& signs = screen.object("number9signs").children();
  EXPECT_FALSE(signs[0]->activeSelf());
  EXPECT_TRUE(signs[2]->activeSelf());
  choice::tablesTypeSelected = "advanced";
  screen.load("tablesTestSelection");
  EXPECT_EQ(screen.text("test6"), "125");
  EXPECT_FALSE(screen.shown("twelve"));
  screen.tap("bestPlayers3");
  EXPECT_TRUE(tablesTestSelection::viewingbestplayers);
  // The results screen reads the board by the index and shows the table by its value.
  EXPECT_EQ(screen.sceneName(), "results");
  EXPECT_EQ(tablesTestSelection::tableNumber, 25);
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(MathsScreen, AChallengeDrawsItsTablesFromTheLevel) {
  screen.prefs().setInt("Mayachallengelevel", 1);
  choice::testSelected = "timestables";
  choice::tablesTypeSelected = "addition";
  screen.load("TablesTester");
  EXPECT_FALSE(screen.shown("testOrPracticeAlert"));
  EXPECT_FALSE(login::playingAGame);
  screen.tap("startButton");
  for (int question = 1; question <= 12; ++question) {
    EXPECT_LE(tester().randomNumber, 6);
    EXPECT_LE(tablesTestSelection::tableNumber, 4);
    answer(true);
  }
  EXPECT_EQ(login::coinsCounter, 5);
  EXPECT_EQ(screen.arrayPrefs().getIntArray("MayabestTimesaddition", 0, 12),
            std::vector<int>(12, 0));

  // The twelfth answer posts the addition challenge.
  screen.settleDatabase();
  EXPECT_EQ(login::lastPlayedAdditionChallenge, login::dayOfYear);
  EXPECT_EQ(login::lastPlayedSpellingChallenge, 0);
  nlohmann::json player;
  screen.database().read(DatabasePath("DailyAdditionChallenge") / 1 / login::dayOfYear / "Maya US",
                         [&](const DatabaseReply& reply) { player = reply.value; });
  screen.settleDatabase();
  EXPECT_EQ(player["correct"], 12) << player.dump();
  // A challenge keeps no best time and posts none.
  nlohmann::json boards;
  screen.database().read(DatabasePath("MathBestTimes"),
                         [&](const DatabaseReply& reply) { boards = reply.value; });
  screen.settleDatabase();
  EXPECT_TRUE(boards.is_null());
}

// Leaves the tester twice, once from the opening alert and once after choosing the test, and both
// must land on the table choice. From there each step back goes one screen up, to the menu and
// then to choice.
TEST_F(MathsScreen, EveryScreenHasAWayBack) {
  openTable("basic", "one");
  screen.tap("testOrPracticeBack");
  EXPECT_EQ(screen.sceneName(), "tablesTestSelection");
  screen.tap("one");
  screen.tap("testMeButton");
  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "tablesTestSelection");
  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "tablesMenu");
  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "choice");
}

}  // namespace
}  // namespace quillby
