/*
 * Finds the cell at a grid point through the grid's numbering, or gives null when no cell exists
 * there.
 */
#include "model/map_generator.h"

WalkableNodeCell* MapGenerator::Cell(engine::HexPoint p) {
  const int index = grid.IndexOf(p);
  // The upper check also covers a grid that has its numbering while cells is still empty.
  if (index < 0 || index >= CellCount()) return nullptr;
  return &cells[static_cast<std::size_t>(index)];
}

const WalkableNodeCell* MapGenerator::Cell(engine::HexPoint p) const {
  return const_cast<MapGenerator*>(this)->Cell(p);
}
