/*
 * Drives the results screen inside a running engine. A test fills the static fields that the menus
 * and testers normally leave behind, loads the scene, then reads its rows, texts and visibility
 * and taps its buttons. Those statics outlive a scene, so they have to be set before the load.
 * Boards come from the database, and their answers reach the screen only after settleDatabase and,
 * in several tests, a frame or two. The challenge tests run twice, on the embedded store and on a
 * hosted database served by the test itself.
 */
#include "results/results.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/ProvidedLevels.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/database/LocalJsonTreeServer.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

using nlohmann::json;

class ResultsScreen : public ::testing::Test {
 protected:
  // These are statics, which keep what an earlier test in the same process wrote, so each test
  // starts again from the same child, locale and coins.
  void SetUp() override {
    login::selectedChild = "Maya";
    login::localeVal = "en_US";
    login::coinsCounter = 12;
  }

  // Collects one text from each row of a scroll view, in the order of the rows, by building the
  // path from the list's name and the row's own name. A list without rows gives an empty vector.
  std::vector<std::string> column(const char* list, const char* text) {
    std::vector<std::string> out;
    for (GameObject* row : screen.object(list).get<ScrollView>()->rows())
      out.push_back(screen.text(std::string(list) + "/content/" + row->name() + "/" + text));
    return out;
  }
  std::vector<std::string> marks() {
    std::vector<std::string> out;
    for (GameObject* row : screen.object("resultRows").get<ScrollView>()->rows()) {
      GameObject* mark = row->findDescendant("mark");
      // An inactive mark is a row without one. A visible mark is told apart by its sprite's name:
      // incorrect means a cross, and any other sprite reads as a tick.
      out.push_back(!mark->activeSelf()                                                 ? "-"
                    : mark->get<Image>()->sprite.find("incorrect") != std::string::npos ? "x"
                                                                                        : "v");
    }
    return out;
  }

  // The region AU that follows Maya's name in the best times test matches this locale, not
  // login::localeVal, which is en_US.
  ScreenFixture screen{"en_AU.UTF-8"};
};

TEST_F(ResultsScreen, AProvidedTestShowsEveryWordAndFullMarksAskForTheReviewOnce) {
  choice::testSelected = "provided";
  spellingLists::currentCorrectProvidedWordsString = "correctProvidedWordsGrade3";
  spellingTest::currentList = {"cat", "dog"};
  // Holds one word more than the test had; owl is not in the list, so it adds no row and does not
  // spoil full marks.
  spellingLists::currentCorrectProvidedWords = {"dog", "cat", "owl"};
  screen.load("results");
  EXPECT_EQ(screen.text("selectListText"), "Grade 3 words");
  EXPECT_EQ(column("resultRows", "label"), (std::vector<std::string>{"cat", "dog"}));
  EXPECT_EQ(marks(), (std::vector<std::string>{"v", "v"}));
  EXPECT_TRUE(screen.shown("onehundredpercent"));
  EXPECT_EQ(screen.device().reviewRequests, 1);
  EXPECT_EQ(screen.text("coins"), "12");
  // A provided test has no board, so neither of the board buttons is offered.
  EXPECT_FALSE(screen.shown("yesterdaysResults"));
  EXPECT_FALSE(screen.shown("bestPlayersButton"));
  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "spellingLists");
  EXPECT_TRUE(screen.errors().empty()) << screen.errors().front();
}

// Each language places the level in its own title pattern, and the title is found from the
// progress key of the display language (non-English keys carry the language word).
TEST_F(ResultsScreen, AProvidedLevelTitleFollowsEachLanguagesPattern) {
  struct Case {
    const char* locale;
    const char* displayName;
    int level;
    const char* title;
  };
  const std::vector<Case> cases = {
      {"en_US", "English (us)", 3, "Grade 3 words"},
      {"en_US", "English (us)", kPreschoolLevel, "Preschool words"},
      {"de_DE", "German (de)", 3, "Wörter der Klasse 3"},
      {"de_DE", "German (de)", kPreschoolLevel, "Wörter der Vorschule"},
      {"sv_SE", "Swedish (sv)", 6, "Ord – Årskurs 6"},
  };
  choice::testSelected = "provided";
  spellingTest::currentList = {"cat"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.title);
    // The login locale, the display language and the progress key have to change together, because
    // the title is looked up from the key in the display language.
    login::localeVal = c.locale;
    screen.localization().selectLocale(c.locale, c.displayName);
    spellingLists::currentCorrectProvidedWordsString = providedProgressSuffix(c.locale, c.level);
    screen.load("results");
    EXPECT_EQ(screen.text("selectListText"), c.title);
  }
}

