#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Geometry.hpp"

namespace quillby {

class Random;

// The letters of the word split by one random bit each: those drawn 1 in their order, then those
// drawn 0 in theirs. A shuffle that gives the word back is reversed (a word that reads the same
// both ways may therefore show in its own order).
std::vector<std::string> scrambledLetters(const std::vector<std::string>& letters, Random& random);

// Where a tile stands in its panel, in fractions of the panel (x to the right, y down).
struct TileSpot {
  Vec2 min;
  Vec2 max;
};

// Tile `index` of `count` in a panel of `width` x `height` canvas units: square tiles in centred
// rows, as large as the panel lets them be and at most ScrambleTiles::kLargestTile, each inside its
// slot with a margin of ScrambleTiles::kTileGap of the slot on every side.
TileSpot scrambleTileSpot(float width, float height, std::size_t index, std::size_t count);

// The letter tiles of the two scramble games (word scramble on the spelling test, number scramble
// on the maths screen): the panel's word on tiles in a shuffled order, copies of the panel's
// template `lettObject` under `Content` named letter1, letter2, ... Tapping the tiles in the word's
// order spells it; a tile is not used up, so one tile gives its letter again where the word
// repeats it. A game says what a placed letter, a wrong tile and the finished word do.
class ScrambleTiles : public Behaviour {
 public:
  static constexpr float kLargestTile = 96;
  static constexpr float kTileGap = 0.08f;

  void tileSelected(GameObject& tile);

  std::vector<GameObject*> newObj;  // the tiles of the current word
  int letterCount = 0;              // letters of the word placed so far
  std::vector<std::string> shuffledWord;

 protected:
  ScrambleTiles();

  // Lays the tiles of `word` after those of an earlier word are gone; the shuffle draws one
  // random bit a letter.
  void layTiles(const std::string& word);
  void playUnlessMuted(const std::string& source);

  // The game's screen controller was found: taps count.
  virtual bool ready() const = 0;
  // The right tile: `letter` goes into the answer (emptied first when it is the word's first).
  virtual void placeLetter(const std::string& letter, bool first) = 0;
  // After the wrong-tile sound.
  virtual void wrongTile() {}
  // The last letter is placed and the tiles are gone.
  virtual void wordDone() = 0;

 private:
  void removeTiles();

  std::vector<std::string> letters_;
};

}  // namespace quillby
