#pragma once

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class OutwardLinks;

// The list action screen: after a list has been chosen, the test, the spelling games or the way
// back. The current list is already in the app state; this screen only sets the activity and
// opens the next screen. It shows the child's name and coins; its avatar stage shows the avatar
// and the pet sitting.
class testOrPractice final : public Behaviour {
 public:
  // The activity on the spelling test screen: 0 fill in the blanks, 1 word search, 2 multiple
  // choice, 3 word scramble, 4 crossword, 5 pop the balloons (chosen on the games menu), 10 the
  // typed test or the challenge.
  static inline int gameNumber = 10;

  static void resetAppState() { gameNumber = 10; }

  testOrPractice();
  void start() override;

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
  void showFinishedAlert();
  OutwardLinks links() const;
};

}  // namespace quillby
