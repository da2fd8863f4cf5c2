#include "games/WordGridBuilder.hpp"

#include <algorithm>
#include <array>

#include "platform/engine/Random.hpp"

namespace quillby {
namespace {

// An int drawn from minimum to maximum, both included.
int between(Random& random, int minimum, int maximum) {
  return random.range(minimum, maximum + 1);
}

GridPos moved(GridPos pos, int rows, int columns) {
  return {pos.row + rows, pos.column + columns};
}

}  // namespace

GridRules GridRules::spellingWordSearch(bool smallGrid) {
  GridRules rules;
  if (smallGrid) {
    rules.rows = 6;
    rules.columns = 7;
    rules.attemptLimit = 42;
    rules.starts = WordSearchStarts::DrawnSmall;
  }
  return rules;
}

GridRules GridRules::spellingCrossword() {
  GridRules rules;
  rules.game = GridGame::Crossword;
  return rules;
}

GridRules GridRules::mathsWordSearch() {
  GridRules rules;
  rules.attemptLimit = 200;
  rules.firstAttemptCount = 0;
  rules.starts = WordSearchStarts::DrawnMaths;
  rules.order = WalkerOrder::MathsChain;
  rules.leavesLastWordOut = true;
  return rules;
}

GridRules GridRules::mathsCrossword() {
  GridRules rules = mathsWordSearch();
  rules.game = GridGame::Crossword;
  rules.crosswordLastLine = 14;
  return rules;
}

WordGridBuilder::WordGridBuilder(GridRules rules, Random& random)
    : rules_(rules), random_(random), grid_(rules.rows, rules.columns) {}

// --- Building over frames ------------------------------------------------------------------------

void WordGridBuilder::begin(std::vector<std::vector<std::string>> words) {
  words_ = std::move(words);
  grid_ = LetterGrid(rules_.rows, rules_.columns);
  placed_.clear();
  placedTiles_.assign(static_cast<std::size_t>(rules_.rows * rules_.columns), false);
  attempt_.clear();
  attempts_ = rules_.firstAttemptCount;
  wordAdded_ = pathOccupied_ = finished_ = false;
  goingDown_ = joinTried_ = false;
  crossing_.reset();
  if (wordsToPlace() == 0) {
    finished_ = true;
    return;
  }
  beginWord(0);
}

bool WordGridBuilder::step() {
  if (finished_) return true;
  // A word waiting for this frame is tried again; the next word waits for the frame after.
  if (!wordAdded_ && pathOccupied_) {
    pathOccupied_ = false;
    attempt();
    return finished_;
  }
  if (wordAdded_) {
    if (current_ + 1 < wordsToPlace()) {
      wordAdded_ = false;
      beginWord(current_ + 1);
    } else {
      finished_ = true;
    }
  }
  return finished_;
}

std::size_t WordGridBuilder::wordsToPlace() const {
  if (!rules_.leavesLastWordOut) return words_.size();
  return words_.empty() ? 0 : words_.size() - 1;
}

void WordGridBuilder::beginWord(std::size_t index) {
  current_ = index;
  if (rules_.game == GridGame::WordSearch && rules_.starts == WordSearchStarts::WalkingOn)
    start_ = index == 0 ? GridPos{between(random_, 1, 5), between(random_, 2, 6)}
                        : GridPos{between(random_, 1, 13), between(random_, 1, 13)};
  attempt();
}

// Attempts follow one another until the word is placed, the builder gives up, or an attempt
// must wait for the next frame.
void WordGridBuilder::attempt() {
  for (;;) {
    switch (oneAttempt()) {
      case Outcome::RetryNow:
        continue;
      case Outcome::RetryNextFrame:
        pathOccupied_ = true;
        return;
      case Outcome::Placed:
      case Outcome::GaveUp:
        return;
    }
  }
}

WordGridBuilder::Outcome WordGridBuilder::oneAttempt() {
  if (!countAttempt()) {
    giveUp();
    return Outcome::GaveUp;
  }
  if (rules_.game == GridGame::WordSearch)
    drawWordSearchStart();
  else
    drawCrosswordStart();
  attempt_.clear();
  return rules_.game == GridGame::WordSearch ? findWordSearchPath() : findCrosswordPlace();
}

bool WordGridBuilder::countAttempt() {
  return ++attempts_ < rules_.attemptLimit;
}

void WordGridBuilder::drawWordSearchStart() {
  switch (rules_.starts) {
    case WordSearchStarts::DrawnSmall:
      // Drawn in columns 1 to 6, then moved one tile right.
      start_ = {between(random_, 1, 5), between(random_, 1, 6) + 1};
      break;
    case WordSearchStarts::WalkingOn:
      start_ = moved(start_, 0, 1);
      if (start_.column > rules_.columns) start_ = {start_.row + 1, 1};
      if (start_.row > rules_.rows) start_ = {1, 1};
      break;
    case WordSearchStarts::DrawnMaths:
      start_ = {between(random_, 1, 14), between(random_, 2, 13)};
      break;
  }
}

void WordGridBuilder::drawCrosswordStart() {
  const int last = rules_.crosswordLastLine;
  const int room = std::max(1, last - wordLength());
  start_ = goingDown_ ? GridPos{between(random_, 1, room), between(random_, 1, last)}
                      : GridPos{between(random_, 1, last), between(random_, 1, room)};
}

void WordGridBuilder::place(bool down) {
  for (const GridPos& tile : attempt_)
    placedTiles_[static_cast<std::size_t>((tile.row - 1) * rules_.columns + tile.column - 1)] =
        true;
  placed_.push_back({current_, attempt_, down});
  attempt_.clear();
  wordAdded_ = true;
  pathOccupied_ = false;
  attempts_ = 0;
  joinTried_ = false;
  crossing_.reset();
}

// The word and every word after it are dropped; the grid keeps the words placed so far.
void WordGridBuilder::giveUp() {
  undoAttempt();
  finished_ = true;
}

bool WordGridBuilder::placedTile(GridPos pos) const {
  return grid_.inside(pos) &&
         placedTiles_[static_cast<std::size_t>((pos.row - 1) * rules_.columns + pos.column - 1)];
}

void WordGridBuilder::undoAttempt() {
  for (const GridPos& tile : attempt_)
    if (!placedTile(tile)) grid_.clear(tile);
  attempt_.clear();
}

// --- Word search ---------------------------------------------------------------------------------

WordGridBuilder::Outcome WordGridBuilder::findWordSearchPath() {
  const std::string& first = word().front();
  if (!grid_.empty(start_) && grid_.letter(start_) != first) return Outcome::RetryNow;
  if (!countAttempt()) {
    giveUp();
    return Outcome::GaveUp;
  }
  attempt_ = {start_};
  grid_.set(start_, first);
  const std::vector<Direction> directions = walkers();
  if (directions.empty()) {
    undoAttempt();
    return Outcome::RetryNow;
  }
  for (Direction direction : directions) {
    const bool lastDirection = direction == Direction::UpRight;
    if (!fits(direction)) {
      if (!lastDirection) continue;
      undoAttempt();
      return Outcome::RetryNow;
    }
    if (walk(direction)) {
      place(false);
      return Outcome::Placed;
    }
    if (lastDirection) {
      undoAttempt();
      return Outcome::RetryNextFrame;
    }
    resetAttempt(true);
  }
  return Outcome::RetryNow;
}

std::vector<WordGridBuilder::Direction> WordGridBuilder::walkers() const {
  using enum Direction;
  if (rules_.order == WalkerOrder::SpellingOrder)
    return {DownRight, Up, Right, UpLeft, DownLeft, Down, Left, UpRight};
  static constexpr std::array chain{DownRight, Right, DownLeft, Down, Left, Up, UpLeft, UpRight};
  const bool down = fits(Down), right = fits(Right), left = fits(Left), up = fits(Up);
  Direction first;
  if (down)
    first = right ? DownRight : (left ? DownLeft : Down);
  else if (right)
    first = Right;
  else if (left)
    first = Left;
  else if (up)
    first = Up;
  else
    return {};
  return {std::find(chain.begin(), chain.end(), first), chain.end()};
}

bool WordGridBuilder::fits(Direction direction) const {
  const int n = wordLength();
  const bool down = start_.row + n - 1 <= rules_.rows, up = start_.row >= n;
  const bool right = start_.column + n - 1 <= rules_.columns, left = start_.column >= n;
  switch (direction) {
    case Direction::DownRight:
      return down && right;
    case Direction::Up:
      return up;
    case Direction::Right:
      return right;
    case Direction::UpLeft:
      return up && left;
    case Direction::DownLeft:
      return down && left;
    case Direction::Down:
      return down;
    case Direction::Left:
      return left;
    case Direction::UpRight:
      return up && right;
  }
  return false;
}

// Lays letters 2 to n from the start; a tile that holds another letter stops the walk.
bool WordGridBuilder::walk(Direction direction) {
  static constexpr std::array<GridPos, 8> kSteps{
      {{1, 1}, {-1, 0}, {0, 1}, {-1, -1}, {1, -1}, {1, 0}, {0, -1}, {-1, 1}}};
  const GridPos step = kSteps[static_cast<std::size_t>(direction)];
  GridPos pos = start_;
  for (std::size_t i = 1; i < word().size(); ++i) {
    pos = moved(pos, step.row, step.column);
    if (grid_.empty(pos))
      grid_.set(pos, word()[i]);
    else if (grid_.letter(pos) != word()[i])
      return false;
    attempt_.push_back(pos);
  }
  return true;
}

// After a walk met another letter: the attempt's own letters go, and the start keeps the first
// letter for the next direction.
void WordGridBuilder::resetAttempt(bool keepStart) {
  undoAttempt();
  if (!keepStart) return;
  attempt_ = {start_};
  grid_.set(start_, word().front());
}

// --- Crossword -----------------------------------------------------------------------------------

WordGridBuilder::Outcome WordGridBuilder::findCrosswordPlace() {
  if (placed_.empty()) {
    if (!grid_.empty(start_) && grid_.letter(start_) != word().front()) return Outcome::RetryNow;
    attempt_ = {start_};
    grid_.set(start_, word().front());
    if (walkCrossword(false)) {
      place(false);
      return Outcome::Placed;
    }
    return Outcome::RetryNow;
  }
  if (!joinTried_) {
    if (tryJoins() == Outcome::Placed) return Outcome::Placed;
    crossing_.reset();
    joinTried_ = true;
    return Outcome::RetryNow;
  }
  return placeFreely();
}

// Crossing a placed word: every tile of every placed word, in placing order, against every
// letter of the new word, which runs across a down word and down an across word.
WordGridBuilder::Outcome WordGridBuilder::tryJoins() {
  const int n = wordLength();
  for (std::size_t k = 0; k < placed_.size(); ++k) {
    const bool down = !placed_[k].down;
    for (const GridPos tile : placed_[k].tiles) {
      for (int i = 0; i < n; ++i) {
        if (grid_.letter(tile) != word()[static_cast<std::size_t>(i)]) continue;
        crossing_ = tile;
        goingDown_ = down;
        const GridPos start = down ? moved(tile, -i, 0) : moved(tile, 0, -i);
        if (!endsAreFree(start, down)) continue;
        const bool atCrossing = start == tile;
        const auto empty = [&](int rows, int columns) {
          return grid_.empty(grid_.clampedStep(start, rows, columns));
        };
        // Only the crossing tile is shared: a word laid along another would hide it.
        bool startFits = grid_.empty(start) || atCrossing;
        if (startFits && down) startFits = atCrossing || (empty(0, -1) && empty(0, 1));
        if (startFits && !down)
          startFits = empty(0, -1) && empty(-1, 0) && (atCrossing || empty(1, 0));
        if (!startFits) {
          if (!down) joinTried_ = true;
          continue;
        }
        start_ = start;
        attempt_ = {start};
        grid_.set(start, word().front());
        if (walkCrossword(down)) {
          place(down);
          return Outcome::Placed;
        }
        if (joinTried_) return Outcome::RetryNow;
      }
    }
  }
  return Outcome::RetryNow;
}

WordGridBuilder::Outcome WordGridBuilder::placeFreely() {
  const bool down = goingDown_;
  if (!grid_.empty(start_) || !endsAreFree(start_, down)) return Outcome::RetryNow;
  goingDown_ = !goingDown_;
  const auto empty = [&](int rows, int columns) {
    return grid_.empty(grid_.clampedStep(start_, rows, columns));
  };
  const bool sidesFree = empty(0, -1) && empty(-1, 0) && (down ? empty(0, 1) : empty(1, 0));
  if (!sidesFree) return Outcome::RetryNow;
  attempt_ = {start_};
  grid_.set(start_, word().front());
  if (!walkCrossword(down)) return Outcome::RetryNow;
  place(down);
  return Outcome::Placed;
}

// The word stays inside lines 1 to the last, and the tiles just before its first letter and just
// after its last are empty where they lie inside those lines.
bool WordGridBuilder::endsAreFree(GridPos start, bool down) const {
  const int n = wordLength();
  const int end = rules_.crosswordLastLine + 1;
  const int s = down ? start.row : start.column;
  if (s < 1 || s + n > end) return false;
  if ((down ? start.column : start.row) < 1) return false;
  if (s + n < end && !grid_.empty(down ? moved(start, n, 0) : moved(start, 0, n))) return false;
  if (s > 1) {
    if (!down && s + n == end) return false;
    if (!grid_.empty(down ? moved(start, -1, 0) : moved(start, 0, -1))) return false;
  }
  return true;
}

// Lays letters 2 to n down or across. A tile is taken when it and its sides are free of other
// words, or when it is the crossing tile of the join being tried. A tile of another word that
// merely holds the same letter is not shared: the two words would run along each other, and
// the crossword would show one word's boxes as the start of two clues.
bool WordGridBuilder::walkCrossword(bool down) {
  GridPos pos = start_;
  for (std::size_t i = 1; i < word().size(); ++i) {
    pos = down ? moved(pos, 1, 0) : moved(pos, 0, 1);
    const bool crossing =
        crossing_ && pos == *crossing_ && grid_.letter(pos) == word()[i] && !joinTried_;
    const bool free = grid_.empty(pos) && sidesEmpty(pos, down);
    if (!grid_.inside(pos) || !(free || crossing)) {
      undoAttempt();
      return false;
    }
    grid_.set(pos, word()[i]);
    attempt_.push_back(pos);
  }
  return true;
}

bool WordGridBuilder::sidesEmpty(GridPos pos, bool down) const {
  if (down)
    return grid_.empty(grid_.clampedStep(pos, 0, -1)) && grid_.empty(grid_.clampedStep(pos, 0, 1));
  return grid_.empty(grid_.clampedStep(pos, -1, 0)) && grid_.empty(grid_.clampedStep(pos, 1, 0));
}

}  // namespace quillby
