/*
 * Stores the letters row by row in one vector, an empty string being an empty tile; a position
 * outside the grid reads as empty and ignores writes.
 */
#include "games/WordGrid.hpp"

#include <algorithm>

#include "platform/engine/TileGrid.hpp"

namespace quillby {

std::string tileTag(GridPos pos) {
  return tileTag(pos.row, pos.column);
}

LetterGrid::LetterGrid(int rows, int columns)
    : rows_(rows), columns_(columns), letters_(static_cast<std::size_t>(rows * columns)) {}

bool LetterGrid::inside(GridPos pos) const {
  return pos.row >= 1 && pos.row <= rows_ && pos.column >= 1 && pos.column <= columns_;
}

std::size_t LetterGrid::index(GridPos pos) const {
  // Positions count from 1: with 7 columns, row 2, column 3 is 7 + 2 = 9.
  return static_cast<std::size_t>((pos.row - 1) * columns_ + (pos.column - 1));
}

const std::string& LetterGrid::letter(GridPos pos) const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::string outside;
  return inside(pos) ? letters_[index(pos)] : outside;
}

void LetterGrid::set(GridPos pos, std::string letter) {
  if (inside(pos)) letters_[index(pos)] = std::move(letter);
}

GridPos LetterGrid::clampedStep(GridPos pos, int rowStep, int columnStep) const {
  const GridPos next{pos.row + rowStep, pos.column + columnStep};
  return inside(next) ? next : pos;
}

}  // namespace quillby