// The title names the level as its card does, whatever the language of its progress key.
TEST_F(ResultsScreen, AProvidedLevelIsNamedAsItsCardWhateverTheLanguageOfItsKey) {
  choice::testSelected = "provided";
  spellingTest::currentList = {"cat"};
  const std::pair<const char*, const char*> cases[] = {
      {"correctProvidedWordsPreschool", "Preschool words"},
      {"correctFrenchProvidedWordsGrade1", "Grade 1 words"},
      {"correctSwedishProvidedWordsGrade6", "Grade 6 words"}};
  // The display language stays English here, so a key with French or Swedish in it must still give
  // an English title.
  for (const auto& [key, title] : cases) {
    SCOPED_TRACE(key);
    spellingLists::currentCorrectProvidedWordsString = key;
    screen.load("results");
    EXPECT_EQ(screen.text("selectListText"), title);
  }
}

TEST_F(ResultsScreen, OneCrossShowsNoFullMarksAndTheAvatarTipShowsOnceOverFiftyCoins) {
  choice::testSelected = "provided";
  spellingTest::currentList = {"cat", "dog"};
  spellingLists::currentCorrectProvidedWords = {"dog"};
  // Exactly 50 coins is the edge that does not yet show the tip; 51 does.
  login::coinsCounter = 50;
  screen.load("results");
  EXPECT_EQ(marks(), (std::vector<std::string>{"x", "v"}));
  EXPECT_FALSE(screen.shown("onehundredpercent"));
  EXPECT_EQ(screen.device().reviewRequests, 0);
  EXPECT_FALSE(screen.shown("avatarInstructions"));
  login::coinsCounter = 51;
  screen.load("results");
  EXPECT_TRUE(screen.shown("avatarInstructions"));
  // The coins are unchanged, so only a memory that outlasts the scene can keep the tip hidden on
  // this third load.
  screen.load("results");
  EXPECT_FALSE(screen.shown("avatarInstructions"));
}

TEST_F(ResultsScreen, AnAdvancedTestListsTheTableByItsValueAndBackOpensTheTableChoice) {
  choice::testSelected = "tables";
  choice::tablesTypeSelected = "advanced";
  // Before the load the static holds the table's index, 3. The screen replaces it with the table's
  // value, 25, and uses that in the labels.
  tablesTestSelection::tableNumber = 3;
  tablesTester::currentTableResults = {1, 2};
  screen.load("results");
  const auto labels = column("resultRows", "label");
  ASSERT_EQ(labels.size(), 12u);
  EXPECT_EQ(labels[0], "1 × 25");
  EXPECT_EQ(labels[11], "12 × 25");
  EXPECT_EQ(tablesTestSelection::tableNumber, 25);
  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "tablesTestSelection");
}

