#include "core/login.hpp"

#include <array>
#include <filesystem>

#include "core/AudioScript.hpp"
#include "core/ChildNames.hpp"
#include "core/OutwardLinks.hpp"
#include "core/WordAssets.hpp"
#include "core/avatarButton.hpp"
#include "core/choice.hpp"
#include "core/parentalGate.hpp"
#include "lists/GC_Vision_Example.hpp"
#include "lists/MobileScreenshot.hpp"
#include "lists/SampleWebView.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/editLists.hpp"
#include "lists/recordingLists.hpp"
#include "lists/spellingLists.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/device/HostedServices.hpp"
#include "platform/device/Permissions.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Locales.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/speech/DeviceVoice.hpp"
#include "platform/text/CaseMapping.hpp"
#include "results/results.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {
namespace {

constexpr int kNoCharacter = 10;
constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
const std::array<const char*, 7> kFlagButtons{"americaflag", "englandflag", "aussieflag",
                                              "frenchflag",  "spanishflag", "germanflag",
                                              "swedenflag"};

int tagNumber(const GameObject& object) {
  try {
    return std::stoi(object.tag());
  } catch (...) {
    return -1;
  }
}

// The locale id of an environment locale: "fr_FR.UTF-8" and "fr_FR@euro" give "fr_FR".
std::string localeIdOf(std::string_view deviceLocale) {
  const auto end = deviceLocale.find_first_of(".@");
  return std::string(deviceLocale.substr(0, end));
}

}  // namespace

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
  wordlist.clear();
  dictList.clear();
  dict.clear();
  definitionWords.clear();
  previousScene.clear();
  playingAGame = defaultcharacterloaded = avatarInstructionsShown = postingMathResults = false;
  dayOfYear = 0;
  lastPlayedSpellingChallenge = lastPlayedMultiplicationChallenge = 0;
  lastPlayedAdditionChallenge = lastPlayedSubtractionChallenge = 0;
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
  choice::resetAppState();
  spellingLists::resetAppState();
  customSpellingLists::resetAppState();
  recordingLists::resetAppState();
  editLists::resetAppState();
  spellingTest::resetAppState();
  gameSelected::resetAppState();
  parentalGate::resetAppState();
  tablesMenu::resetAppState();
  tablesTestSelection::resetAppState();
  tablesTester::resetAppState();
  results::resetAppState();
  SampleWebView::resetAppState();
  MobileScreenshot::resetAppState();
  GC_Vision_Example::resetAppState();
}

void login::getUserDefaults(PreferenceStore& store, Log& log) {
  const ArrayPrefs prefs(store, log);
  name1 = childNameAsRead(store.getString("name1", "name1"));
  name2 = childNameAsRead(store.getString("name2", "name2"));
  name3 = childNameAsRead(store.getString("name3", "name3"));
  name4 = childNameAsRead(store.getString("name4", "name4"));
  localeVal = store.getString("localeVal", "en_US");
  languageSet = store.getString("languageSet", "English");
  firstOpen = prefs.getBool("firstOpen", true);
  soundsAreMuted = prefs.getBool("soundsAreMuted", soundsAreMuted);
}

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

ArrayPrefs login::arrayPrefs() const {
  return ArrayPrefs(*services().prefs, *services().log);
}

