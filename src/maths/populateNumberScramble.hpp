#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Routine.hpp"

namespace quillby {

class tablesTester;

// The letter tiles of number scramble: the current answer's number word (`tablesTester::word`)
// on tiles in a shuffled order, blanks and hyphens included. Tapping the tiles in the word's
// order writes it into the answer text; a wrong tile costs five coins while the child has them.
class populateNumberScramble final : public Behaviour {
 public:
  populateNumberScramble();

  // Lays the tiles of the current word (copies of the template `lettObject` under `Content`).
  void populate();
  void tileSelected(GameObject& tile);

  std::vector<GameObject*> newObj;  // the tiles of the current word
  int letterCount = 0;              // characters of the word placed so far
  std::vector<std::string> shuffledWord;

 private:
  void placeTile(GameObject& tile, std::size_t index, std::size_t count);
  void removeTiles();
  void wrongTile();
  void wordDone();
  void playUnlessMuted(const std::string& source);
  Routine Example();

  tablesTester* tablestester_ = nullptr;
  std::vector<std::string> letters_;
};

}  // namespace quillby
