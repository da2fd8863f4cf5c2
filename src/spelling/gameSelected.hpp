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
  // The activity on the spelling test screen: 0 fill in the blanks, 1 word search, 2 multiple
  // choice, 3 word scramble, 4 crossword, 5 pop the balloons, 10 the typed test or the challenge.
  static inline int gameNumber = 10;
  // Level choices of the games menu, cleared by the ways back from the spelling test screen.
  static inline bool preschoolSelected = false, grade1Selected = false, grade2Selected = false;
  // The best times of the six games on the current provided level (by game number), and the best
  // time of the chosen game on the current custom list; whole seconds, 0 for none yet.
  static inline std::vector<int> bestGameTimes;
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
    bestGameTimes.clear();
    bestGameTime = 0;
    gameNumber = kPlainTest;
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
