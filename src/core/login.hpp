#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/WordSet.hpp"
#include "platform/engine/Behaviour.hpp"

namespace quillby {

class ArrayPrefs;
class avatarButton;
class Log;
class PreferenceStore;
class InputField;
struct Locale;

// The start screen: start-up, the app state every screen meets through, the child profiles, the
// interface language, the onboarding pages and the avatar lobby.
class login final : public Behaviour {
 public:
  // App state: lives for the whole process.
  static inline std::string selectedChild;
  static inline std::vector<std::string> names;
  static inline std::string name1 = "name1", name2 = "name2", name3 = "name3", name4 = "name4";
  static inline int coinsCounter = 0;
  static inline int petsCounter = 10;
  static inline int defaultAvatarNumber = 0;
  static inline bool apphasbeeninitialised = false;
  static inline std::string localeVal;
  static inline std::string languageSet;
  static inline bool soundsAreMuted = false;
  static inline bool firstOpen = true;
  // The language's word list, read on its first question (duplicates collapse).
  static inline WordSet dict;
  static inline std::vector<std::vector<std::string>> definitionWords;
  static inline std::string previousScene;
  static inline bool playingAGame = false;
  static inline bool defaultcharacterloaded = false;
  static inline bool avatarInstructionsShown = false;
  static inline bool postingMathResults = false;
  static inline int dayOfYear = 0;
  static inline int yearOfDay = 0;  // the UTC year `dayOfYear` is a day of
  static inline int lastPlayedSpellingChallenge = 0, lastPlayedMultiplicationChallenge = 0,
                    lastPlayedAdditionChallenge = 0, lastPlayedSubtractionChallenge = 0;
  // The UTC year of each last-played day (0: not known, as for a day stored without its year).
  static inline int lastPlayedSpellingChallengeYear = 0, lastPlayedMultiplicationChallengeYear = 0,
                    lastPlayedAdditionChallengeYear = 0, lastPlayedSubtractionChallengeYear = 0;
  static inline int totalWeeklySpellingChallengeScore = 0,
                    totalWeeklyMultiplicationChallengeScore = 0,
                    totalWeeklyAdditionChallengeScore = 0, totalWeeklySubtractionChallengeScore = 0;
  static inline std::string bestWeeklySpellingChallengePlayer = "000000player AU",
                            bestWeeklyMultiplicationChallengePlayer = "000000player AU",
                            bestWeeklyAdditionChallengePlayer = "000000player AU",
                            bestWeeklySubtractionChallengePlayer = "000000player AU";
  static inline int lastOpenedApp = 0;
  static inline std::vector<std::string> customListNames;
  static inline std::string nameButton;
  // The saved look: the look last saved in the avatar store or chosen in the lobby in this run.
  static inline int currentLegsIndex = 0, currentLegsMaterial = 0, currentChestIndex = 0,
                    currentTshirtMaterial = 0, currentSweaterMaterial = 0, currentDressMaterial = 0,
                    currentShirtMaterial = 0, currentHairIndex = 0, currentHairMaterial = 0,
                    currentSkin = 0, currentFeetIndex = 0, currentFeetMaterial = 0, currentEyes = 0,
                    currentTeeth = 0, currentHatIndex = 0, currentHatMaterial = 0,
                    currentGlassesMaterial = 0;
  static inline bool hatOn = false, glassesOn = false;

  // This screen's part of the app state back to a new process's (resetAppState in src/app resets
  // every screen's).
  static void resetAppState();
  // Reads the global keys read at start-up into the app state.
  static void getUserDefaults(PreferenceStore& store, Log& log);

  login();
  void start() override;
  void update() override;
  void onDestroy() override;

  // Profiles.
  void setupNames();
  void addUser();
  void openkeyboard(GameObject& field);
  void submitClicked();
  void displayNameAlert();
  void closeuniquenameAlert();
  void nameClicked(GameObject& button);
  void deleteAUser();
  void displayDeleteWarning(GameObject& pickerButton);
  void closedeleteAlert();
  void deleteUser(GameObject& pickerButton);

  // Avatar lobby.
  void goToAvatarLobby(GameObject& button);
  void selectAvatar(GameObject& character);

  // Interface language.
  void changeLanguage();
  void switchLanguage(const Locale& row);
  void closelanguageAlert();
  // Leaves the language unchanged: hides the flags.
  void closeFlagPanel();

  // Links for the parents: the pages of the current locale, the feedback mail, users' words.
  void gotToPrivacy();
  void gotToEULA();
  void sendEmail();
  void showWordsFromOurUsers();
  void closeWordsFromOurUsers();

  // Onboarding.
  int page() const { return page_; }
  void setPage(int page) { page_ = page; }
  void nextPage();
  void changeClothes();

  std::string nameToDelete;

 private:
  // defaultAvatarNumber before a character is chosen.
  static constexpr int kNoCharacter = 10;
  // The number a button's tag holds, -1 for none.
  static int tagNumber(const GameObject& object);

  ArrayPrefs arrayPrefs() const;
  void loadWordAssets();
  void startServiceCheck();
  void registerPushHandlers();
  void applyFirstOpenLanguage();
  void startOnboarding();
  void showFlag(const Locale& row);
  std::string label(GameObject& button) const;
  void setLabel(GameObject& button, const std::string& text);
  // The app-state name of profile slot 1 to 4.
  static std::string& slotName(int slot);
  GameObject& slotInput(int slot);
  GameObject& slotButton(int slot);
  bool nameAccepted(const std::string& name, int slot) const;
  void findPickerButtons();
  void hidePickerButtons();
  void clearChildFolder(const std::string& child) const;
  void showStoreNotice();
  // Resets the deleted child's keys and moves the children after its slot up one.
  void forgetChild(const std::string& d, int chosenSlot);
  void savePresetLook(const std::string& c, ArrayPrefs& prefs, PreferenceStore& store);
  void rewriteBestGameTimes(const std::string& child);

  std::shared_ptr<std::atomic<bool>> messagingReady_ = std::make_shared<std::atomic<bool>>(false);
  int page_ = 1;
  InputField* userName_ = nullptr;
  GameObject* nameInput_ = nullptr;
  GameObject* selectedButton_ = nullptr;
  GameObject* chosenPickerButton_ = nullptr;
  std::array<GameObject*, 4> pickerButtons_{};
  avatarButton* outfitMaker_ = nullptr;
};

}  // namespace quillby
