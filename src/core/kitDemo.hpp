#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class Line;
class ScrollView;
class Text;

// The screen kit on one page, for the tests and for looking at the kit by eye (its layout lives
// with the tests' scenes, which only a scripted run or a test opens): a scroll view of numbered
// rows, each with a button that shows the row picked, and a word-grid-like board of tiles that a
// drag marks with a line from the tile pressed to the tile the finger is over.
class kitDemo final : public Behaviour {
 public:
  kitDemo();
  void configure(const BehaviourFields& fields) override;
  void start() override;

  void rowPicked(GameObject& button);
  void tilePressed(GameObject& tile);
  void tileEntered(GameObject& tile);
  void tileReleased(GameObject& tile);

 private:
  void traceTo(GameObject& tile);

  std::size_t rowCount_ = 1000;
  ScrollView* list_ = nullptr;
  Line* trace_ = nullptr;
  Text* status_ = nullptr;
  std::string firstTile_;
  std::string lastTile_;
};

}  // namespace quillby
