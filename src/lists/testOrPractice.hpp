#pragma once

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// The list action screen: after a list has been chosen, the test, the spelling games or the way
// back. The current list is already in the app state; this screen only sets the activity and
// opens the next screen. It shows the child's avatar, pet, name and coins.
class OutwardLinks;

class testOrPractice final : public Behaviour {
 public:
  testOrPractice();
  void start() override;
  void update() override;

  void TestMe();
  void gamesSelected();
  void addCustomList();
  void backClicked();
  void returnToLogin();
  void gotoAvatarStore();
  void closeFinisAlert();
  void goToLink();
  void showWordsFromOurUsers();
  void closeWordsFromOurUsers();
  void gotToPrivacy();
  void gotToEULA();
  void sendFeedback();
  void rateAppClicked();

 private:
  void showPet();
  void showFinishedAlert();
  OutwardLinks links() const;
};

}  // namespace quillby
