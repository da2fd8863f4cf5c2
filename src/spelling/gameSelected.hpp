#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class Text;

// The spelling games menu: the child's best time of each of the six games on the current provided
// level or custom list, and the way into the spelling test screen, which plays the chosen game. A
// custom list needs enough usable words for the game before it starts. The avatar stage shows the
// avatar and the pet at play.
class gameSelected final : public Behaviour {
 public:
  // Level choices of the games menu, cleared by the ways back from the spelling test screen.
  static inline bool preschoolSelected = false, grade1Selected = false, grade2Selected = false;
  // The best time of the chosen game on the current custom list; whole seconds, 0 for none yet.
  static inline int bestGameTime = 0;

  static constexpr int kFillInTheBlanks = 0;
  static constexpr int kWordSearch = 1;
  static constexpr int kMultipleChoice = 2;
  static constexpr int kWordScramble = 3;
  static constexpr int kCrossword = 4;
  static constexpr int kPopTheBalloons = 5;
  static constexpr int kGameCount = 6;
  static constexpr int kPlainTest = 10;

  static void resetAppState() {
    bestGameTime = 0;
    preschoolSelected = grade1Selected = grade2Selected = false;
  }

  gameSelected();
  void start() override;

  void fillInTheBlank(GameObject& button);
  void gotoAvatarStore();
  void changeUser();
  void backClicked();

  // The working list of the last word check (empty when the screen loads).
  std::vector<std::string> tempList;

 private:
  void showProvidedLevel();
  void showCustomList();
  void labelButton(int game, int seconds);
  Text& gameLabel(int game);
};

}  // namespace quillby
