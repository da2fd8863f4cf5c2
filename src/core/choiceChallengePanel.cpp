// The hub's daily challenge panel: the challenge level and its picker, the four challenge buttons
// with the played-today test, the start button and the view-results mode.
#include <cstdlib>
#include <string>

#include "core/ChallengePost.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

// One challenge button: what it sets, the last-played day it compares, its played-today message.
struct choice::ChallengeButton {
  const char* object;
  // Read later by goToChallenge: "challenge" leads to the spelling test, any other value to the
  // maths one.
  const char* testSelected;
  const char* tablesType;  // nullptr: the maths kind is left as it is
  ChallengeKind kind;      // whose last-played day is compared
  const char* playedMessage;
};

namespace {

// The stored labels of the level buttons, which are also their entries in the "UI" table: the
// label is kept in this form whatever the interface language, and shown translated.
constexpr const char* kFirstLevelLabel = "Grade < 3";
// levelFromLabel compares whole labels with these two constants, so a label changed in the layout
// must change here too; a label that matches neither counts as level 3.
constexpr const char* kSecondLevelLabel = "Grade 3-5";

// The names must agree with those the click handlers pass to challengeClicked, which hides a
// single button by name, while showChallengeButtons switches the four together.
constexpr const char* kChallengeButtons[] = {
    "spellingChallengeButton", "multiplicationChallengeButton", "additionChallengeButton",
    "subtractionChallengeButton"};

}  // namespace

void choice::registerChallengePanelHandlers() {
  handle("challengeSelected", &choice::challengeSelected);
  handle("enterChallengeUserDetails", &choice::enterChallengeUserDetails);
  handle("changingLevel", &choice::changingLevel);
  handle("submitUserDetails", &choice::submitUserDetails);
  handle("spellingChallengeClicked", &choice::spellingChallengeClicked);
  handle("multiplicationClicked", &choice::multiplicationClicked);
  handle("additionClicked", &choice::additionClicked);
  handle("subtractionClicked", &choice::subtractionClicked);
  handle("goToChallenge", &choice::goToChallenge);
  handle("viewResults", &choice::viewResults);
  handle("closeChallengeAlert", &choice::closeChallengeAlert);
}

// Puts the panel back in its opening state: out of results mode, with the child's stored label,
// today's date, the four buttons shown and the start button hidden until a challenge is accepted.
void choice::challengeSelected() {
  viewingresults_ = false;
  // Level 0 means no level has been chosen. The rest of the set-up still runs, so the panel is
  // already filled in when the picker closes.
  if (challengeLevel == 0) enterChallengeUserDetails();
  object("challengeAlert").setActive(true);
  challengeGradeLevel_ =
      services().prefs->getString(childKey("challengegradelevel"), kFirstLevelLabel);
  component<Text>("gradeLevel").localize({"UI", challengeGradeLevel_});
  const TimePoint now = services().clock->now();
  // Day and year come from one clock reading, so they cannot fall on either side of midnight.
  // challengeClicked compares against these shared values and does not read the clock again.
  login::dayOfYear = utcDayOfYear(now);
  login::yearOfDay = utcYear(now);
  showChallengeMessage(services().localization->text("UI", "challengeintro"));
  component<Text>("instructionstext").localize({"UI", "challengeinstructions"});
  object("startChallengeButton").setActive(false);
  showChallengeButtons(true);
}

void choice::enterChallengeUserDetails() {
  object("enterChallengeUserDetailsAlert").setActive(true);
  Text& heading = component<Text>("selectYourLevel");
  if (challengeLevel == 0) {
    heading.localize({"UI", "Select your level"});
    return;
  }
  // The suffix is a grade, not the level: level 1 gives " 1", level 2 gives " 3" and any other
  // non-zero level " 5".
  const char* grade = challengeLevel == 1 ? " 1" : challengeLevel == 2 ? " 3" : " 5";
  heading.setText(services().localization->text("Scripts", "Grade") + grade);
}

void choice::changingLevel(GameObject& levelButton) {
  const Text* label = levelButton.getInChildren<Text>();
  // The label's table entry is its stored form; a label set from code is stored as it reads.
  challengeGradeLevel_ = label == nullptr     ? std::string()
                         : label->localized() ? label->localized()->key
                                              : label->text();
  component<Text>("gradeLevel").localize({"UI", challengeGradeLevel_});
  // The tag carries the level as a number, "2" for level 2. A tag that does not start with a
  // number gives 0, for which submitUserDetails leaves the picker open.
  challengeLevel = std::atoi(levelButton.tag().c_str());
  services().prefs->setInt(childKey("challengelevel"), challengeLevel);
  submitUserDetails();
}