void login::start() {
  // 1. The demo character of the onboarding pages, whose outfit changes on page 4.
  outfitMaker_ = avatarButton::in(scene());
  findPickerButtons();
  // 2. The global keys.
  getUserDefaults(*services().prefs, *services().log);
  AudioScript::applySavedVolume(*services().prefs, *services().mixer);
  // 3. A stored locale the app does not offer becomes US English before anything uses it.
  if (LocaleTable::find(localeVal) == nullptr) {
    localeVal = "en_US";
    services().prefs->setString("localeVal", localeVal);
  }
  // 4. The device voice.
  const Locale& row = *LocaleTable::find(localeVal);
  services().voice->initialise("en-US");
  services().voice->initialise(row.voiceTag);
  // 5. Return visits are counted; first visits check the hosted services.
  if (apphasbeeninitialised) {
    services().analytics->logEvent("select_content", {{"content", "returntologin"}});
  } else {
    startServiceCheck();
    if (!services().permissions->granted(kNotificationPermission))
      services().permissions->request(kNotificationPermission);
  }
  // 6. The display language of the stored locale.
  Localization& localization = *services().localization;
  if (localization.hasSelectedLocale()) {
    localization.selectLocale(row.id, localization.displayName());
    showFlag(row);
  }
  // 7. The first start takes the device's language and shows the onboarding.
  if (firstOpen) {
    applyFirstOpenLanguage();
    startOnboarding();
  } else {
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
  if (notice == nullptr) return;
  const StoreCondition condition = services().prefs->condition();
  notice->setActive(condition != StoreCondition::Saving);
  if (condition == StoreCondition::Saving) return;
  if (Text* text = notice->get<Text>())
    text->localize(
        {"UI", condition == StoreCondition::NotSaving ? "datanotsaved" : "datarepaired"});
}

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
  Log* log = services().log;
  HostedServices* hosted = services().hostedServices;
  hosted->checkDependencies([ready, log, hosted](DependencyStatus status) {
    if (status == DependencyStatus::Available) {
      hosted->setDebugLogging();
      hosted->enableAnalyticsCollection();
      ready->store(true);
      log->info("All hosted-service dependencies are resolved");
    } else {
      log->error("Could not resolve all hosted-service dependencies: status " +
                 std::to_string(static_cast<int>(status)));
    }
  });
}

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
  if (auto words = localization.asset("enlarge")) {
    wordlist = splitLines(*words);
    dictList = wordlist;
    dict.assign(dictList);
  }
  if (auto definitions = localization.asset("definitions"))
    definitionWords = splitLinesAndFields(*definitions);
}

// ---- Profiles --------------------------------------------------------------------------------

std::string& login::slotName(int slot) {
  switch (slot) {
    case 1:
      return name1;
    case 2:
      return name2;
    case 3:
      return name3;
    default:
      return name4;
  }
}

GameObject& login::slotInput(int slot) {
  return object("name" + std::to_string(slot) + "Input");
}
GameObject& login::slotButton(int slot) {
  return object("name" + std::to_string(slot) + "Button");
}

std::string login::label(GameObject& button) const {
  const Text* text = button.getInChildren<Text>();
  return text != nullptr ? text->text() : std::string();
}

void login::setLabel(GameObject& button, const std::string& text) {
  if (Text* label = button.getInChildren<Text>()) label->setText(text);
}

void login::setupNames() {
  names.clear();
  if (!profileSlotFilled(1, name1)) {
    selectedChild.clear();
    slotButton(1).setActive(false);
    slotInput(1).setActive(true);
    slotInput(2).setActive(false);
    nameInput_ = &slotInput(1);
    component<InputField>("name1Input").activate();
    object("instructions").setActive(false);
  } else {
    int slot = 1;
    for (; slot <= 4 && profileSlotFilled(slot, slotName(slot)); ++slot) {
      slotInput(slot).setActive(false);
      slotButton(slot).setActive(true);
      setLabel(slotButton(slot), slotName(slot));
      names.push_back(slotName(slot));
    }
    nameInput_ = slot <= 4 ? &slotInput(slot) : nullptr;
  }
  object("addUserButton").setActive(!names.empty() && names.size() < 4);
  object("deleteUserButton").setActive(!names.empty());
}

void login::addUser() {
  const std::size_t children = names.size();
  if (children < 1 || children > 3) return;
  GameObject& next = slotInput(static_cast<int>(children) + 1);
  next.setActive(true);
  nameInput_ = &next;
  if (auto* field = next.get<InputField>()) field->activate();
}

