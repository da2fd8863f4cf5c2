/*
 * Runs the hub screen, from which the child reaches the word lists, tables, avatar store, login
 * and outward links. On start it reads the child's saved counters; update then waits for the
 * avatar and makes the daily streak check. That check saves streak, days and coins together and,
 * if the streak continues, starts a count-up that adds one coin to the shown purse per frame. The
 * child, purse and previous scene are shared with other screens through login, while saved values
 * sit under keys that begin with the child's name.
 */
#include "core/choice.hpp"

#include "core/Counters.hpp"
#include "core/DailyStreak.hpp"
#include "core/OutwardLinks.hpp"
#include "core/avatarStage.hpp"
#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {
namespace {

// Stands for the pet index of a child who has none saved.
constexpr int kNoPet = 10;
constexpr const char* kAppVersion = "1.0.0";

// Texts the list screens leave in a field as a prompt; the space key clears them.
constexpr const char* kFieldPrompts[] = {"Enter next word...", "Enter list name...",
                                         "Enter first word..."};

}  // namespace

choice::choice() {
  handle("TestSelected", &choice::TestSelected);
  handle("TimesTablesTestSelected", &choice::TimesTablesTestSelected);
  handle("gotoAvatarStore", &choice::gotoAvatarStore);
  handle("returnToLogin", &choice::returnToLogin);
  handle("closeReturnToLearn", &choice::closeReturnToLearn);
  handle("RequestReview", &choice::RequestReview);
  handle("checkWithParentsToShare", &choice::checkWithParentsToShare);
  handle("sendEmail", &choice::sendEmail);
  handle("closeAlert", &choice::closeAlert);
  handle("sendFeedback", &choice::sendFeedback);
  handle("displaySkerrowAlert", &choice::displaySkerrowAlert);
  handle("goToSkerrow", &choice::goToSkerrow);
  handle("goToLumbrix", &choice::goToLumbrix);
  handle("cancelClicked", &choice::cancelClicked);
  handle("reviewApp", &choice::reviewApp);
  handle("rateAppClicked", &choice::rateAppClicked);
  handle("closeRateAlert", &choice::closeRateAlert);
  handle("gotToPrivacy", &choice::gotToPrivacy);
  handle("gotToEULA", &choice::gotToEULA);
  handle("showWordsFromOurUsers", &choice::showWordsFromOurUsers);
  handle("closeWordsFromOurUsers", &choice::closeWordsFromOurUsers);
  handle("spaceClicked", &choice::spaceClicked);
  handle("backspaceClicked", &choice::backspaceClicked);
  registerChallengePanelHandlers();
}

// Name and suffix are joined with nothing between them: the child "Ann" and "coins" give
// "Anncoins". Changing this form would cut children off from their saved values.
std::string choice::childKey(std::string_view suffix) const {
  return login::selectedChild + std::string(suffix);
}

// The day comes from UTC, so a new day for the streak need not begin at the child's local
// midnight.
int choice::today() const {
  return utcDayOfYear(services().clock->now());
}

void choice::start() {
  PreferenceStore& store = *services().prefs;
  // showPurse writes through coins_ without a check, so this lookup has to come before its first
  // call.
  coins_ = &component<Text>("coins");
  challengeLevel = store.getInt(childKey("challengelevel"), 0);
  login::coinsCounter = storedCoins(store, login::selectedChild);
  showPurse();
  consecutiveDays = store.getInt(childKey("consecutiveDays"), 0);
  // A child with no visit yet has no last day (0), whatever another child left in the app state:
  // a first visit never continues a streak.
  login::lastOpenedApp = store.getInt(childKey("lastOpenedApp"), 0);
  lastChecked_ = store.getInt(childKey("lastChecked"), 0);
  // The streak is checked once a day. With 41 saved and today 42 a check is due; coming back to
  // the hub later on day 42 finds 42 saved and asks for none.
  if (lastChecked_ != today()) checkingDates_ = true;

  // The avatar stage shows the pet standing, and dresses the avatar, once this has run.
  login::petsCounter = store.getInt(childKey("petsCounter"), kNoPet);
  const ArrayPrefs arrayPrefs(store, *services().log);
  microphoneRequestAsked = arrayPrefs.getBool("microphoneRequestAsked", false);
  choice::cameraRequestAsked = arrayPrefs.getBool("cameraRequestAsked", false);
  object("share").setActive(true);
  labelRateButton();
  if (login::soundsAreMuted) object("muteImage").setActive(true);
  component<Text>("currentUser").setText(login::selectedChild);
  login::coinsCounter = storedCoins(store, login::selectedChild);
  showPurse();
  // The name field is optional on this screen, so the keyboard handlers test userName_ before they
  // use it.
  if (GameObject* field = scene().find("userName")) userName_ = field->get<InputField>();
}

