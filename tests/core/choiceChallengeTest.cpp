/*
 * Plays the hub's challenge panel by tapping named objects, then reads the texts, the stored keys
 * and the static fields of login and choice. The fixture loads the hub for one child. A test then
 * picks a level in the panel, or writes the level keys and opens the hub again. Tapping a kind of
 * challenge leaves its choice in choice's static fields, which the scene opened next goes by.
 * Last-played days are assigned after the hub has loaded and before the panel opens.
 */
#include <gtest/gtest.h>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "maths/tablesMenu.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// The hub's challenge panel for Maya on 10 March 2026 (day 69).
class ChallengePanel : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.arrayPrefs().setBool("firstOpen", false);
    open();
  }
  // The child is named before the load because the stored keys begin with that name. The extra
  // frame runs the hub's streak check, which also notes today in login::dayOfYear.
  void open() {
    login::selectedChild = "Maya";
    screen.load("choice");
    screen.frames(1);
  }
  // The cast is unchecked, so this may be called only while the hub is the loaded scene.
  choice& hub() {
    return *static_cast<choice*>(screen.engine().scene()->behaviourOfType("choice"));
  }

  ScreenFixture screen;
};

TEST_F(ChallengePanel, ALevelIsPickedOnceAndItsLabelComesBack) {
  screen.tap("challengeButton");
  EXPECT_TRUE(screen.shown("challengeAlert"));
  EXPECT_TRUE(screen.shown("enterChallengeUserDetailsAlert"));
  EXPECT_EQ(screen.text("selectYourLevel"), "Select your level");
  screen.tap("levelPickerOk");
  EXPECT_TRUE(screen.shown("enterChallengeUserDetailsAlert")) << "no level yet: the picker stays";

  // The button's number is the stored level. The grade key holds a fixed wording, "Grade 3-5",
  // which differs from the label on screen, "Grades 3 to 5".
  screen.tap("levelButton2");
  EXPECT_FALSE(screen.shown("enterChallengeUserDetailsAlert"));
  EXPECT_EQ(screen.prefs().getInt("Mayachallengelevel"), 2);
  EXPECT_EQ(screen.prefs().getString("Mayachallengegradelevel"), "Grade 3-5");
  EXPECT_EQ(screen.text("gradeLevel"), "Grades 3 to 5");

  // A restart keeps the store and drops the app state, so the picker stays away below only because
  // both keys were saved.
  screen.restart("choice");
  login::selectedChild = "Maya";
  open();
  screen.tap("challengeButton");
  EXPECT_FALSE(screen.shown("enterChallengeUserDetailsAlert"));
  EXPECT_EQ(hub().challengeGradeLevel(), "Grade 3-5");
  screen.tap("changeLevelButton");
  EXPECT_EQ(screen.text("selectYourLevel"), "Grade 3");
  screen.tap("levelButton3");
  EXPECT_EQ(screen.prefs().getString("Mayachallengegradelevel"), "Grade > 5");
}

TEST_F(ChallengePanel, TranslatedLabelsKeepTheirLevel) {
  // The locale is read at start-up, hence the restart after storing it.
  screen.prefs().setString("localeVal", "de_DE");
  screen.restart("choice");
  open();
  screen.tap("challengeButton");
  screen.tap("levelButton2");
  EXPECT_EQ(screen.text("gradeLevel"), "Klasse 3 bis 5");
  EXPECT_EQ(screen.prefs().getString("Mayachallengegradelevel"), "Grade 3-5");
  screen.tap("spellingChallengeButton");
  screen.tap("startChallengeButton");
  EXPECT_EQ(choice::challengeLevel, 2);
  EXPECT_EQ(screen.sceneName(), "spellingTest");
}

TEST_F(ChallengePanel, AKindPlayedTodayShowsItsMessageWhileTheOthersOfferTheirChallenge) {
  screen.prefs().setInt("Mayachallengelevel", 1);
  screen.prefs().setString("Mayachallengegradelevel", "Grade < 3");
  open();
  // Only subtraction matches both today's day, 69, and its year, so it alone counts as played.
  login::lastPlayedSubtractionChallenge = 69;
  login::lastPlayedSubtractionChallengeYear = 2026;
  login::lastPlayedSpellingChallenge = 69 + 365;  // another day
  login::lastPlayedSpellingChallengeYear = 2026;
  login::lastPlayedAdditionChallenge = 68;
  login::lastPlayedAdditionChallengeYear = 2026;
  screen.tap("challengeButton");
  EXPECT_EQ(login::dayOfYear, 69);
  screen.tap("subtractionChallengeButton");
  EXPECT_FALSE(screen.shown("subtractionChallengeButton"));
  EXPECT_FALSE(screen.shown("startChallengeButton"));
  EXPECT_EQ(screen.text("challengeMessage"),
            "You have already played today's subtraction challenge. Come back tomorrow for a new "
            "one!");

  screen.tap("multiplicationChallengeButton");
  EXPECT_EQ(choice::testSelected, "timestables");
  EXPECT_EQ(choice::tablesTypeSelected, "basic");
  EXPECT_FALSE(screen.shown("choices"));
  EXPECT_TRUE(screen.shown("startChallengeButton"));

  // The same day number of the year before, or of no known year, is another day.
  for (const int year : {2025, 0}) {
    // Closing and reopening the panel around the change lets the new values be judged by a fresh
    // opening.
    screen.tap("closeChallengeButton");
    login::lastPlayedSpellingChallenge = 69;
    login::lastPlayedSpellingChallengeYear = year;
    screen.tap("challengeButton");
    screen.tap("spellingChallengeButton");
    EXPECT_TRUE(screen.shown("startChallengeButton")) << year;
  }
  screen.tap("closeChallengeButton");
  // The day is still 69 from the loop's last pass. With the year now matching too, spelling counts
  // as played.
  login::lastPlayedSpellingChallengeYear = 2026;
  screen.tap("challengeButton");
  screen.tap("spellingChallengeButton");
  EXPECT_FALSE(screen.shown("startChallengeButton"));

  screen.tap("multiplicationChallengeButton");
  screen.tap("startChallengeButton");
  EXPECT_EQ(screen.sceneName(), "tablesTester");
}

TEST_F(ChallengePanel, ViewResultsOpensTheBoardsOfAnyKind) {
  // With a level already stored the picker does not cover the panel, so the results button can be
  // tapped straight away.
  screen.prefs().setInt("Mayachallengelevel", 3);
  screen.prefs().setString("Mayachallengegradelevel", "Grade > 5");
  open();
  screen.tap("challengeButton");
  screen.tap("viewResultsButton");
  EXPECT_TRUE(hub().viewingresults());
  EXPECT_EQ(screen.text("instructionstext"),
            "Tap a challenge to see how everyone did today and yesterday.");
  screen.tap("additionChallengeButton");
  // The hub has opened the results on the addition board.
  EXPECT_EQ(choice::testSelected, "timestables");
  EXPECT_EQ(choice::tablesTypeSelected, "addition");
  EXPECT_EQ(screen.sceneName(), "results");
  EXPECT_TRUE(screen.shown("challengeRows"));
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby
