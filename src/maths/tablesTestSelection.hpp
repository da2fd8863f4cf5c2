#pragma once

#include <vector>

#include "maths/MathsScreen.hpp"

namespace quillby {

// The table choice: the twelve tables of the kind (seven advanced tables) with the child's best
// test time of each, the way into the maths screen on a table, and a table's best players.
class tablesTestSelection final : public MathsScreen {
 public:
  // The chosen table: 1 to 12, or for advanced tables the index 1 to 7, held as the table's
  // value (13 to 175) while the maths screen asks its questions.
  static inline int tableNumber = 0;
  // The child's best test times of the kind (entry t - 1 for table t) and best game times of the
  // chosen table (entry = game number), whole seconds, 0 for none.
  static inline std::vector<int> bestTimes;
  static inline std::vector<int> bestGameTimes;
  static inline bool viewingbestplayers = false;

  static void resetAppState() {
    tableNumber = 0;
    bestTimes.clear();
    bestGameTimes.clear();
    viewingbestplayers = false;
  }

  tablesTestSelection();
  void start() override;

  void tableNumberSelected(GameObject& button);
  void viewBestPlayers(GameObject& button);
  void backToTables();
  void changeUser();
  void gotoAvatarStore();

 private:
  void showBestTimes();
  void showSigns();
  void showAdvancedTables();
};

}  // namespace quillby