void choice::labelRateButton() {
  GameObject* button = scene().find("ratefeedbackButton");
  if (button == nullptr) return;
  const Localization& text = *services().localization;
  if (Text* label = button->getInChildren<Text>())
    label->setText(text.text("Scripts", "version") + " " + kAppVersion + " " +
                   text.text("Scripts", "ratethisapp"));
}

void choice::showPurse() {
  coins_->setText(std::to_string(login::coinsCounter));
}

void choice::onDestroy() {
  // Leaving during the count-up: the purse was saved when it started; the app state must not
  // keep the half-counted value that the next coin change would save over it.
  if (gettingStreakCoins_) login::coinsCounter = streakPurse_;
}

// ---- Every frame -------------------------------------------------------------------------------

void choice::update() {
  // One branch runs per frame, so the streak check waits until the avatar is marked as loaded. The
  // count-up is tested afterwards, so its first step runs in the same frame as the check that
  // started it.
  if (!login::defaultcharacterloaded) {
    loadAvatar();
  } else if (checkingDates_) {
    checkStreak();
  }
  if (gettingStreakCoins_) countUpStep();
}

void choice::loadAvatar() {
  // The avatar stage dresses the avatar; with no stage on this hub there is nothing to wait for.
  if (avatarStage::in(scene()) == nullptr) login::defaultcharacterloaded = true;
}

void choice::checkStreak() {
  PreferenceStore& store = *services().prefs;
  // Cleared before the save is tried, so a failed save is not repeated on each frame of this
  // visit.
  checkingDates_ = false;
  const TimePoint now = services().clock->now();
  const int day = utcDayOfYear(now);
  login::dayOfYear = day;
  login::yearOfDay = utcYear(now);
  // Compares with the last day as start read it, so this must come before login::lastOpenedApp is
  // overwritten below.
  const bool continued = continuesStreak(login::lastOpenedApp, day);
  // The coins are the child's from now on: the purse they end on is saved before the count-up,
  // so closing the app while it runs loses none of them. It is saved with the streak and the
  // days of the check as one, so a check cut short neither pays twice nor loses the coins.
  const int purse = continued ? addToCount(login::coinsCounter, kStreakCoins) : login::coinsCounter;
  // A continued streak grows by one and a broken one falls to 0: after 4 days the next value is 5
  // or 0. A first visit therefore counts 0, and a continued visit after it counts 1.
  const int streak = continued ? addToCount(consecutiveDays, 1) : 0;
  const bool saved = store.transaction([&] {
    if (continued) store.setInt(childKey("coins"), purse);
    store.setInt(childKey("consecutiveDays"), streak);
    store.setInt(childKey("lastOpenedApp"), day);
    store.setInt(childKey("lastChecked"), day);
  });
  // Leaving here keeps the members and the purse as they were, so the screen shows no streak or
  // coins that were not stored. The saved lastChecked is still the old day, which makes the next
  // start ask for the check again.
  if (!saved) {
    services().log->error("The daily streak of " + login::selectedChild +
                          " could not be saved; it is checked again on the next visit");
    return;
  }
  consecutiveDays = streak;
  login::lastOpenedApp = day;
  lastChecked_ = day;
  if (continued) {
    // The purse on screen still has its old value here. coinCounter_ falls by one per frame while
    // login::coinsCounter rises by one, and streakPurse_ keeps the final amount for onDestroy in
    // case the child leaves midway.
    gettingStreakCoins_ = true;
    coinCounter_ = kStreakCoins;
    streakPurse_ = purse;
  }
}

