// The spelling test screen's ways out and small panels: back to the lists, the menu, the avatar
// store and the results, the finished-list and keyboard alerts, the link and the review request.

#include "core/OutwardLinks.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/localization/Localization.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {

// Leaves the test screen for another scene, or answers its small panels by showing and hiding
// named objects. The exits that change login, gameSelected or choice do so before the load,
// because those static values outlive this scene. The test kind in choice::testSelected decides
// which list screen comes back. The keyboard panel hands the focus back to the word input when it
// closes.
void spellingTest::backToSpellingLists() {
  gameSelected::preschoolSelected = gameSelected::grade1Selected = false;
  gameSelected::grade2Selected = false;
  if (activity() == Activity::Game) login::playingAGame = false;
  if (choice::testSelected == "provided")
    scene().loadScene("spellingLists");
  else if (choice::testSelected == "custom")
    scene().loadScene("customSpellingLists");
  else if (choice::testSelected == "challenge")
    scene().loadScene("choice");
}

// Picks the list screen as backToSpellingLists does, but leaves the grade and game flags alone and
// loads nothing for a challenge.
void spellingTest::closeAlert() {
  if (choice::testSelected == "provided")
    scene().loadScene("spellingLists");
  else if (choice::testSelected == "custom")
    scene().loadScene("customSpellingLists");
}

void spellingTest::menuClicked() {
  login::playingAGame = false;
  scene().loadScene("login");
}

void spellingTest::changeUser() {
  login::playingAGame = false;
  // Clearing the child is what sets this apart from menuClicked, which keeps the child selected.
  login::selectedChild.clear();
  scene().loadScene("login");
}

void spellingTest::gotoAvatarStore() {
  // Recorded before the load, while scene() still names this screen.
  login::previousScene = scene().name();
  scene().loadScene("avatarStore");
}

void spellingTest::gotoResults() {
  scene().loadScene("results");
}

void spellingTest::viewResults() {
  gameSelected::preschoolSelected = gameSelected::grade1Selected = false;
  gameSelected::grade2Selected = false;
  scene().loadScene("results");
}

void spellingTest::addCustomList() {
  // From here on the test kind is "custom", whatever test was running, so backToSpellingLists
  // would lead to the custom lists.
  choice::testSelected = "custom";
  scene().loadScene("customSpellingLists");
}

void spellingTest::closeFinisAlert() {
  show("finishedListalert", false);
}

void spellingTest::goToLink() {
  services().device->openUrl(OutwardLinks(*services().settings).articlePage());
}

void spellingTest::keyboardInfo() {
  setText("keyboardlanguagetext",
          services().localization->text("UI", "keyboardlanguagealertandroid"));
  setText("keyboardsettingstext", scripts("keyboardsettings"));
  show("keyboardInfoAlert", true);
}

void spellingTest::closekeyboardInfo() {
  show("keyboardInfoAlert", false);
  focusWordInput();
}

void spellingTest::openkeyboard(GameObject& field) {
  // A field without an InputField component is left alone.
  if (auto* input = field.get<InputField>()) input->activate();
}

void spellingTest::rateAppclicked() {
  services().device->requestReview();
}

void spellingTest::OnMuteSwitchChanged(int state) {
  // 0 hides the notice; any other value shows it.
  show("deviceMuted", state != 0);
}

}  // namespace quillby
