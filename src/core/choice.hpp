#pragma once

#include <string>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class Text;
class InputField;

// The hub: the selected child's main menu. It shows the child's name, coins, avatar and pet, runs
// the daily streak once a day per child (counting 50 coins into the purse when the child also came
// the day before), and leads to the lists, the maths menu, the avatar store, back to the profiles
// and, behind the parental gate, to sharing, rating and the maker's other apps.
class choice final : public Behaviour {
 public:
  // App state shared by every screen.
  static inline std::string testSelected;
  static inline int challengeLevel = 0;
  static inline int consecutiveDays = 0;
  // Whether the new-list screen has asked for the microphone and the camera, read back here.
  static inline bool microphoneRequestAsked = false;
  static inline bool cameraRequestAsked = false;
  // The maths kind: "basic", "advanced", "addition" or "subtraction", chosen on the maths menu
  // or by the hub's maths challenges.
  static inline std::string tablesTypeSelected;

  static void resetAppState() {
    testSelected.clear();
    challengeLevel = 0;
    consecutiveDays = 0;
    microphoneRequestAsked = cameraRequestAsked = false;
    tablesTypeSelected.clear();
  }

  // Coins a continued streak pays, one per frame.
  static constexpr int kStreakCoins = 50;

  choice();
  void start() override;
  void update() override;
  void onDestroy() override;

  // Lists, maths, avatar store, profiles.
  void TestSelected(GameObject& button);
  void TimesTablesTestSelected();
  void gotoAvatarStore();
  void returnToLogin();

  // The daily challenge panel (choiceChallengePanel.cpp).
  void challengeSelected();
  void enterChallengeUserDetails();
  void changingLevel(GameObject& levelButton);
  void submitUserDetails();
  void spellingChallengeClicked();
  void multiplicationClicked();
  void additionClicked();
  void subtractionClicked();
  void goToChallenge();
  void viewResults();
  void closeChallengeAlert();

  // The streak alert.
  void closeReturnToLearn();
  void RequestReview();

  // Sharing, other apps, rating and links.
  void checkWithParentsToShare();
  void sendEmail();
  void closeAlert();
  void sendFeedback();
  void displaySkerrowAlert();
  void goToSkerrow();
  void goToLumbrix();
  void cancelClicked();
  void reviewApp();
  void rateAppClicked();
  void closeRateAlert();
  void gotToPrivacy();
  void gotToEULA();
  void showWordsFromOurUsers();
  void closeWordsFromOurUsers();

  // The on-screen keyboard of the text field "userName".
  void spaceClicked();
  void backspaceClicked();

  // Fields of the hub screen.
  bool gettingStreakCoins() const { return gettingStreakCoins_; }
  void setGettingStreakCoins(bool value) { gettingStreakCoins_ = value; }
  bool checkingDates() const { return checkingDates_; }
  void setCheckingDates(bool value) { checkingDates_ = value; }
  int lastChecked() const { return lastChecked_; }
  void setLastChecked(int day) { lastChecked_ = day; }
  bool viewingresults() const { return viewingresults_; }
  void setViewingresults(bool value) { viewingresults_ = value; }
  int coinCounter() const { return coinCounter_; }
  // The label of the chosen challenge level, in its stored English form ("Grade 3-5").
  const std::string& challengeGradeLevel() const { return challengeGradeLevel_; }

 private:
  struct ChallengeButton;
  void registerChallengePanelHandlers();
  void challengeClicked(const ChallengeButton& button);
  void levelFromLabel();
  void showChallengeMessage(const std::string& text);
  void showChallengeButtons(bool shown);

  std::string childKey(std::string_view suffix) const;
  int today() const;
  void labelRateButton();
  void loadAvatar();
  void checkStreak();
  void countUpStep();
  void showPurse();
  void playEffect(std::string_view clipObject);
  void openLink(const std::string& url, std::string_view what);
  void guard(GameObject& panel);
  GameObject& inside(std::string_view panel, std::string_view name) const;
  void setLabel(std::string_view panel, std::string_view labelObject, std::string text);

  bool gettingStreakCoins_ = false;
  bool checkingDates_ = false;
  int lastChecked_ = 0;
  bool viewingresults_ = false;
  int coinCounter_ = 0;
  std::string challengeGradeLevel_;
  // The purse the running count-up ends on; it is saved before the count-up starts.
  int streakPurse_ = 0;
  Text* coins_ = nullptr;
  InputField* userName_ = nullptr;
};

}  // namespace quillby
