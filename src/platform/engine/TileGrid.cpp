/*
 * Names a grid's tiles and anchors them by fractions of the parent.
 */
#include "platform/engine/TileGrid.hpp"

#include "platform/engine/RectTransform.hpp"

namespace quillby {

std::string tileTag(int row, int column) {
  return std::to_string(row) + "," + std::to_string(column);
}

void placeInGrid(RectTransform& tile, int row, int column, int rows, int columns, float spacing) {
  const float gap = spacing / 2;
  tile.anchorMin = {static_cast<float>(column - 1) / columns, static_cast<float>(row - 1) / rows};
  tile.anchorMax = {static_cast<float>(column) / columns, static_cast<float>(row) / rows};
  // Each tile gives up half the spacing on every side: with 8, neighbours stand 8 apart and the
  // outer tiles 4 from the parent's edge.
  tile.offsetMin = {gap, gap};
  tile.offsetMax = {-gap, -gap};
}

}  // namespace quillby
