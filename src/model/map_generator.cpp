#include "model/map_generator.h"

WalkableNodeCell* MapGenerator::Cell(engine::HexPoint p) {
  const auto it = cellIndexByPoint.find(p);
  return it == cellIndexByPoint.end() ? nullptr : &cells[static_cast<std::size_t>(it->second)];
}

const WalkableNodeCell* MapGenerator::Cell(engine::HexPoint p) const {
  return const_cast<MapGenerator*>(this)->Cell(p);
}