TEST_F(ResultsScreen, ACustomListsResultsShowTheWholeListWithTheStoredProgress) {
  // The store works on the screen's own preferences and data folder, so the list created here is
  // the one the scene finds.
  CustomListStore store(screen.prefs(), screen.log(), screen.dataFolder());
  const std::vector<std::string> words{"owl", "cat", "dog"};
  ASSERT_EQ(store.createList("Maya", "Animals", words, CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  choice::testSelected = "custom";
  customSpellingLists::selectedList = "Animals";
  customSpellingLists::correctCustomWordscurrentList = {"dog"};
  screen.load("results");
  EXPECT_EQ(screen.text("selectListText"), "Animals");
  EXPECT_EQ(column("resultRows", "label"), words);
  EXPECT_EQ(marks(), (std::vector<std::string>{"x", "x", "v"}));
  // The screen has also filled this static from the stored record, with the title in front of the
  // words.
  EXPECT_EQ(customSpellingLists::currentCustomSpellingListWords,
            (std::vector<std::string>{"Animals", "owl", "cat", "dog"}));
  screen.tap("backButton");
  EXPECT_TRUE(screen.errors().empty());
}

// The maths screen posts a new best time; the results screen offers the table's board, sorted by
// seconds, once its button is pressed.
TEST_F(ResultsScreen, ABestTimeIsPostedAndItsBoardShownOnRequest) {
  choice::testSelected = "tables";
  choice::tablesTypeSelected = "basic";
  tablesTestSelection::tableNumber = 7;
  // With zeros here, the run below counts as a new best time and is posted.
  tablesTestSelection::bestTimes.assign(12, 0);
  // The entry Bad is a number and not a text, so the board must leave it out: two stored times and
  // Maya's make three rows.
  screen.database().set(DatabasePath("MathBestTimes") / "basic" / 7,
                        {{"Kim GB", "100 Kim GB"}, {"Leo US", "23 Leo US"}, {"Bad", 4}});
  screen.settleDatabase();
  screen.load("TablesTester");
  auto& tester =
      *static_cast<tablesTester*>(screen.engine().scene()->behaviourOfType("tablesTester"));
  screen.tap("testMeButton");
  screen.tap("startButton");
  // Each question takes 3 seconds before the digits are typed and 1.1 after they are submitted.
  // Twelve of them take between 36 and 50 seconds, with or without the pauses, so Maya lands
  // between the stored 23 and 100.
  for (int question = 1; question <= 12; ++question) {
    screen.seconds(3);
    for (char digit : std::to_string(tester.theAnswer)) screen.tap(std::string("key") + digit);
    screen.tap("submitKey");
    screen.seconds(1.1);
  }
  ASSERT_TRUE(login::postingMathResults);
  // Lets the posted time reach the database before the results screen reads the board.
  screen.settleDatabase();
  screen.tap("seeResultsButton");
  ASSERT_EQ(screen.sceneName(), "results");
  screen.settleDatabase();
  EXPECT_EQ(column("resultRows", "label").size(), 12u);
  EXPECT_TRUE(screen.shown("resultRows"));
  ASSERT_TRUE(screen.shown("bestPlayersButton"));
  screen.tap("bestPlayersButton");
  EXPECT_FALSE(screen.shown("resultRows"));
  EXPECT_EQ(screen.text("weeklyText"), "Best times for multiplication 7");
  const auto entries = column("bestTimeRows", "entry");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], "23 Leo US");
  EXPECT_EQ(entries[2], "100 Kim GB");
  // The exact seconds are not fixed by the test, so only the part from the first space on is
  // compared.
  EXPECT_EQ(entries[1].substr(entries[1].find(' ')), " Maya AU");
  screen.tap("backButton");
  // Leaving the screen clears the flag, so a later visit does not take this run for a freshly
  // posted time.
  EXPECT_FALSE(login::postingMathResults);
}

TEST_F(ResultsScreen, TheBestPlayersOfAnAdvancedTableReadItsIndexAndShowItsValue) {
  choice::testSelected = "tables";
  choice::tablesTypeSelected = "advanced";
  tablesTestSelection::tableNumber = 3;
  // With this flag set the scene opens directly on the board, without coins or list title, as no
  // run has just ended.
  tablesTestSelection::viewingbestplayers = true;
  // The database path uses the index 3, while the heading shows the table's value, 25.
  screen.database().set(DatabasePath("MathBestTimes") / "advanced" / 3 / "Kim GB", "61 Kim GB");
  screen.settleDatabase();
  screen.load("results");
  EXPECT_EQ(screen.text("weeklyText"), "Best times for big tables 25");
  EXPECT_FALSE(screen.shown("coinBadge"));
  EXPECT_FALSE(screen.shown("selectListText"));
  EXPECT_TRUE(column("bestTimeRows", "entry").empty()) << "rows wait for the read";
  // Settling delivers the answer, and the frame after it lets the screen build its rows.
  screen.settleDatabase();
  screen.frames(1);
  EXPECT_EQ(column("bestTimeRows", "entry"), (std::vector<std::string>{"61 Kim GB"}));
  screen.tap("backButton");
  EXPECT_FALSE(tablesTestSelection::viewingbestplayers);
}

// A board with no times yet, or one that cannot be read, says so in a line in place of its rows.
TEST_F(ResultsScreen, AnEmptyOrUnreadableBoardSaysSoInALine) {
  choice::testSelected = "tables";
  choice::tablesTypeSelected = "basic";
  tablesTestSelection::tableNumber = 5;
  tablesTestSelection::viewingbestplayers = true;
  screen.load("results");
  EXPECT_FALSE(screen.shown("boardNotice")) << "nothing is said before the read is answered";
  screen.settleDatabase();
  screen.frames(1);
  EXPECT_TRUE(column("bestTimeRows", "entry").empty());
  EXPECT_TRUE(screen.shown("boardNotice"));
  EXPECT_EQ(screen.text("boardNotice"), "No times yet.");

  // A hosted database that does not answer (nothing listens on this port).
  CurlHttpClient http(screen.log());
  screen.useHttp(http);
  screen.settings().set("databaseUrl", "http://127.0.0.1:9");
  // The restart makes the engine take up the new address and HTTP client before the boards are
  // opened.
  screen.restart("login");
  for (const char* test : {"tables", "challenge"}) {
    SCOPED_TRACE(test);
    choice::testSelected = test;
    // Only the tables board is reached through this flag; a challenge opens its board from the
    // choice alone.
    tablesTestSelection::viewingbestplayers = std::string(test) == "tables";
    screen.load("results");
    screen.settleDatabase();
    screen.frames(2);
    EXPECT_EQ(screen.text("boardNotice"), "The board could not be loaded. Please try again later.");
  }
  // Back on the embedded store, so that nothing holds the client past this test.
  screen.settings().set("databaseUrl", "");
  screen.restart("login");
}

