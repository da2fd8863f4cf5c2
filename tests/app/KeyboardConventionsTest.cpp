#include <gtest/gtest.h>

#include <algorithm>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "lists/spellingLists.hpp"
#include "platform/engine/Scene.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// The desktop conventions on the real screens: Enter presses a panel's main button, Escape closes
// the panel or goes back, the grown-ups' keypad takes the number keys, Tab reaches the buttons.

TEST(KeyboardConventions, OnboardingAndTheProfilePanelsAnswerEnterAndEscape) {
  ScreenFixture screen;
  screen.load("login");
  for (int page = 1; page <= 5; ++page) screen.press(Key::Enter);
  EXPECT_FALSE(screen.shown("onboarding"));
  screen.type("Al");
  screen.press(Key::Enter);  // the field's own submit: too short
  EXPECT_TRUE(screen.shown("uniquenamealert"));
  screen.press(Key::Escape);
  EXPECT_FALSE(screen.shown("uniquenamealert"));

  screen.tap("name1Input");
  screen.type("Maya");
  screen.press(Key::Enter);
  screen.tap("character0");
  screen.load("login");
  screen.tap("deleteUserButton");
  screen.answerParentalGate();
  screen.tap("userButton1");
  EXPECT_TRUE(screen.shown("deletealert"));
  screen.press(Key::Enter);  // the warning's main button keeps the child
  EXPECT_FALSE(screen.shown("deletealert"));
  EXPECT_EQ(screen.prefs().getString("name1"), "Maya");
  screen.press(Key::Escape);
  EXPECT_FALSE(screen.shown("uniquenamealert"));

  // The language panel can be left without choosing, by its button or by Escape.
  const std::string locale = screen.prefs().getString("localeVal");
  screen.tap("currentLanguageButton");
  screen.tap("closeFlagsButton");
  EXPECT_FALSE(screen.shown("flagPanel"));
  screen.tap("currentLanguageButton");
  screen.press(Key::Escape);
  EXPECT_FALSE(screen.shown("flagPanel"));
  EXPECT_EQ(screen.prefs().getString("localeVal"), locale);
  EXPECT_TRUE(screen.errors().empty());
}

TEST(KeyboardConventions, TheGatesKeypadTakesTheNumberKeysAndEscapeGoesBack) {
  ScreenFixture screen;
  screen.arrayPrefs().setBool("firstOpen", false);
  login::selectedChild = "Maya";
  screen.load("choice");
  screen.tap("userName");  // a field under the gate must not take the digits
  screen.tap("ratefeedbackButton");
  ASSERT_TRUE(screen.shown("parentalAlert"));
  auto* gate =
      dynamic_cast<parentalGate*>(screen.engine().scene()->behaviourOfType("parentalGate"));
  ASSERT_NE(gate, nullptr);
  screen.type("9");
  EXPECT_EQ(screen.text("inputField"), "9");
  screen.press(Key::Backspace);
  screen.type(std::to_string(gate->start1 * gate->start2));
  EXPECT_EQ(screen.text("inputField"), std::to_string(gate->start1 * gate->start2));
  EXPECT_EQ(screen.field("userName"), "");
  screen.press(Key::Enter);
  EXPECT_FALSE(screen.shown("parentalAlert"));
  EXPECT_TRUE(screen.shown("rateAlert"));
  screen.press(Key::Escape);
  EXPECT_FALSE(screen.shown("rateAlert"));
  screen.press(Key::Escape);  // the hub's way back: the profile screen
  EXPECT_EQ(screen.sceneName(), "login");
  EXPECT_TRUE(screen.errors().empty());
}

