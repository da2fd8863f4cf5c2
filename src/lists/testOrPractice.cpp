/*
 * Runs the screen that stands between a chosen list and what the child does with it: a spelling
 * test, the games, or a way back. What the buttons do depends on statics set by other screens,
 * mainly whether the chosen list is "provided" or "custom" and, for a provided level, its words
 * and the correct ones so far. The screen in turn sets the game number and the playing flag before
 * it opens the next scene. The remaining handlers toggle panels or open outside pages through the
 * device.
 */
#include "lists/testOrPractice.hpp"

#include <string>

#include "core/Counters.hpp"
#include "core/OutwardLinks.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/ProvidedLevels.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {
namespace {

// Lies beyond the best-time slots 0 to 6 that the provided-lists screen loads for a level.
constexpr int kPlainTest = 10;

}  // namespace

testOrPractice::testOrPractice() {
  handle("TestMe", &testOrPractice::TestMe);
  handle("gamesSelected", &testOrPractice::gamesSelected);
  handle("addCustomList", &testOrPractice::addCustomList);
  handle("backClicked", &testOrPractice::backClicked);
  handle("returnToLogin", &testOrPractice::returnToLogin);
  handle("gotoAvatarStore", &testOrPractice::gotoAvatarStore);
  handle("closeFinisAlert", &testOrPractice::closeFinisAlert);
  handle("goToLink", &testOrPractice::goToLink);
  handle("showWordsFromOurUsers", &testOrPractice::showWordsFromOurUsers);
  handle("closeWordsFromOurUsers", &testOrPractice::closeWordsFromOurUsers);
  handle("gotToPrivacy", &testOrPractice::gotToPrivacy);
  handle("gotToEULA", &testOrPractice::gotToEULA);
  handle("sendFeedback", &testOrPractice::sendFeedback);
  handle("rateAppClicked", &testOrPractice::rateAppClicked);
}

void testOrPractice::start() {
  services().analytics->logEvent("select_content", {{"content", "testorpractice"}});
  component<Text>("currentUser").setText(login::selectedChild);
  // Reread from preferences for the selected child before it is shown; the static is refreshed
  // too, so screens that display it without reading the store get the same amount.
  login::coinsCounter = storedCoins(*services().prefs, login::selectedChild);
  component<Text>("coins").setText(std::to_string(login::coinsCounter));
  object("muteImage").setActive(login::soundsAreMuted);
  object("finishedListalert").setActive(false);
  object("wordsFromOurUsers").setActive(false);
}

// The game number and playing flag are set before the checks, so they change even when no test
// opens. A custom choice without a list returns silently, a finished provided level shows the
// alert, and the rest goes on to the test.
void testOrPractice::TestMe() {
  testOrPractice::gameNumber = kPlainTest;
  login::playingAGame = false;
  // A custom test needs a chosen custom list; without one there is nothing to ask.
  if (choice::testSelected == "custom" && customSpellingLists::selectedList.empty()) return;
  if (choice::testSelected == "provided") {
    // The second size counts parsed lines, including the empty last one when the data ends in a
    // line feed: 20 words then count as 21.
    if (providedLevelFinished(spellingLists::currentCorrectProvidedWords.size(),
                              spellingLists::currentProvidedSpellingList.size()))
      return showFinishedAlert();
    services().analytics->logEvent("select_content", {{"content", "testing_spelling"}});
  }
  scene().loadScene("spellingTest");
}

void testOrPractice::showFinishedAlert() {
  object("finishedListalert").setActive(true);
  // Each object is set both ways, so reopening the alert after a language change leaves no piece
  // of the other variant visible.
  const bool english = login::languageSet == "English";
  object("congratulationsDancing").setActive(english);
  object("congratulations").setActive(!english);
  object("linkButton").setActive(english);
}

void testOrPractice::gamesSelected() {
  // The counterpart of the reset in TestMe: the flag is raised before the scene loads, so the next
  // screen can already read it.
  login::playingAGame = true;
  services().analytics->logEvent("select_content", {{"content", "playing_spelling_games"}});
  scene().loadScene("spellingGames");
}

void testOrPractice::addCustomList() {
  // Switching the kind here also changes where backClicked leads if the child returns to this
  // screen.
  choice::testSelected = "custom";
  scene().loadScene("customSpellingLists");
}

void testOrPractice::backClicked() {
  // The two values exclude each other, so at most one scene is requested; with any other value the
  // button does nothing.
  if (choice::testSelected == "provided") scene().loadScene("spellingLists");
  if (choice::testSelected == "custom") scene().loadScene("customSpellingLists");
}

void testOrPractice::returnToLogin() {
  login::playingAGame = false;
  scene().loadScene("login");
}

void testOrPractice::gotoAvatarStore() {
  // The name must be taken while this scene is still the current one, hence before the load.
  login::previousScene = scene().name();
  scene().loadScene("avatarStore");
}

void testOrPractice::closeFinisAlert() {
  object("finishedListalert").setActive(false);
}

void testOrPractice::showWordsFromOurUsers() {
  object("wordsFromOurUsers").setActive(true);
}

void testOrPractice::closeWordsFromOurUsers() {
  object("wordsFromOurUsers").setActive(false);
}

// Built anew from the settings on each call, so this screen holds no link state of its own.
OutwardLinks testOrPractice::links() const {
  return OutwardLinks(*services().settings);
}

void testOrPractice::goToLink() {
  services().device->openUrl(links().articlePage());
}
void testOrPractice::gotToPrivacy() {
  services().device->openUrl(links().privacyPage());
}
void testOrPractice::gotToEULA() {
  services().device->openUrl(links().termsPage());
}
void testOrPractice::rateAppClicked() {
  services().device->openUrl(links().appStorePage());
}

void testOrPractice::sendFeedback() {
  // The subject is looked up in the current language, with the English text serving as the key;
  // the finished mail link is then opened like a page address.
  const std::string subject = services().localization->text("Scripts", "Spelling Android Feedback");
  services().device->openUrl(links().feedbackMail(subject));
}

}  // namespace quillby