// Challenge boards, on the embedded store and on a hosted database.
class ChallengeResults : public ResultsScreen, public ::testing::WithParamInterface<bool> {
 protected:
  // The hosted runs switch the client and address first and then restart. The base SetUp comes
  // last, so its statics hold whatever the restart did to them.
  void SetUp() override {
    if (GetParam()) {
      http = std::make_unique<CurlHttpClient>(screen.log());
      screen.useHttp(*http);
      screen.settings().set("databaseUrl", server.address());
      screen.restart("login");
    }
    ResultsScreen::SetUp();
  }
  // Returns the whole stored tree. The hosted server is asked directly, while the embedded store
  // is read from its root; that reply writes into a local variable, so the database has to settle
  // before the return.
  json tree() {
    if (GetParam()) return server.tree();
    json whole;
    screen.database().read(DatabasePath(),
                           [&](const DatabaseReply& reply) { whole = reply.value; });
    screen.settleDatabase();
    return whole;
  }
  void open(const char* test) {
    choice::testSelected = test;
    // The preference key starts with the child's name, so it must match login::selectedChild.
    // Level 2 is also the node under which the tests store their players.
    screen.prefs().setInt("Mayachallengelevel", 2);
    screen.load("results");
    screen.settleDatabase();
    screen.frames(2);
  }

  LocalJsonTreeServer server;
  std::unique_ptr<CurlHttpClient> http;
};

TEST_P(ChallengeResults, TodayAndYesterdayRankedTheWeeksBestAndOldDaysDeleted) {
  screen.clock().set(std::chrono::sys_days{std::chrono::year{2026} / 2 / 9} +
                     std::chrono::hours{9});
  // The clock and this static have to name the same day: 31 days of January and 9 of February make
  // 40.
  login::dayOfYear = 40;
  const DatabasePath level = DatabasePath("DailySpellingChallenge") / 2;
  // Bad US has the most right answers, but 900 seconds is more than the 500 a ranking string can
  // count down from, so the entry is dropped.
  screen.database().set(level / 40, {{"Leo US", {{"correct", 9}, {"time", 60}}},
                                     {"Ann GB", {{"correct", 9}, {"time", 45}}},
                                     {"Zoe SE", {{"correct", 7}, {"time", 80}}},
                                     {"Bad US", {{"correct", 10}, {"time", 900}}}});
  screen.database().set(level / 39, {{"Kim GB", {{"correct", 10}, {"time", 120}}}});
  screen.database().set(level / 38, {{"Old US", {{"correct", 1}, {"time", 1}}}});
  // 9 February 2026 is in ISO week 7 of 2026.
  screen.database().set(DatabasePath("BestSpellingChallenge") / 7,
                        {{"2", "010073Mia AU"}, {"years", {{"2", 2026}}}});
  screen.settleDatabase();
  open("challenge");

  EXPECT_FALSE(screen.shown("selectListText"));
  EXPECT_FALSE(screen.shown("stage"));
  EXPECT_FALSE(screen.shown("printButton"));
  // Ann and Leo both have nine right, and Ann was faster. Zoe follows with seven of ten, shown
  // below as 70%.
  ASSERT_EQ(column("challengeRows", "name"),
            (std::vector<std::string>{"Ann GB", "Leo US", "Zoe SE"}));
  EXPECT_EQ(column("challengeRows", "percent")[2], "70% correct");
  EXPECT_EQ(column("challengeRows", "time")[0], "Time 45");
  EXPECT_EQ(screen.text("weeklyText"), "Best speller this week (grades 3 to 5): Mia");
  EXPECT_EQ(screen.object("weeklyFlag").get<Image>()->sprite, "art/flags/auflag.svg");

  screen.tap("yesterdaysResults");
  EXPECT_EQ(column("challengeRows", "name"), (std::vector<std::string>{"Kim GB"}));
  EXPECT_TRUE(screen.shown("todaysResults"));
  screen.tap("todaysResults");
  EXPECT_EQ(column("challengeRows", "name").size(), 3u);

  // The old day is deleted through the database as well, so it must settle before the tree is
  // read.
  screen.settleDatabase();
  const json stored = tree()["DailySpellingChallenge"]["2"];
  EXPECT_FALSE(stored.contains("38")) << stored.dump();
  EXPECT_TRUE(stored.contains("39"));
  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "choice");
}

