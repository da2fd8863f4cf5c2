#pragma once

#include <string>

#include "games/ScrambleTiles.hpp"
#include "platform/engine/Routine.hpp"

namespace quillby {

class tablesTester;

// The letter tiles of number scramble: the current answer's number word (`tablesTester::word`)
// on tiles in a shuffled order, blanks and hyphens included. Tapping the tiles in the word's
// order writes it into the answer text; a wrong tile costs five coins while the child has them.
class populateNumberScramble final : public ScrambleTiles {
 public:
  // Lays the tiles of the current word.
  void populate();

 private:
  bool ready() const override { return tablestester_ != nullptr; }
  void placeLetter(const std::string& letter, bool first) override;
  void wrongTile() override;
  void wordDone() override;
  Routine Example();

  tablesTester* tablestester_ = nullptr;
};

}  // namespace quillby