void login::openkeyboard(GameObject& field) {
  object("submitName").setActive(true);
  userName_ = field.get<InputField>();
}

// The picker's four list buttons keep their layout names for the life of the screen: a child's
// name is only ever their label, so no lookup by name can land on a child's button.
void login::findPickerButtons() {
  for (int slot = 1; slot <= 4; ++slot)
    pickerButtons_[static_cast<std::size_t>(slot - 1)] =
        &object("userButton" + std::to_string(slot));
}

void login::hidePickerButtons() {
  for (GameObject* button : pickerButtons_)
    if (button != nullptr) button->setActive(false);
}

void login::displayNameAlert() {
  hidePickerButtons();
  component<Text>("uniquenametext").localize({"UI", "uniquenamealert"});
  object("uniquenamealert").setActive(true);
}

void login::closeuniquenameAlert() {
  object("uniquenamealert").setActive(false);
}

bool login::nameAccepted(const std::string& name, int slot) const {
  if (!isSafeChildName(name)) return false;
  const std::string lowered = toLowerText(name);
  for (int earlier = 1; earlier < slot; ++earlier)
    if (toLowerText(slotName(earlier)) == lowered) return false;
  return true;
}

void login::submitClicked() {
  InputField* field = userName_;
  if (field == nullptr && nameInput_ != nullptr) field = nameInput_->get<InputField>();
  if (field == nullptr) return;
  const std::string typed = field->text();
  if (typed.empty()) return displayNameAlert();
  const int slot = tagNumber(field->gameObject());
  if (!hasChildNameLength(typed) || slot < 1 || slot > 4 || !nameAccepted(typed, slot)) {
    field->setText("");
    return displayNameAlert();
  }
  selectedChild = typed;
  GameObject& button = slotButton(slot);
  button.setActive(true);
  slotInput(slot).setActive(false);
  if (slot < 4) slotInput(slot + 1).setActive(true);
  slotName(slot) = typed;
  setLabel(button, typed);
  services().prefs->setString("name" + std::to_string(slot), typed);
  selectedButton_ = &button;
  petsCounter = kNoCharacter;
  defaultAvatarNumber = kNoCharacter;
  goToAvatarLobby(button);
  field->setText("");
}

void login::nameClicked(GameObject& button) {
  apphasbeeninitialised = true;
  selectedChild = label(button);
  const PreferenceStore& store = *services().prefs;
  const std::string& child = selectedChild;
  lastPlayedSpellingChallenge = store.getInt(child + "lastPlayedSpellingChallenge", 0);
  lastPlayedMultiplicationChallenge = store.getInt(child + "lastPlayedMultiplicationChallenge", 0);
  lastPlayedAdditionChallenge = store.getInt(child + "lastPlayedAdditionChallenge", 0);
  lastPlayedSubtractionChallenge = store.getInt(child + "lastPlayedSubtractionChallenge", 0);
  defaultAvatarNumber = store.getInt(child + "defaultAvatarNumber", kNoCharacter);
  coinsCounter = store.getInt(child + "coins", 0);
  if (defaultAvatarNumber != kNoCharacter) {
    scene().loadScene("choice");
  } else {
    goToAvatarLobby(button);
    object("uniquenamealert").setActive(false);
  }
}

void login::deleteAUser() {
  hidePickerButtons();
  component<Text>("uniquenametext").localize({"UI", "selectusertodelete"});
  object("uniquenamealert").setActive(true);
  for (std::size_t i = 0; i < names.size() && i < pickerButtons_.size(); ++i) {
    GameObject* listButton = pickerButtons_[i];
    if (listButton == nullptr) continue;
    setLabel(*listButton, names[i]);
    listButton->setActive(true);
  }
}

void login::displayDeleteWarning(GameObject& pickerButton) {
  object("deletealert").setActive(true);
  const int slot = tagNumber(pickerButton);
  if (slot >= 1 && slot <= 4) nameToDelete = slotName(slot);
  chosenPickerButton_ = &pickerButton;
}