// Runs once per frame during the count-up, so the alert, its animation and its text are set anew
// at each step.
void choice::countUpStep() {
  if (auto* animator = object("returningCoins").get<Animator>()) animator->enabled = true;
  object("returnAlert").setActive(true);
  const Localization& text = *services().localization;
  // A streak of 1 takes the singular word; other counts take the plural.
  component<Text>("consecutiveDaysText")
      .setText(text.text("Scripts", "consecutiveDays") + " " + std::to_string(consecutiveDays) +
               " " + text.text("Scripts", consecutiveDays == 1 ? "day" : "days"));
  // With 3 coins left and a purse of 10, three frames show 11, 12 and 13, and the third brings the
  // counter to 0.
  --coinCounter_;
  login::coinsCounter = addToCount(login::coinsCounter, 1);
  showPurse();
  component<Text>("returningCoinsText").setText(std::to_string(login::coinsCounter));
  // Only the last step goes on from here: it stores the purse, ends the count-up and plays the
  // sound once.
  if (coinCounter_ > 0) return;
  services().prefs->setInt(childKey("coins"), login::coinsCounter);
  gettingStreakCoins_ = false;
  playEffect("fiftyCoin");
}

// ---- Where the hub leads -----------------------------------------------------------------------

void choice::TestSelected(GameObject& button) {
  // The button's tag chooses the way. A tag other than these two is still remembered in
  // testSelected, but the scene stays.
  testSelected = button.tag();
  if (testSelected == "custom") {
    services().analytics->logEvent("select_content", {{"content", "customLists"}});
    scene().loadScene("customSpellingLists");
  } else if (testSelected == "provided") {
    services().analytics->logEvent("select_content", {{"content", "providedLists"}});
    scene().loadScene("spellingLists");
  }
}

void choice::TimesTablesTestSelected() {
  testSelected = "tables";
  services().analytics->logEvent("select_content", {{"content", "tables"}});
  scene().loadScene("tablesMenu");
}

void choice::gotoAvatarStore() {
  // Stored before the scene changes, because avatarStore::goBack uses it to return here.
  login::previousScene = scene().name();
  scene().loadScene("avatarStore");
}

void choice::returnToLogin() {
  login::playingAGame = false;
  scene().loadScene("login");
}

// ---- Streak alert and review -------------------------------------------------------------------

void choice::closeReturnToLearn() {
  // Closing the streak alert is also the moment at which a store review is requested.
  object("returnAlert").setActive(false);
  RequestReview();
}

void choice::RequestReview() {
  // Whether the store shows a prompt is its own affair; a refused request changes nothing.
  services().device->requestReview();
}

// ---- Sharing, other apps, rating, links --------------------------------------------------------

GameObject& choice::inside(std::string_view panel, std::string_view name) const {
  // Searches only below the given panel, so the same name elsewhere in the scene is not picked up.
  // A missing object is reported and the scene supplies one in its place, so callers get a
  // reference they can use without a null check.
  if (GameObject* found = object(panel).findDescendant(name)) return *found;
  scene().reportError("choice looks for a missing object \"" + std::string(panel) + "/" +
                      std::string(name) + "\"");
  return scene().standIn(name);
}

void choice::setLabel(std::string_view panel, std::string_view labelObject, std::string text) {
  // The text may sit on a child of the named object; where there is none, the label is silently
  // left out.
  if (Text* label = inside(panel, labelObject).getInChildren<Text>())
    label->setText(std::move(text));
}

void choice::guard(GameObject& panel) {
  // Callers switch their panel on first and then hand it over here together with the parental
  // alert.
  parentalGate::guard(object("parentalAlert"), panel);
}

void choice::checkWithParentsToShare() {
  const Localization& text = *services().localization;
  GameObject& alert = object("alert");
  alert.setActive(true);
  // displaySkerrowAlert turns these two images on and the alert's buttons off, so both are put
  // back each time this alert opens.
  object("skerrowImage").setActive(false);
  object("lumbrixImage").setActive(false);
  GameObject& yes = inside("alert", "alertButton1");
  yes.setActive(true);
  inside("alert", "alertButton2").setActive(true);
  setLabel("alert", "alertButton2Text", text.text("Scripts", "No"));
  setLabel("alert", "alertButton1Text", text.text("Scripts", "Yes"));
  if (auto* button = yes.get<Button>()) {
    // A listener is added each time the alert opens. Without clearing the old ones, the second
    // opening would make one click share twice.
    button->onClick.removeAllListeners();
    button->onClick.addListener([this] { sendEmail(); });
  }
  setLabel("alert", "alertText",
           text.text("Scripts", "Would you like to share this app with other parents?"));
  guard(alert);
}

