#pragma once

#include <string>

#include "games/ScrambleTiles.hpp"

namespace quillby {

class spellingTest;

// The letter tiles of word scramble: the current word's letters on tiles in a shuffled order.
// Tapping the tiles in the word's order writes the word into the answer field; a wrong tile only
// sounds an error.
class populateWordScramble final : public ScrambleTiles {
 public:
  // Lays the tiles of `spellingTest::word`.
  void populate();

 private:
  bool ready() const override { return spellingtest_ != nullptr; }
  void placeLetter(const std::string& letter, bool first) override;
  void wordDone() override;

  spellingTest* spellingtest_ = nullptr;
};

}  // namespace quillby