void login::closedeleteAlert() {
  object("deletealert").setActive(false);
}

void login::clearChildFolder(const std::string& child) const {
  // The child's folder is data folder + "/" + name; only that folder's contents are removed, and
  // only for a name that cannot point anywhere else.
  if (!isSafeChildName(child)) {
    services().log->error("A child folder was not cleared: its name is not a plain folder name");
    return;
  }
  const auto folder = services().dataFolder / child;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::filesystem::remove_all(entry.path(), error);
    if (error) services().log->error("Could not remove " + entry.path().string());
  }
}

void login::deleteUser(GameObject& pickerButton) {
  // The picker button's tag is the slot of the child it lists (its label is only for show).
  const int chosenSlot = tagNumber(pickerButton);
  if (chosenSlot < 1 || chosenSlot > 4 || !profileSlotFilled(chosenSlot, slotName(chosenSlot))) {
    object("deletealert").setActive(false);
    chosenPickerButton_ = nullptr;
    return;
  }
  const std::string d = slotName(chosenSlot);
  PreferenceStore& store = *services().prefs;
  names.clear();
  nameToDelete = d;
  object("uniquenamealert").setActive(false);
  object("addUserButton").setActive(true);
  clearChildFolder(d);
  // The resets and the slot moves land as one: a deletion cut short leaves no half-moved slots.
  const bool deleted = store.transaction([&] { forgetChild(d, chosenSlot); });
  if (!deleted) services().log->error("The deletion of " + d + " could not be saved");
  object("deletealert").setActive(false);
  chosenPickerButton_ = nullptr;
  setupNames();
}

void login::forgetChild(const std::string& d, int chosenSlot) {
  ArrayPrefs prefs = arrayPrefs();
  PreferenceStore& store = *services().prefs;
  const std::vector<std::string> none;
  for (const char* level :
       {"Preschool", "Grade1", "Grade2", "Grade3", "Grade4", "Grade5", "Grade6"})
    prefs.setStringArray(d + "correctProvidedWords" + level, none);
  customListNames = prefs.getStringArray(d + "customListNames");
  for (const auto& list : customListNames) {
    prefs.setStringArray(d + list + "correctCustomWords", none);
    prefs.setStringArray(d + list, none);
  }
  prefs.setStringArray(d + "customListNames", none);
  const std::vector<int> twelveZeros(12, 0), sevenZeros(7, 0);
  prefs.setIntArray(d + "bestTimesbasic", twelveZeros);
  prefs.setIntArray(d + "bestTimesaddition", twelveZeros);
  prefs.setIntArray(d + "bestTimessubtraction", twelveZeros);
  prefs.setIntArray(d + "bestTimesadvanced", sevenZeros);
  defaultAvatarNumber = kNoCharacter;

  // Compact the slots: every name after d moves up one; the last filled slot becomes empty.
  int lastFilled = chosenSlot;
  for (int slot = chosenSlot; slot < 4 && profileSlotFilled(slot + 1, slotName(slot + 1)); ++slot) {
    slotName(slot) = slotName(slot + 1);
    store.setString("name" + std::to_string(slot), slotName(slot));
    setLabel(slotButton(slot), slotName(slot));
    lastFilled = slot + 1;
  }
  slotName(lastFilled) = "name" + std::to_string(lastFilled);
  store.setString("name" + std::to_string(lastFilled), slotName(lastFilled));
  if (lastFilled == 1)
    if (auto* field = slotInput(1).get<InputField>()) field->setText("");
  int firstEmpty = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    if (profileSlotFilled(slot, slotName(slot))) continue;
    slotButton(slot).setActive(false);
    if (firstEmpty == 0) firstEmpty = slot;
  }
  for (int slot = firstEmpty + 1; firstEmpty > 0 && slot <= 4; ++slot)
    slotInput(slot).setActive(false);
  store.setInt(d + "defaultAvatarNumber", kNoCharacter);
  store.setInt(d + "petsCounter", kNoCharacter);
}

