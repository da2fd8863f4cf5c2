/*
 * Tests the screen on which a child decides what to do with a chosen list. Instead of going
 * through the list screens, a test puts the list straight into the state of spellingLists or
 * customSpellingLists, says in choice::testSelected which kind it is, loads testOrPractice and
 * taps a button. It then checks the scene, the panels shown and the values left in login, choice
 * and testOrPractice. The fixture resets both kinds of list state before and after each test
 * because they outlive it.
 */
#include "lists/testOrPractice.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "spelling/gameSelected.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

ParsedLevel levelOf(int lines) {
  ParsedLevel level;
  for (int i = 0; i < lines; ++i) level.push_back({"word" + std::to_string(i), "A sentence."});
  return level;
}

// The list action screen after a child has chosen a list.
class ListActionScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    spellingLists::resetAppState();
    customSpellingLists::resetAppState();
    login::selectedChild = "Maya";
    login::languageSet = "English";
    login::localeVal = "en_US";
    choice::testSelected = "provided";
    screen.prefs().setInt("Mayacoins", 45);
  }
  void TearDown() override {
    spellingLists::resetAppState();
    customSpellingLists::resetAppState();
  }
  // Every correct word is the same "w", which is in no level built here, so a level can count as
  // finished by the number of words alone.
  void chooseProvided(int lines, int correct) {
    spellingLists::currentProvidedSpellingList = levelOf(lines);
    spellingLists::currentCorrectProvidedWords.assign(static_cast<std::size_t>(correct), "w");
  }
  // The scene was opened, or asked for and logged as not built yet.
  bool opened(const std::string& scene) {
    // Callers start the log capture before they load the screen, so an error logged by the tap is
    // found here.
    return screen.sceneName() == scene ||
           screen.log().capturedContains(LogLevel::Error, "scene \"" + scene + "\" does not exist");
  }
  ScreenFixture screen;
};

TEST_F(ListActionScreen, StartShowsTheChildAndReloadsTheCoins) {
  // Differs from the saved 45, so the checks below show that the screen takes the balance from
  // prefs and overwrites this one.
  login::coinsCounter = 3;
  screen.load("testOrPractice");
  EXPECT_EQ(screen.text("currentUser"), "Maya");
  EXPECT_EQ(login::coinsCounter, 45);
  EXPECT_EQ(screen.text("coins"), "45");
  EXPECT_FALSE(screen.shown("finishedListalert"));
  EXPECT_TRUE(login::defaultcharacterloaded);  // the first frame dressed the avatar
  EXPECT_EQ(screen.analytics().events().front().parameters.at("content"), "testorpractice");
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(ListActionScreen, ShowsOnlyTheChildsPet) {
  // 10 means no pet: the children are numbered 0 to 9, so none matches it and the "pet" object is
  // hidden too. 0 is a real pet.
  const int pets[] = {10, 0, 7};
  for (int pet : pets) {
    SCOPED_TRACE(pet);
    login::petsCounter = pet;
    screen.load("testOrPractice");
    EXPECT_EQ(screen.shown("pet"), pet != 10);
    const GameObject& pets = screen.object("pets");
    ASSERT_EQ(pets.childCount(), 10u);
    for (std::size_t i = 0; i < pets.childCount(); ++i)
      EXPECT_EQ(pets.child(i)->activeSelf(), static_cast<int>(i) == pet) << i;
  }
}

TEST_F(ListActionScreen, AFinishedProvidedLevelCongratulatesInsteadOfTesting) {
  struct Case {
    const char* testSelected;
    int lines, correct;
    const char* language;
    bool alert;
  };
  // A provided level is finished when as many words are correct as it has lines: 164 of 164 shows
  // the alert, 163 does not. An empty level, 0 of 0, is not finished, and a custom list opens the
  // test even at 5 of 5.
  const Case cases[] = {
      {"provided", 164, 164, "English", true}, {"provided", 164, 163, "English", false},
      {"provided", 200, 200, "French", true},  {"provided", 0, 0, "English", false},
      {"custom", 5, 5, "English", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.testSelected) + " " + std::to_string(c.correct) + "/" +
                 std::to_string(c.lines) + " " + c.language);
    screen.log().startCapture();
    choice::testSelected = c.testSelected;
    login::languageSet = c.language;
    chooseProvided(c.lines, c.correct);
    // A custom test opens only with a list chosen, so without a name here the custom case would
    // stay on this screen.
    customSpellingLists::selectedList = std::string(c.testSelected) == "custom" ? "week1" : "";
    // Both start with values the tap has to change, whether the test opens or the alert shows.
    login::playingAGame = true;
    testOrPractice::gameNumber = 3;
    screen.load("testOrPractice");
    screen.tap("testButton");
    EXPECT_EQ(testOrPractice::gameNumber, 10);
    EXPECT_FALSE(login::playingAGame);
    EXPECT_EQ(screen.shown("finishedListalert"), c.alert);
    EXPECT_EQ(opened("spellingTest"), !c.alert) << "the test opens unless the alert shows";
    if (c.alert) {
      const bool english = std::string(c.language) == "English";
      EXPECT_EQ(screen.shown("congratulationsDancing"), english);
      EXPECT_EQ(screen.shown("congratulations"), !english);
      EXPECT_EQ(screen.shown("linkButton"), english);
      screen.tap("closeFinishedButton");
      EXPECT_FALSE(screen.shown("finishedListalert"));
    }
  }
}

