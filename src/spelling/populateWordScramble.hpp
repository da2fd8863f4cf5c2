#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class spellingTest;

// The letter tiles of word scramble: the current word's letters on tiles in a shuffled order.
// Tapping the tiles in the word's order writes the word into the answer field; a wrong tile only
// sounds an error. Tiles are not used up: one tile gives its letter again where the word repeats
// it.
class populateWordScramble final : public Behaviour {
 public:
  populateWordScramble();

  // Lays the tiles of `spellingTest::word` (the panel's template `lettObject`, copied under
  // `Content`), after the tiles of an earlier word are gone.
  void populate();
  void tileSelected(GameObject& tile);

  std::vector<GameObject*> newObj;  // the tiles of the current word
  int letterCount = 0;              // letters of the word placed so far
  std::vector<std::string> shuffledWord;

 private:
  void placeTile(GameObject& tile, std::size_t index, std::size_t count);
  void removeTiles();
  void playUnlessMuted(const std::string& source);

  spellingTest* spellingtest_ = nullptr;
  std::vector<std::string> letters_;
};

}  // namespace quillby