// Second half of a level choice: changingLevel has already saved the number, and the label is
// saved here, so challengeGradeLevel_ must be set before the call.
void choice::submitUserDetails() {
  object("gradeLevel").setActive(true);
  if (challengeLevel == 0) return;
  services().prefs->setString(childKey("challengegradelevel"), challengeGradeLevel_);
  object("enterChallengeUserDetailsAlert").setActive(false);
}

void choice::spellingChallengeClicked() {
  challengeClicked(
      {"spellingChallengeButton", "challenge", nullptr, ChallengeKind::Spelling, "alreadyplayed"});
}

void choice::multiplicationClicked() {
  challengeClicked({"multiplicationChallengeButton", "timestables", "basic",
                    ChallengeKind::Multiplication, "alreadyplayedmultiplication"});
}

void choice::additionClicked() {
  challengeClicked({"additionChallengeButton", "timestables", "addition", ChallengeKind::Addition,
                    "alreadyplayedaddition"});
}

void choice::subtractionClicked() {
  challengeClicked({"subtractionChallengeButton", "timestables", "subtraction",
                    ChallengeKind::Subtraction, "alreadyplayedsubtraction"});
}

// Shared path of the four buttons. It ends in one of three ways: the results scene, the
// played-today message, or the start button.
void choice::challengeClicked(const ChallengeButton& button) {
  testSelected = button.testSelected;
  if (button.tablesType != nullptr) choice::tablesTypeSelected = button.tablesType;
  // Tested before the played-today check, so a challenge already played today can still show its
  // results.
  if (viewingresults_) {
    showChallengeButtons(false);
    viewingresults_ = false;
    scene().loadScene("results");
    return;
  }
  // Only the clicked button goes; the others stay for another choice. The year goes along with the
  // day because day numbers repeat every year.
  if (playedOn(button.kind, login::dayOfYear, login::yearOfDay)) {
    object(button.object).setActive(false);
    showChallengeMessage(services().localization->text("Scripts", button.playedMessage));
    return;
  }
  showChallengeMessage(services().localization->text("UI", "challenge data"));
  showChallengeButtons(false);
  object("startChallengeButton").setActive(true);
}

// The stored number only decides whether the child has a level at all; with none, the picker opens
// and no scene loads. Otherwise levelFromLabel sets the level from the label, so "Grade 3-5"
// starts at level 2.
void choice::goToChallenge() {
  challengeLevel = services().prefs->getInt(childKey("challengelevel"), 0);
  if (challengeLevel == 0) {
    enterChallengeUserDetails();
    return;
  }
  levelFromLabel();
  login::playingAGame = false;
  scene().loadScene(testSelected == "challenge" ? "spellingTest" : "tablesTester");
}

// Reuses the four challenge buttons: the flag set at the end makes the next click open the results
// scene instead of preparing a challenge.
void choice::viewResults() {
  showChallengeMessage(services().localization->text("UI", "challengeintro"));
  component<Text>("instructionstext")
      .setText(services().localization->text("Scripts", "viewinginstructions"));
  object("startChallengeButton").setActive(false);
  levelFromLabel();
  showChallengeButtons(true);
  viewingresults_ = true;
}

void choice::closeChallengeAlert() {
  object("challengeAlert").setActive(false);
  object("enterChallengeUserDetailsAlert").setActive(false);
  viewingresults_ = false;
}

// Works in every interface language because challengeGradeLevel_ holds the stored English form,
// not the translated text on screen.
void choice::levelFromLabel() {
  if (challengeGradeLevel_ == kFirstLevelLabel)
    challengeLevel = 1;
  else if (challengeGradeLevel_ == kSecondLevelLabel)
    challengeLevel = 2;
  else
    challengeLevel = 3;
}

void choice::showChallengeMessage(const std::string& text) {
  component<Text>("challengeMessage").setText(text);
}

void choice::showChallengeButtons(bool shown) {
  // The instruction is about the buttons: it goes with them.
  object("instructionstext").setActive(shown);
  object("choices").setActive(shown);
  // Each button is set as well as "choices", so one that challengeClicked hid on its own comes
  // back when the panel is opened again.
  for (const char* button : kChallengeButtons) object(button).setActive(shown);
}

}  // namespace quillby
