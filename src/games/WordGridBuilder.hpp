#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/WordGrid.hpp"

namespace quillby {

class Random;

enum class GridGame { WordSearch, Crossword };

// Where a word search attempt starts.
enum class WordSearchStarts {
  // A fresh start for every attempt in columns 2 to 7, rows 1 to 5 (the 7 by 6 spelling grid).
  DrawnSmall,
  // One start drawn per word; each attempt walks on by one tile in reading order, wrapping from
  // the last tile to the first (the 14 by 14 spelling grid).
  WalkingOn,
  // A fresh start for every attempt in columns 2 to 13, rows 1 to 14 (the maths grid).
  DrawnMaths,
};

// Which direction a word search word tries first.
enum class WalkerOrder {
  // Down-right, up, right, up-left, down-left, down, left, up-right: the first that fits.
  SpellingOrder,
  // The first direction chosen by the room around the start (down-right, down, down-left, right,
  // left or up), then on along down-right, right, down-left, down, left, up, up-left, up-right.
  MathsChain,
};

// The differences between the spelling and the maths grids; everything else is shared.
struct GridRules {
  GridGame game = GridGame::WordSearch;
  int rows = 14;
  int columns = 14;
  // Attempts a word may take before the builder gives up on it (and on every later word).
  int attemptLimit = 196;
  // The attempt count a game begins with.
  int firstAttemptCount = 1;
  WordSearchStarts starts = WordSearchStarts::WalkingOn;
  WalkerOrder order = WalkerOrder::SpellingOrder;
  // Crossword words keep to rows and columns 1 to this line (the spelling grid leaves its last
  // row and column empty).
  int crosswordLastLine = 13;
  // The maths grid leaves the last word of its list out.
  bool leavesLastWordOut = false;

  static GridRules spellingWordSearch(bool smallGrid);
  static GridRules spellingCrossword();
  static GridRules mathsWordSearch();
  static GridRules mathsCrossword();
};

// One word laid on the grid: its index in the builder's word list, its tiles from the first
// letter to the last, and (crossword) whether it runs down.
struct PlacedWord {
  std::size_t wordIndex = 0;
  std::vector<GridPos> tiles;
  bool down = false;
};

// Lays the words of a word search or a crossword on a grid, spread over frames: `begin` makes the
// first word's first attempt, and each `step` (one per frame) begins at most one new word.
// Attempts follow one another within a frame, except after a word search word's last direction
// met a letter in its way, which waits for the next frame. A word that runs out of attempts is
// dropped with every word after it; the game is played with the words placed before it.
class WordGridBuilder final {
 public:
  WordGridBuilder(GridRules rules, Random& random);

  // Words as lists of letters (one code point each), in asking order, 2 to 12 letters each.
  void begin(std::vector<std::vector<std::string>> words);
  // One frame of building; true once building is over.
  bool step();

  bool finished() const { return finished_; }
  const LetterGrid& grid() const { return grid_; }
  const std::vector<PlacedWord>& placed() const { return placed_; }
  const GridRules& rules() const { return rules_; }

 private:
  enum class Outcome { Placed, RetryNow, RetryNextFrame, GaveUp };
  enum class Direction { DownRight, Up, Right, UpLeft, DownLeft, Down, Left, UpRight };

  std::size_t wordsToPlace() const;
  const std::vector<std::string>& word() const { return words_[current_]; }
  int wordLength() const { return static_cast<int>(word().size()); }
  void beginWord(std::size_t index);
  void attempt();
  Outcome oneAttempt();
  bool countAttempt();
  void drawWordSearchStart();
  void drawCrosswordStart();
  void place(bool down);
  void giveUp();

  // Word search.
  Outcome findWordSearchPath();
  std::vector<Direction> walkers() const;
  bool fits(Direction direction) const;
  bool walk(Direction direction);
  void resetAttempt(bool keepStart);

  // Crossword.
  Outcome findCrosswordPlace();
  Outcome tryJoins();
  Outcome placeFreely();
  bool endsAreFree(GridPos start, bool down) const;
  bool walkCrossword(bool down);
  bool sidesEmpty(GridPos pos, bool down) const;
  bool placedTile(GridPos pos) const;
  void undoAttempt();

  GridRules rules_;
  Random& random_;
  LetterGrid grid_;
  std::vector<std::vector<std::string>> words_;
  std::vector<PlacedWord> placed_;
  std::vector<bool> placedTiles_;  // by tile, row-major: a tile of a placed word is never emptied
  std::vector<GridPos> attempt_;   // the current attempt's tiles, start first
  std::size_t current_ = 0;
  int attempts_ = 0;
  GridPos start_;
  bool wordAdded_ = false;
  bool pathOccupied_ = false;
  bool finished_ = false;
  // Crossword.
  bool goingDown_ = false;
  bool joinTried_ = false;
  std::optional<GridPos> crossing_;
};

}  // namespace quillby