TEST_F(ListActionScreen, BackReturnsToWhereTheListCameFrom) {
  struct Case {
    const char* testSelected;
    const char* scene;  // nullptr: back does nothing
  };
  const Case cases[] = {{"provided", "spellingLists"},
                        {"custom", "customSpellingLists"},
                        {"challenge", nullptr},
                        {"tables", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.testSelected);
    screen.log().startCapture();
    choice::testSelected = c.testSelected;
    screen.load("testOrPractice");
    screen.tap("backButton");
    // Since opened() also accepts a logged missing scene, doing nothing is checked both ways: the
    // scene is the same and no such error was logged.
    if (c.scene == nullptr) {
      EXPECT_EQ(screen.sceneName(), "testOrPractice");
      EXPECT_FALSE(screen.log().capturedContains(LogLevel::Error, "does not exist"));
    } else {
      EXPECT_TRUE(opened(c.scene));
    }
  }
}

TEST_F(ListActionScreen, TheOtherButtonsSetTheActivityAndLeadOn) {
  // Loads the screen anew for each button, as the tap before may have left it; state in login and
  // choice carries over from one press to the next.
  const auto press = [this](const char* button) {
    screen.log().startCapture();
    screen.load("testOrPractice");
    screen.tap(button);
  };
  login::playingAGame = false;
  press("gamesButton");
  EXPECT_TRUE(login::playingAGame);
  const auto events = screen.analytics().events();
  // Searches rather than relying on a position, since the screen logs an event of its own. at()
  // throws for an event without "content", so each event up to the match has to carry it.
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& event) {
    return event.parameters.at("content") == "playing_spelling_games";
  }));
  EXPECT_TRUE(opened("spellingGames"));

  // With the custom lists screen in place (a stand-in layout here) the button leads there.
  screen.engine().addSceneAlias("customSpellingLists", "login");
  press("addCustomListButton");
  EXPECT_EQ(choice::testSelected, "custom");
  EXPECT_TRUE(opened("customSpellingLists"));
  choice::testSelected = "provided";

  press("avatarButton");
  EXPECT_EQ(login::previousScene, "testOrPractice");
  EXPECT_TRUE(opened("avatarStore"));

  press("changeUserButton");
  EXPECT_FALSE(login::playingAGame);
  EXPECT_EQ(login::selectedChild, "Maya") << "the profile screen decides whether to clear it";
  EXPECT_TRUE(opened("login"));

  press("wordsButton");
  EXPECT_TRUE(screen.shown("wordsFromOurUsers"));
  screen.tap("closeWordsButton");
  EXPECT_FALSE(screen.shown("wordsFromOurUsers"));
}

// Until the custom lists screen exists, "My own lists" is not offered and cannot turn the chosen
// provided list into a custom test without a list.
TEST_F(ListActionScreen, MyOwnListsLeadsToTheCustomListsAndATestNeedsAChosenList) {
  chooseProvided(5, 0);
  screen.load("testOrPractice");
  screen.tap("addCustomListButton");
  EXPECT_EQ(choice::testSelected, "custom");
  EXPECT_EQ(screen.sceneName(), "customSpellingLists");

  // Arrived from the hub's custom lists with no list chosen: the test button asks nothing.
  choice::testSelected = "custom";
  screen.load("testOrPractice");
  // With no selectedList set the tap is ignored, whereas the custom case with "week1" above opens
  // the test.
  screen.tap("testButton");
  EXPECT_EQ(screen.sceneName(), "testOrPractice");
}

TEST_F(ListActionScreen, LinksOpenTheirSettingsAndTheFeedbackMailEscapesItsSubject) {
  screen.load("testOrPractice");
  screen.tap("privacyButton");  // no address set: the app's own page
  EXPECT_EQ(screen.device().openedUrls, std::vector<std::string>{"https://quillby.app/privacy"});
  // Leaves just the addresses opened below for the comparison, which also checks their order.
  screen.device().openedUrls.clear();
  // Settings are read when a button is pressed, so the test can give them now: the same names
  // as the hub's.
  Settings& settings = *screen.engine().services().settings;
  settings.set("privacyPage", "https://example.org/privacy");
  settings.set("termsPage", "https://example.org/terms");
  settings.set("appStorePage", "https://example.org/store");
  settings.set("supportMail", "help@example.org");
  screen.tap("privacyButton");
  screen.tap("termsButton");
  screen.tap("rateButton");
  // The subject "Spelling app feedback (desktop)" goes into the link escaped: a space as %20, the
  // brackets as %28 and %29.
  screen.tap("feedbackButton");
  EXPECT_EQ(
      screen.device().openedUrls,
      (std::vector<std::string>{
          "https://example.org/privacy", "https://example.org/terms", "https://example.org/store",
          "mailto:help@example.org?subject=Spelling%20app%20feedback%20%28desktop%29"}));
}

}  // namespace
}  // namespace quillby
