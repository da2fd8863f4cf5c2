#pragma once

#include <string>

namespace quillby {

struct RectTransform;

// The tag of a grid's tile: its row, a comma and its column, both counted from 1 ("3,12").
std::string tileTag(int row, int column);

// Places a tile in its cell of a `rows` by `columns` grid that fills its parent, `spacing`
// canvas units from its neighbours. In a grid shaped columns to rows the tiles are square.
void placeInGrid(RectTransform& tile, int row, int column, int rows, int columns, float spacing);

}  // namespace quillby
