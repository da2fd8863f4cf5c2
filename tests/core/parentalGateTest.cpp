/*
 * Checks the adult-only multiplication prompt in two ways: the plain answer check through a table,
 * then the whole screen through simulated taps. The fixture loads the choice screen and opens the
 * prompt in front of the rate panel. The tests read both factors from the live behaviour, so they
 * can type a right or a wrong product whatever numbers were drawn. Effects are read back as texts,
 * visible panels and opened URLs, and the static panel pointers must be null once the screen is
 * left.
 */
#include "core/parentalGate.hpp"

#include <gtest/gtest.h>

#include <set>

#include "core/login.hpp"
#include "platform/engine/Text.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// The answer is compared as text, not as a number: "012" and "+12" both have the value 12, yet
// both are refused for 3 × 4.
TEST(ParentalGateAnswer, OnlyTheExactDecimalProductIsRight) {
  struct Case {
    const char* answer;
    int first, second;
    bool right;
  };
  const Case cases[] = {{"12", 3, 4, true},   {"12 ", 3, 4, false}, {" 12", 3, 4, false},
                        {"012", 3, 4, false}, {"+12", 3, 4, false}, {"", 3, 4, false},
                        {"1 2", 3, 4, false}, {"9", 3, 3, true},    {"36", 6, 6, true},
                        {"35", 6, 6, false}};
  for (const Case& c : cases)
    EXPECT_EQ(parentalGate::isRightAnswer(c.answer, c.first, c.second), c.right)
        << '"' << c.answer << "\" for " << c.first << " × " << c.second;
}

// The hub's gate, in front of the rate panel.
class HubGate : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.arrayPrefs().setBool("firstOpen", false);
    openHub();
  }
  // Kept apart from SetUp because the factor test runs it again after each restart.
  void openHub() {
    login::selectedChild = "Maya";
    screen.load("choice");
    screen.tap("ratefeedbackButton");
  }
  parentalGate& gate() {
    // Looked up on each call, so the result follows the scene that is current. Call it only while
    // a scene holding the gate is loaded.
    return *dynamic_cast<parentalGate*>(screen.engine().scene()->behaviourOfType("parentalGate"));
  }
  void typeOnKeypad(const std::string& digits) {
    // Each character becomes one tap: "12" presses key1, then key2.
    for (char digit : digits) screen.tap(std::string("key") + digit);
  }
  std::string product() { return std::to_string(gate().start1 * gate().start2); }

  ScreenFixture screen;
};

TEST_F(HubGate, AsksForAProductOfTwoNumbersFromThreeToSix) {
  std::set<int> factors;
  for (int load = 0; load < 20; ++load) {
    // Seeding by the loop number varies the factors between rounds but repeats them on each run of
    // the test.
    screen.random().seed(static_cast<std::uint64_t>(load));
    screen.restart("login");
    openHub();
    const parentalGate& shown = gate();
    factors.insert(shown.start1);
    factors.insert(shown.start2);
    EXPECT_EQ(screen.text("Question"),
              std::to_string(shown.start1) + " × " + std::to_string(shown.start2));
  }
  // Set equality asks for two things: no factor outside 3 to 6, and each of the four seen at least
  // once among the forty drawn.
  EXPECT_EQ(factors, (std::set<int>{3, 4, 5, 6}));
}

TEST_F(HubGate, AWrongAnswerKeepsThePanelClosedAndTheQuestion) {
  EXPECT_TRUE(screen.shown("parentalAlert"));
  EXPECT_EQ(screen.text("Canvas/parentalAlert/parentalAlertCard/alertText"),
            screen.localization().text("UI", "Parental_Alet_Text"));
  const std::string question = screen.text("Question");
  // An added zero makes ten times the product, so it is wrong for whatever factors were drawn: 12
  // becomes 120.
  typeOnKeypad(product() + "0");
  EXPECT_EQ(screen.text("inputField"), product() + "0");
  screen.tap("checkKey");
  EXPECT_EQ(screen.text("Canvas/parentalAlert/parentalAlertCard/alertText"),
            "Get an adult to continue!");
  EXPECT_EQ(screen.text("inputField"), "");
  EXPECT_EQ(screen.text("Question"), question);
  EXPECT_TRUE(screen.shown("parentalAlert"));
  screen.tap("rateButton");  // shown behind the gate, which takes the press
  EXPECT_TRUE(screen.device().openedUrls.empty());

  // A trailing blank is wrong too.
  typeOnKeypad(product());
  // The full product is already typed, so the blank alone makes this answer wrong.
  gate().spaceClicked();
  screen.tap("checkKey");
  EXPECT_TRUE(screen.shown("parentalAlert"));

  // The prompt stays until the gate is closed, which hides the guarded panel as well.
  screen.tap("gateClose");
  EXPECT_FALSE(screen.shown("parentalAlert"));
  EXPECT_FALSE(screen.shown("rateAlert"));
  // Closing puts the first prompt back in place of the one for a wrong answer. The text is read
  // from the component because the panel is hidden by now.
  EXPECT_EQ(screen.object("Canvas/parentalAlert/parentalAlertCard/alertText").get<Text>()->text(),
            screen.localization().text("UI", "Parental_Alet_Text"));
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(HubGate, TheRightAnswerOpensTheGuardedPanel) {
  typeOnKeypad(product());
  screen.tap("checkKey");
  EXPECT_FALSE(screen.shown("parentalAlert"));
  EXPECT_TRUE(screen.shown("rateAlert"));
  EXPECT_TRUE(screen.shown("rateButton"));
  // An accepted answer is emptied too, just as a refused one is.
  EXPECT_EQ(gate().answer(), "");
}

TEST_F(HubGate, BackspaceRemovesTheLastCharacterAndEmptiesAShortAnswer) {
  typeOnKeypad("12");
  screen.tap("backspaceKey");
  EXPECT_EQ(screen.text("inputField"), "1");
  screen.tap("backspaceKey");
  EXPECT_EQ(screen.text("inputField"), "");
  // A press on an empty field must change nothing.
  screen.tap("backspaceKey");
  EXPECT_EQ(screen.text("inputField"), "");
}

TEST_F(HubGate, LeavingTheScreenForgetsThePanels) {
  // Without this check the null pointers below could just mean that they were never set.
  EXPECT_NE(parentalGate::restrictedView, nullptr);
  screen.tap("gateClose");
  screen.tap("backButton");
  screen.frames(1);
  EXPECT_EQ(parentalGate::parentalAlertView, nullptr);
  EXPECT_EQ(parentalGate::restrictedView, nullptr);
}

}  // namespace
}  // namespace quillby
