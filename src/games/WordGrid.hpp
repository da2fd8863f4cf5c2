#pragma once

#include <string>
#include <vector>

namespace quillby {

// A tile of a word grid by its row and column, both counted from 1 (the tile tagged "3,12" is
// row 3, column 12).
struct GridPos {
  int row = 1;
  int column = 1;
  bool operator==(const GridPos&) const = default;
};

// The tag a tile of the grid carries: row, a comma and column.
std::string tileTag(GridPos pos);

// The letters laid on a word grid. An empty tile is marked by the grid itself, not by a letter,
// so that no word's letter can be mistaken for "empty" whatever the screen shows there.
class LetterGrid final {
 public:
  LetterGrid(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool inside(GridPos pos) const;

  bool empty(GridPos pos) const { return letter(pos).empty(); }
  // The letter on the tile; empty for an empty tile.
  const std::string& letter(GridPos pos) const;
  void set(GridPos pos, std::string letter);
  void clear(GridPos pos) { set(pos, {}); }

  // The neighbour one step away; a neighbour beyond the border is the tile itself.
  GridPos clampedStep(GridPos pos, int rowStep, int columnStep) const;

 private:
  std::size_t index(GridPos pos) const;

  int rows_;
  int columns_;
  std::vector<std::string> letters_;
};

}  // namespace quillby