TEST(KeyboardConventions, TheSpellingTestTakesEnterForTheNextWordAndTabReachesItsButtons) {
  spellingTest::resetAppState();
  gameSelected::resetAppState();
  spellingLists::resetAppState();
  ScreenFixture screen;
  login::selectedChild = "Maya";
  login::languageSet = "English";
  choice::testSelected = "provided";
  spellingLists::currentProvidedSpellingList = {
      {"cat", "A cat."}, {"dog", "A dog."}, {"sun", "The sun."}};
  spellingLists::currentCorrectProvidedWordsString = "correctProvidedWordsGrade1";
  screen.load("spellingTest");

  // Tab reaches the start button; Enter presses the control that has the focus.
  for (int i = 0; i < 20 && screen.engine().focusedControl() != &screen.object("startTest"); ++i)
    screen.press(Key::Tab);
  ASSERT_EQ(screen.engine().focusedControl(), &screen.object("startTest"));
  screen.press(Key::Enter);
  ASSERT_TRUE(screen.shown("wordInput"));
  const std::string first = spellingTest::word;
  screen.type("nonsense");
  screen.press(Key::Enter);  // the answer
  ASSERT_TRUE(screen.shown("nextword"));
  screen.press(Key::Enter);  // the next word
  EXPECT_NE(spellingTest::word, first);
  EXPECT_FALSE(screen.shown("nextword"));
  EXPECT_EQ(screen.engine().focusedControl(), &screen.object("wordInput"));
  screen.press(Key::Escape);
  EXPECT_EQ(screen.sceneName(), "spellingLists");
  spellingTest::resetAppState();
  spellingLists::resetAppState();
}

// Every built screen with a way back takes Escape for it: open panels close first, then the
// screen is left.
TEST(KeyboardConventions, EscapeLeavesEveryScreenByItsWayBack) {
  const char* screens[] = {"choice",       "spellingLists",       "testOrPractice",
                           "spellingTest", "avatarStore",         "Pets",
                           "tablesMenu",   "tablesTestSelection", "TablesTester"};
  for (const char* scene : screens) {
    SCOPED_TRACE(scene);
    ScreenFixture screen;
    screen.arrayPrefs().setBool("firstOpen", false);
    login::selectedChild = "Maya";
    login::previousScene = "choice";
    choice::testSelected =
        std::string(scene).rfind("tables", 0) == 0 || scene[0] == 'T' ? "tables" : "provided";
    screen.load(scene);
    // An alert open on arrival (no coins to spend, say) closes first.
    for (int presses = 0; presses < 3 && screen.sceneName() == scene; ++presses)
      screen.press(Key::Escape);
    EXPECT_NE(screen.sceneName(), scene);
  }
}

// Every question that deletes something reads the same way on every screen: the deleting button
// first, the safe one beside it after it (to the right, and next in Tab's order).
TEST(KeyboardConventions, EveryDeleteQuestionPutsDeleteBeforeKeep) {
  struct Case {
    const char* scene;
    const char* deleteButton;
    const char* keepButton;
  };
  const Case cases[] = {
      {"login", "deletealert/deletealertCard/confirmDeleteButton",
       "deletealert/deletealertCard/cancelDeleteButton"},
      {"customSpellingLists", "deleteAlert/deleteCard/confirmDeleteButton",
       "deleteAlert/deleteCard/keepButton"},
      {"editScannedTest", "alert/alertCard/alertYesButton", "alert/alertCard/alertNoButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    ScreenFixture screen;
    screen.arrayPrefs().setBool("firstOpen", false);
    login::selectedChild = "Maya";
    screen.load(c.scene);
    Scene& scene = *screen.engine().scene();
    GameObject& remove = screen.object(std::string("Canvas/") + c.deleteButton);
    GameObject& keep = screen.object(std::string("Canvas/") + c.keepButton);
    EXPECT_LT(scene.rectOf(remove).centre().x, scene.rectOf(keep).centre().x);
    const auto& siblings = remove.parent()->children();
    const auto indexOf = [&](const GameObject& object) {
      return std::find_if(siblings.begin(), siblings.end(),
                          [&](const auto& child) { return child.get() == &object; }) -
             siblings.begin();
    };
    EXPECT_LT(indexOf(remove), indexOf(keep));
    EXPECT_EQ(screen.text(std::string("Canvas/") + c.deleteButton), "Delete");
    EXPECT_EQ(screen.text(std::string("Canvas/") + c.keepButton), "Keep");
  }
  login::selectedChild.clear();
}

}  // namespace
}  // namespace quillby
