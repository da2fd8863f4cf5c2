#pragma once

#include <string>

#include "maths/MathsScreen.hpp"

namespace quillby {

// The maths kind menu: times tables, advanced tables, addition or subtraction. It shows the
// child's avatar, pet, name and coins, and sets the kind the table choice and the maths screen
// read.
class tablesMenu final : public MathsScreen {
 public:
  tablesMenu();
  void start() override;

  void tablesSelected(GameObject& button);
  void backToMenu();
  void changeUser();
  void gotoAvatarStore();
};

}  // namespace quillby
