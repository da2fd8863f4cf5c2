// The profile screen's start-up: the app's state, the global keys read at start, the store's
// notices, the hosted services and the word assets of the language.

#include "core/login.hpp"

#include <array>
#include <filesystem>

#include "core/AudioScript.hpp"
#include "core/ChildNames.hpp"
#include "core/WordAssets.hpp"
#include "core/avatarButton.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/HostedServices.hpp"
#include "platform/device/Permissions.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Locales.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/speech/DeviceVoice.hpp"

namespace quillby {
namespace {

constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
}  // namespace

int login::tagNumber(const GameObject& object) {
  try {
    return std::stoi(object.tag());
  } catch (...) {
    return -1;
  }
}

void login::resetAppState() {
  selectedChild.clear();
  names.clear();
  name1 = "name1", name2 = "name2", name3 = "name3", name4 = "name4";
  coinsCounter = 0;
  petsCounter = 10;
  defaultAvatarNumber = 0;
  apphasbeeninitialised = false;
  localeVal.clear();
  languageSet.clear();
  soundsAreMuted = false;
  firstOpen = true;
  dict.clear();
  definitionWords.clear();
  previousScene.clear();
  playingAGame = defaultcharacterloaded = avatarInstructionsShown = postingMathResults = false;
  dayOfYear = yearOfDay = 0;
  lastPlayedSpellingChallenge = lastPlayedMultiplicationChallenge = 0;
  lastPlayedAdditionChallenge = lastPlayedSubtractionChallenge = 0;
  lastPlayedSpellingChallengeYear = lastPlayedMultiplicationChallengeYear = 0;
  lastPlayedAdditionChallengeYear = lastPlayedSubtractionChallengeYear = 0;
  totalWeeklySpellingChallengeScore = totalWeeklyMultiplicationChallengeScore = 0;
  totalWeeklyAdditionChallengeScore = totalWeeklySubtractionChallengeScore = 0;
  bestWeeklySpellingChallengePlayer = bestWeeklyMultiplicationChallengePlayer = "000000player AU";
  bestWeeklyAdditionChallengePlayer = bestWeeklySubtractionChallengePlayer = "000000player AU";
  lastOpenedApp = 0;
  customListNames.clear();
  nameButton.clear();
  currentLegsIndex = currentLegsMaterial = currentChestIndex = currentTshirtMaterial = 0;
  currentSweaterMaterial = currentDressMaterial = currentShirtMaterial = currentHairIndex = 0;
  currentHairMaterial = currentSkin = currentFeetIndex = currentFeetMaterial = currentEyes = 0;
  currentTeeth = currentHatIndex = currentHatMaterial = currentGlassesMaterial = 0;
  hatOn = glassesOn = false;
}

// Fills the names, language and first-open flag from the store, with a fixed default for each
// missing key. start() calls it before anything looks at localeVal or the slots.
void login::getUserDefaults(PreferenceStore& store, Log& log) {
  const ArrayPrefs prefs(store, log);
  name1 = childNameAsRead(store.getString("name1", "name1"));
  name2 = childNameAsRead(store.getString("name2", "name2"));
  name3 = childNameAsRead(store.getString("name3", "name3"));
  name4 = childNameAsRead(store.getString("name4", "name4"));
  localeVal = store.getString("localeVal", "en_US");
  languageSet = store.getString("languageSet", "English");
  firstOpen = prefs.getBool("firstOpen", true);
  // The current value is the default here, so with nothing stored the sound setting stays as it
  // is.
  soundsAreMuted = prefs.getBool("soundsAreMuted", soundsAreMuted);
}

// Binds the texts that handlers are called by to the methods. The text and the C++ name are
// independent: a method may be renamed freely, but its text has to stay as its callers know it.
login::login() {
  handle("setupNames", &login::setupNames);
  handle("addUser", &login::addUser);
  handle("openkeyboard", &login::openkeyboard);
  handle("submitClicked", &login::submitClicked);
  handle("displayNameAlert", &login::displayNameAlert);
  handle("closeuniquenameAlert", &login::closeuniquenameAlert);
  handle("nameClicked", &login::nameClicked);
  handle("deleteAUser", &login::deleteAUser);
  handle("displayDeleteWarning", &login::displayDeleteWarning);
  handle("closedeleteAlert", &login::closedeleteAlert);
  // The warning's confirm button passes nothing: it deletes the child chosen in the picker.
  registerHandler("deleteUser", [this](const HandlerArgument& argument) {
    // get_if gives null when the argument holds another type, and the pointer inside may be null
    // as well. Either way the button remembered by displayDeleteWarning is used, and if there is
    // none, nothing is deleted.
    GameObject* const* given = std::get_if<GameObject*>(&argument);
    GameObject* button = given != nullptr && *given != nullptr ? *given : chosenPickerButton_;
    if (button != nullptr) deleteUser(*button);
  });
  handle("goToAvatarLobby", &login::goToAvatarLobby);
  handle("selectAvatar", &login::selectAvatar);
  handle("changeLanguage", &login::changeLanguage);
  handle("closelanguageAlert", &login::closelanguageAlert);
  handle("closeFlagPanel", &login::closeFlagPanel);
  for (const Locale& row : LocaleTable::all()) {
    static const std::map<std::string_view, std::string> handlerOfLocale{
        {"en_US", "changeToEnglishUS"}, {"en_GB", "changeToEnglishUK"},
        {"en_AU", "changeToEnglishAU"}, {"fr_FR", "changeToFrench"},
        {"es_ES", "changeToSpanish"},   {"de_DE", "changeToGerman"},
        {"sv_SE", "changeToSwedish"}};
    // at() throws for a locale id without an entry in the map, so a row added to LocaleTable needs
    // a handler name above or this constructor fails. The lambda keeps a reference to the row,
    // which therefore has to outlive the screen.
    registerHandler(handlerOfLocale.at(row.id),
                    [this, &row](const HandlerArgument&) { switchLanguage(row); });
  }
  handle("gotToPrivacy", &login::gotToPrivacy);
  handle("gotToEULA", &login::gotToEULA);
  handle("sendEmail", &login::sendEmail);
  handle("showWordsFromOurUsers", &login::showWordsFromOurUsers);
  handle("closeWordsFromOurUsers", &login::closeWordsFromOurUsers);
  handle("nextPage", &login::nextPage);
  handle("changeClothes", &login::changeClothes);
}

// Builds a short-lived wrapper over the shared store. Array and bool writes through it and direct
// store calls reach the same preferences, which is why forgetChild can mix them.
ArrayPrefs login::arrayPrefs() const {
  return ArrayPrefs(*services().prefs, *services().log);
}

// Brings the screen up in a fixed order. The stored locale is read first and replaced if unknown,
// because step 4 dereferences its table row without another check. Language selection comes before
// the onboarding texts and word assets, which are fetched for the locale then in force.
void login::start() {
  // 1. The demo character of the onboarding pages, whose outfit changes on page 4.
  outfitMaker_ = avatarButton::in(scene());
  findPickerButtons();
  // 2. The global keys.
  getUserDefaults(*services().prefs, *services().log);
  AudioScript::applySavedVolume(*services().prefs, *services().mixer);
  // 3. A stored locale the app does not offer becomes US English before anything uses it.
  if (LocaleTable::find(localeVal) == nullptr) {
    // A stored "it_IT", for instance, has no row, so both the memory and the stored value become
    // "en_US" and the next start finds a known locale.
    localeVal = "en_US";
    services().prefs->setString("localeVal", localeVal);
  }
  // 4. The device voice.
  const Locale& row = *LocaleTable::find(localeVal);
  services().voice->initialise("en-US");
  services().voice->initialise(row.voiceTag);
  // 5. Return visits are counted; first visits check the hosted services.
  if (apphasbeeninitialised) {
    // The flag turns true in nameClicked, so a return means that a child was picked earlier in
    // this process. Reopening the screen without a pick still takes the other branch.
    services().analytics->logEvent("select_content", {{"content", "returntologin"}});
  } else {
    startServiceCheck();
    if (!services().permissions->granted(kNotificationPermission))
      services().permissions->request(kNotificationPermission);
  }
  // 6. The display language of the stored locale.
  Localization& localization = *services().localization;
  if (localization.hasSelectedLocale()) {
    // The display name already in use is passed back, so only the locale id comes from the stored
    // row.
    localization.selectLocale(row.id, localization.displayName());
    showFlag(row);
  }
  // 7. The first start takes the device's language and shows the onboarding.
  if (firstOpen) {
    // The language has to be settled first, because startOnboarding copies translated texts into
    // the page as it runs.
    applyFirstOpenLanguage();
    startOnboarding();
  } else {
    // This object belongs to English only. On a first start the same decision waits until nextPage
    // reaches page 5.
    object("readytolearn").setActive(languageSet == "English");
    setupNames();
  }
  // 8. The word assets, until a child has been picked in this process.
  if (!apphasbeeninitialised) loadWordAssets();
  showStoreNotice();
}

// The parent learns on screen, not only in the log, when progress is not being saved or when a
// damaged store was repaired.
void login::showStoreNotice() {
  GameObject* notice = scene().find("storeNotice");
  // The notice is looked up with find, so a scene without it is accepted and simply shows nothing.
  if (notice == nullptr) return;
  const StoreCondition condition = services().prefs->condition();
  notice->setActive(condition != StoreCondition::Saving);
  if (condition == StoreCondition::Saving) return;
  if (Text* text = notice->get<Text>())
    text->localize(
        {"UI", condition == StoreCondition::NotSaving ? "datanotsaved" : "datarepaired"});
}

// Picks up the result of the service check, which arrives on a worker thread through the flag.
// Clearing the flag after registration keeps later updates from registering the handlers again.
// Once a child has been picked, the flag is no longer acted on.
void login::update() {
  if (messagingReady_->load() && !apphasbeeninitialised) {
    registerPushHandlers();
    messagingReady_->store(false);
  }
}

void login::onDestroy() {
  stopAllRoutines();
}

void login::startServiceCheck() {
  // The continuation runs on a worker thread and may finish after this screen is gone: it only
  // touches the shared flag and the thread-safe log and services.
  auto ready = messagingReady_;
  // Copied into locals so that the lambda need not capture this. The log and the hosted services
  // have to outlive the check.
  Log* log = services().log;
  HostedServices* hosted = services().hostedServices;
  hosted->checkDependencies([ready, log, hosted](DependencyStatus status) {
    if (status == DependencyStatus::Available) {
      hosted->setDebugLogging();
      hosted->enableAnalyticsCollection();
      // Set after the logging and analytics calls, so update() does not register push handlers
      // before those have been made.
      ready->store(true);
      log->info("All hosted-service dependencies are resolved");
    } else {
      log->error("Could not resolve all hosted-service dependencies: status " +
                 std::to_string(static_cast<int>(status)));
    }
  });
}

// The callbacks capture the log pointer and not this, so a message that arrives after the screen
// has closed does not reach back into it. The registration token's value is not logged, only its
// arrival.
void login::registerPushHandlers() {
  Log* log = services().log;
  services().hostedServices->registerPushHandlers(
      [log](const std::string&, const std::string&) {
        log->info("Received a push registration token");
      },
      [log](const std::string& sender, const PushMessage& message) {
        log->info("From: " + sender);
        log->info("Message ID: " + message.messageId);
      });
}

void login::loadWordAssets() {
  const Localization& localization = *services().localization;
  // The words of the language chosen now, read when the list editor first asks (the
  // localization lives as long as the app state).
  dict.assign([&localization, language = localization.languageFolder()] {
    return localization.asset("enlarge", language);
  });
  if (auto definitions = localization.asset("definitions"))
    definitionWords = splitLinesAndFields(*definitions);
}

}  // namespace quillby