// ---- Avatar lobby ------------------------------------------------------------------------------

namespace {

// The six-entry form of best game times: the first three entries kept, three zeros after.
std::vector<int> sixEntries(const std::vector<int>& stored) {
  std::vector<int> rewritten(6, 0);
  for (std::size_t i = 0; i < 3 && i < stored.size(); ++i) rewritten[i] = stored[i];
  return rewritten;
}

struct PresetLook {
  int hair, hairMaterial, chest;
  int tshirtMaterial, sweaterMaterial, dressMaterial;  // -1: the preset keeps the current value
  int skin, feet, feetMaterial, eyes, teeth, legs, legsMaterial;
};

constexpr std::array<PresetLook, 6> kPresets{{
    {0, 2, 5, 8, -1, -1, 3, 1, 9, 2, 3, 1, 14},
    {0, 0, 2, -1, 3, -1, 3, 1, 6, 3, 1, 1, 8},
    {3, 2, 3, 5, -1, -1, 3, 2, 0, 2, 2, 2, 7},
    {2, 0, 0, -1, -1, 15, 3, 2, 0, 2, 2, 2, 7},
    {4, 1, 2, -1, -1, 0, 1, 0, 4, 2, 3, 2, 4},
    {5, 0, 0, -1, -1, 2, 4, 1, 8, 3, 2, 2, 7},
}};

}  // namespace

void login::rewriteBestGameTimes(const std::string& c) {
  ArrayPrefs prefs = arrayPrefs();
  const auto rewrite = [&prefs](const std::string& key, std::vector<int>& holder) {
    holder = sixEntries(prefs.getIntArray(key, 0, 4));
    prefs.setIntArray(key, holder);
  };
  for (int grade = 1; grade <= 6; ++grade)
    rewrite(c + "bestGameTimesgrade" + std::to_string(grade), gameSelected::bestGameTimes);
  customListNames = prefs.getStringArray(c + "customListNames");
  for (const auto& list : customListNames)
    for (const char* game : {"3", "4", "5"})
      services().prefs->setInt(c + "bestGameTimes" + list + game, 0);
  for (const char* kind : {"basic", "addition", "subtraction"})
    for (int table = 1; table <= 12; ++table)
      rewrite(c + "bestGameTimes" + kind + std::to_string(table),
              tablesTestSelection::bestGameTimes);
  for (int table = 1; table <= 7; ++table)
    rewrite(c + "bestGameTimesadvanced" + std::to_string(table),
            tablesTestSelection::bestGameTimes);
}

void login::goToAvatarLobby(GameObject& button) {
  object("uniquenamealert").setActive(false);
  object("readytolearn").setActive(false);
  selectedChild = label(button);
  nameButton = button.tag();
  selectedButton_ = &button;
  GameObject& lobby = object("avatarLobby");
  lobby.setActive(true);
  if (defaultAvatarNumber != kNoCharacter) {
    lobby.setActive(false);
    return;
  }
  rewriteBestGameTimes(selectedChild);
}