void choice::sendEmail() {
  const Localization& text = *services().localization;
  // The subject doubles as the first part of the message, followed by a space and the share link
  // for the current locale.
  const std::string subject =
      text.text("Scripts", "Check out this app for kids spelling and tables homework!");
  const std::string message =
      subject + " " + OutwardLinks(*services().settings).shareLink(login::localeVal);
  const bool shared = services().device->share(subject, message);
  // The desktop's share program does not say which app was picked.
  services().log->info(std::string("Share result: ") + (shared ? "Shared" : "Failed") +
                       ", selected app: " + (shared ? "the system's share program" : "none"));
  // The alert closes whether or not the sharing worked; the result goes only to the log.
  object("alert").setActive(false);
}

void choice::closeAlert() {
  object("alert").setActive(false);
}

// Mail, store, privacy and terms links all open through here, and `what` is the plain wording that
// goes with the address.
void choice::openLink(const std::string& url, std::string_view what) {
  openOutwardLink(*services().device, *services().log, url, what);
}

void choice::sendFeedback() {
  const std::string subject = services().localization->text("Scripts", "Spelling Android Feedback");
  openLink(OutwardLinks(*services().settings).feedbackMail(subject), "feedback mail");
}

void choice::displaySkerrowAlert() {
  object("skerrowImage").setActive(true);
  object("lumbrixImage").setActive(true);
  inside("alert", "alertButton2").setActive(false);
  inside("alert", "alertButton1").setActive(false);
  GameObject& panel = object("skerrowAlert");
  panel.setActive(true);
  guard(panel);
}

void choice::goToSkerrow() {
  openLink(OutwardLinks(*services().settings).skerrowStorePage(), "store page of Skerrow");
  object("rateAlert").setActive(false);
}

void choice::goToLumbrix() {
  openLink(OutwardLinks(*services().settings).lumbrixStorePage(), "store page of Lumbrix");
  object("rateAlert").setActive(false);
}

void choice::cancelClicked() {
  object("skerrowAlert").setActive(false);
}

void choice::reviewApp() {
  GameObject& panel = object("rateAlert");
  panel.setActive(true);
  guard(panel);
}

void choice::rateAppClicked() {
  // openLink returns no result, so the alert closes below even if the page did not open.
  openLink(OutwardLinks(*services().settings).appStorePage(), "app's store page");
  object("rateAlert").setActive(false);
}

void choice::closeRateAlert() {
  object("rateAlert").setActive(false);
}

void choice::gotToPrivacy() {
  openLink(OutwardLinks(*services().settings).privacyPage(), "privacy page");
}

void choice::gotToEULA() {
  openLink(OutwardLinks(*services().settings).termsPage(), "terms of use");
}

void choice::showWordsFromOurUsers() {
  object("wordsFromOurUsers").setActive(true);
}

void choice::closeWordsFromOurUsers() {
  object("wordsFromOurUsers").setActive(false);
}

// ---- On-screen keyboard ------------------------------------------------------------------------

void choice::spaceClicked() {
  if (userName_ != nullptr) {
    const std::string& current = userName_->text();
    // An empty field or one that still holds a prompt is cleared instead of getting a space. The
    // prompts are compared in their localized form, since that is the text the field would hold.
    bool prompt = current.empty();
    for (const char* key : kFieldPrompts)
      prompt = prompt || current == services().localization->text("Scripts", key);
    if (prompt) {
      userName_->setText("");
    } else {
      // The caret is read before setText replaces the text. With "cat" and the caret at 3, the
      // field becomes "cat " with the caret at 4.
      const std::size_t caret = userName_->caretPosition();
      userName_->setText(current + " ");
      userName_->setCaretPosition(caret + 1);
    }
  }
  playEffect("tap");
}

void choice::backspaceClicked() {
  if (userName_ != nullptr) {
    // A text of one character is emptied wherever the caret stands. A longer one loses a character
    // only if the caret is past the start; at position 0 the key changes nothing.
    if (userName_->length() < 2) {
      userName_->setText("");
    } else if (userName_->caretPosition() > 0) {
      userName_->backspace();
    }
  }
  playEffect("tap");
}

void choice::playEffect(std::string_view clipObject) {
  // Muting returns before the lookup, so a clip without an audio source is reported only while
  // sounds are on.
  if (login::soundsAreMuted) return;
  if (auto* source = object(clipObject).get<AudioSource>()) {
    source->play();
  } else {
    scene().reportError("the clip \"" + std::string(clipObject) + "\" has no audio source");
  }
}

}  // namespace quillby