TEST_P(ChallengeResults, OnFirstJanuaryTheYearsLastDayIsYesterday) {
  screen.clock().set(std::chrono::sys_days{std::chrono::year{2027} / 1 / 1} +
                     std::chrono::hours{9});
  login::dayOfYear = 1;
  choice::tablesTypeSelected = "basic";
  const DatabasePath level = DatabasePath("DailyMultiplicationChallenge") / 2;
  // Three players share day 365. Kim has no year and counts for the latest day 365, Ada is dated
  // 2026 and so played yesterday, and Eve's 2025 is a year too old.
  screen.database().set(level / 365, {{"Kim GB", {{"correct", 7}, {"time", 100}}},
                                      {"Ada SE", {{"correct", 8}, {"time", 100}, {"year", 2026}}},
                                      {"Eve US", {{"correct", 9}, {"time", 100}, {"year", 2025}}}});
  screen.database().set(level / 300, {{"Old US", {{"correct", 1}, {"time", 1}}}});
  screen.database().set(level / 1, {{"Zed US", {{"correct", 1}, {"time", 9}, {"year", 2027}}}});
  screen.settleDatabase();
  open("timestables");
  EXPECT_EQ(column("challengeRows", "name"), (std::vector<std::string>{"Zed US"}));
  screen.tap("yesterdaysResults");
  ASSERT_EQ(column("challengeRows", "name"), (std::vector<std::string>{"Ada SE", "Kim GB"}));
  EXPECT_FALSE(screen.shown("boardNotice"));
  // The times tables have twelve questions, so Kim's seven right give 58.33, cut to 58.
  EXPECT_EQ(column("challengeRows", "percent")[1], "58% correct");
  screen.settleDatabase();
  const json stored = tree()["DailyMultiplicationChallenge"]["2"];
  EXPECT_FALSE(stored.contains("300")) << "day 300 of last year is gone before it comes round";
  // Kim and Ada stay, so the day's node itself must not be deleted, only Eve's entry in it.
  EXPECT_EQ(stored["365"].size(), 2u) << "the player of 2025 alone is deleted: " << stored.dump();
  EXPECT_FALSE(stored["365"].contains("Eve US"));
}

// 26 December 2027 is day 360, as 26 December 2026 was; it is in ISO week 51 of 2027, and
// 21 December 2026 was in ISO week 52 of 2026.
TEST_P(ChallengeResults, ADayOrAWeekOfTheYearBeforeIsNotThisYears) {
  screen.clock().set(std::chrono::sys_days{std::chrono::year{2027} / 12 / 26} +
                     std::chrono::hours{9});
  login::dayOfYear = 360;
  // The day number alone fits both years, so the year has to be set beside it.
  login::yearOfDay = 2027;
  const DatabasePath level = DatabasePath("DailySpellingChallenge") / 2;
  screen.database().set(level / 360, {{"Old AU", {{"correct", 10}, {"time", 50}, {"year", 2026}}},
                                      {"New US", {{"correct", 5}, {"time", 60}, {"year", 2027}}}});
  screen.database().set(level / 359, {{"Last SE", {{"correct", 9}, {"time", 50}, {"year", 2026}}}});
  // The week number matches the current week, but the year stored beside the record is 2026, so
  // the record must not reach the banner.
  screen.database().set(DatabasePath("BestSpellingChallenge") / 51,
                        {{"2", "010050Old AU"}, {"years", {{"2", 2026}}}});
  screen.settleDatabase();
  // The banner is read right after the board opens, before the tap on yesterday's results can
  // change any text.
  const std::string bannerBefore = [&] {
    open("challenge");
    return screen.text("weeklyText");
  }();
  // Old AU has ten right and would lead the board if the year were ignored.
  EXPECT_EQ(column("challengeRows", "name"), (std::vector<std::string>{"New US"}));
  screen.tap("yesterdaysResults");
  EXPECT_TRUE(column("challengeRows", "name").empty()) << "day 359 of 2026 is not yesterday";
  EXPECT_EQ(bannerBefore.find("Old"), std::string::npos) << bannerBefore;
  EXPECT_FALSE(screen.shown("weeklyFlag"));
  // Six zeros and a placeholder name: with no valid record for the week, the static holds no real
  // player.
  EXPECT_EQ(login::bestWeeklySpellingChallengePlayer, "000000player AU");
  screen.settleDatabase();
  const json stored = tree()["DailySpellingChallenge"]["2"];
  EXPECT_FALSE(stored.contains("359")) << stored.dump();
  // Day 360 loses only its player of 2026, whereas day 359 held nobody else and is gone as a
  // whole.
  EXPECT_EQ(stored["360"], (json{{"New US", {{"correct", 5}, {"time", 60}, {"year", 2027}}}}));
}