void login::selectAvatar(GameObject& character) {
  const int preset = tagNumber(character);
  if (preset < 0 || preset >= static_cast<int>(kPresets.size())) {
    scene().reportError("a lobby character carries the tag \"" + character.tag() +
                        "\", not a preset number");
    return;
  }
  const std::string& c = selectedChild;
  PreferenceStore& store = *services().prefs;
  defaultAvatarNumber = preset;
  const PresetLook& look = kPresets[static_cast<std::size_t>(preset)];
  currentHatIndex = currentHatMaterial = currentGlassesMaterial = 0;
  hatOn = glassesOn = false;
  currentHairIndex = look.hair;
  currentHairMaterial = look.hairMaterial;
  currentChestIndex = look.chest;
  if (look.tshirtMaterial >= 0) currentTshirtMaterial = look.tshirtMaterial;
  if (look.sweaterMaterial >= 0) currentSweaterMaterial = look.sweaterMaterial;
  if (look.dressMaterial >= 0) currentDressMaterial = look.dressMaterial;
  currentSkin = look.skin;
  currentFeetIndex = look.feet;
  currentFeetMaterial = look.feetMaterial;
  currentEyes = look.eyes;
  currentTeeth = look.teeth;
  currentLegsIndex = look.legs;
  currentLegsMaterial = look.legsMaterial;

  ArrayPrefs prefs = arrayPrefs();
  store.transaction([&] { savePresetLook(c, prefs, store); });
  object("avatarLobby").setActive(false);
  if (selectedButton_ != nullptr) nameClicked(*selectedButton_);
}

void login::savePresetLook(const std::string& c, ArrayPrefs& prefs, PreferenceStore& store) {
  store.setInt(c + "defaultAvatarNumber", defaultAvatarNumber);
  prefs.setBool(c + "glassesOn", glassesOn);
  prefs.setBool(c + "hatOn", hatOn);
  const std::pair<const char*, int> saved[] = {{"currentHatMaterial", currentHatMaterial},
                                               {"currentHatIndex", currentHatIndex},
                                               {"currentGlassesMaterial", currentGlassesMaterial},
                                               {"currentSweaterMaterial", currentSweaterMaterial},
                                               {"currentLegsMaterial", currentLegsMaterial},
                                               {"currentLegsIndex", currentLegsIndex},
                                               {"currentHairMaterial", currentHairMaterial},
                                               {"currentTeeth", currentTeeth},
                                               {"currentEyes", currentEyes},
                                               {"currentHairIndex", currentHairIndex},
                                               {"currentShirtMaterial", currentShirtMaterial},
                                               {"currentFeetMaterial", currentFeetMaterial},
                                               {"currentFeetIndex", currentFeetIndex},
                                               {"currentChestIndex", currentChestIndex},
                                               {"currentDressMaterial", currentDressMaterial},
                                               {"currentTshirtMaterial", currentTshirtMaterial},
                                               {"currentSkin", currentSkin}};
  for (const auto& [key, value] : saved) store.setInt(c + key, value);
}

// ---- Interface language ------------------------------------------------------------------------

void login::showFlag(const Locale& row) {
  component<Image>("currentflag").sprite = "art/flags/" + std::string(row.flagPicture) + ".svg";
}

void login::changeLanguage() {
  object("flagPanel").setActive(true);
  for (const char* flag : kFlagButtons) object(flag).setActive(true);
}

void login::switchLanguage(const Locale& row) {
  PreferenceStore& store = *services().prefs;
  object("readytolearn").setActive(row.languageWord == "English");
  languageSet = row.languageWord;
  localeVal = row.id;
  // The language, its locale and the voice reset go together.
  store.transaction([&] {
    store.setString("languageSet", languageSet);
    store.setString("currentVoice", "notsetyet");
    store.setString("localeVal", localeVal);
  });
  services().localization->selectLocale(row.id, row.displayName);
  showFlag(row);
  services().voice->initialise(row.voiceTag);
  closeFlagPanel();
  GameObject& confirmation = object("languageConfirm");
  confirmation.setActive(true);
  if (Text* text = confirmation.getInChildren<Text>())
    text->setText(std::string(row.confirmationText));
  loadWordAssets();
  spellingLists::markAllLevelsNotLoaded();
  component<Text>("keyboardlanguagetext")
      .setText(services().localization->text("UI", "keyboardlanguagealertandroid"));
  object("keyboardlanguagealert").setActive(true);
}

void login::closeFlagPanel() {
  for (const char* flag : kFlagButtons) object(flag).setActive(false);
  object("flagPanel").setActive(false);
}

void login::closelanguageAlert() {
  object("keyboardlanguagealert").setActive(false);
}

void login::applyFirstOpenLanguage() {
  PreferenceStore& store = *services().prefs;
  localeVal = localeIdOf(services().deviceLocale);
  store.setString("localeVal", localeVal);
  if (const Locale* row = LocaleTable::find(localeVal)) {
    services().localization->selectLocale(row->id, row->displayName);
    showFlag(*row);
    languageSet = row->languageWord;
  } else {
    const Locale& english = LocaleTable::fallback();
    services().localization->selectLocale(english.id, english.displayName);
    showFlag(english);
    localeVal = english.id;
    store.setString("localeVal", localeVal);
    languageSet = english.languageWord;
  }
  store.setString("languageSet", languageSet);
}

// ---- Links -------------------------------------------------------------------------------------

void login::gotToPrivacy() {
  openOutwardLink(*services().device, *services().log,
                  OutwardLinks(*services().settings).privacyPage(localeVal), "privacy page");
}

void login::gotToEULA() {
  openOutwardLink(*services().device, *services().log,
                  OutwardLinks(*services().settings).termsPage(localeVal), "terms of use");
}

void login::sendEmail() {
  const std::string subject = services().localization->text("Scripts", "Spelling Android Feedback");
  openOutwardLink(*services().device, *services().log,
                  OutwardLinks(*services().settings).feedbackMail(subject), "feedback mail");
}

void login::showWordsFromOurUsers() {
  object("wordsFromOurUsers").setActive(true);
}

void login::closeWordsFromOurUsers() {
  object("wordsFromOurUsers").setActive(false);
}

// ---- Onboarding --------------------------------------------------------------------------------

void login::startOnboarding() {
  object("onboarding").setActive(true);
  page_ = 1;
  object("reviews").setActive(true);
  component<Text>("reviews").setText(services().localization->text("UI", "review1"));
}

void login::nextPage() {
  const Localization& localization = *services().localization;
  // Each page's text is its own object, so that the pages share one text size.
  const auto turnTo = [&](int next, const char* reviewKey) {
    object("onboardingText" + std::to_string(next - 1)).setActive(false);
    object("onboardingText" + std::to_string(next)).setActive(true);
    if (reviewKey != nullptr)
      component<Text>("reviews").setText(localization.text("UI", reviewKey));
    object("onboardingImages" + std::to_string(next - 1)).setActive(false);
    object("onboardingImages" + std::to_string(next)).setActive(true);
    page_ = next;
  };
  switch (page_) {
    case 1:
      turnTo(2, "review7");
      break;
    case 2:
      turnTo(3, "review3");
      break;
    case 3:
      turnTo(4, "review5");
      invokeRepeating("changeClothes", 0, 1, [this] { changeClothes(); });
      break;
    case 4:
      cancelInvoke("changeClothes");
      turnTo(5, nullptr);
      object("reviews").setActive(false);
      object("readytolearn").setActive(languageSet == "English");
      break;
    case 5:
      firstOpen = false;
      arrayPrefs().setBool("firstOpen", false);
      object("onboarding").setActive(false);
      setupNames();
      break;
    default:
      break;
  }
}

void login::changeClothes() {
  if (outfitMaker_ == nullptr) return;
  outfitMaker_->ready();
  // A few steps along each wardrobe list, so that every call gives a different outfit.
  Random& random = *services().random;
  using Step = void (avatarButton::*)();
  for (Step step :
       {&avatarButton::nextChest, &avatarButton::nextChestMaterial, &avatarButton::nextLegs,
        &avatarButton::nextLegsMaterial, &avatarButton::nextFeet, &avatarButton::nextFeetMaterial,
        &avatarButton::nextHairMaterial})
    for (int times = random.range(1, 4); times > 0; --times) (outfitMaker_->*step)();
}

}  // namespace quillby