// A hosted database may answer a level whose day keys are all small numbers as an array.
TEST_P(ChallengeResults, ALevelAnsweredAsAnArrayIsReadByIndex) {
  if (!GetParam()) GTEST_SKIP() << "only a hosted database answers so";
  login::dayOfYear = 3;
  // The position in the array is the day number: Kim is on day 2, Ann on day 3, and the two nulls
  // fill days 0 and 1.
  json level = json::array({nullptr,
                            nullptr,
                            {{"Kim GB", {{"correct", 4}, {"time", 90}}}},
                            {{"Ann GB", {{"correct", 5}, {"time", 90}}}}});
  // Written straight into the server, so the client really receives an array in its reply.
  server.setTree({{"DailySpellingChallenge", {{"2", level}}}});
  open("challenge");
  EXPECT_EQ(column("challengeRows", "name"), (std::vector<std::string>{"Ann GB"}));
  screen.tap("yesterdaysResults");
  EXPECT_EQ(column("challengeRows", "name"), (std::vector<std::string>{"Kim GB"}));
}

// Bool runs each test with false and then true, named Embedded and Hosted in the output.
INSTANTIATE_TEST_SUITE_P(Stores, ChallengeResults, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Hosted" : "Embedded"; });

TEST_F(ResultsScreen, AParentSharesTheScreenshotOnceItIsWhole) {
  choice::testSelected = "provided";
  spellingTest::currentList = {"cat"};
  screen.load("results");
  screen.tap("printButton");
  // The second tap checks that pressing twice does not lead to two shares; the count at the end
  // must be one.
  screen.tap("printButton");
  auto* gate =
      dynamic_cast<parentalGate*>(screen.engine().scene()->behaviourOfType("parentalGate"));
  ASSERT_NE(gate, nullptr);
  ASSERT_TRUE(screen.shown("parentalAlert"));
  // The gate asks for the product of its two numbers, which is typed digit by digit on its keys.
  for (char digit : std::to_string(gate->start1 * gate->start2))
    screen.tap(std::string("key") + digit);
  screen.tap("checkKey");
  ASSERT_TRUE(screen.shown("alert"));
  EXPECT_EQ(screen.text("alertText"), "Would you like to share spelling results?");
  screen.tap("alertButton1");
  EXPECT_FALSE(screen.shown("alert"));
  screen.frames(3);
  EXPECT_TRUE(screen.device().shares.empty()) << "nothing is shared before the file is whole";
  Picture frame{64, 40, std::vector<std::uint8_t>(64 * 40 * 4, 200)};
  // Hands the capture a finished frame in place of one from a renderer. Until then the screen has
  // no picture to save, which is why the three frames before it share nothing.
  screen.capture().frameDrawn(frame);
  // Frames are run until the share appears, as it need not follow in the same frame as the
  // picture.
  screen.framesUntil([&] { return !screen.device().shares.empty(); });
  ASSERT_EQ(screen.device().shares.size(), 1u);
  EXPECT_EQ(screen.device().shares[0].subject, "Spelling progress for Maya");
  EXPECT_EQ(screen.device().shares[0].attachment, screen.dataFolder() / "Screenshot.png");
  EXPECT_TRUE(std::filesystem::exists(screen.dataFolder() / "Screenshot.png"));
  // A few more frames show that the finished file is shared once and not again on each update.
  screen.frames(3);
  EXPECT_EQ(screen.device().shares.size(), 1u);
  // Loading the screen again removes the screenshot left by the previous share.
  screen.load("results");
  EXPECT_FALSE(std::filesystem::exists(screen.dataFolder() / "Screenshot.png"));
}

}  // namespace
}  // namespace quillby
