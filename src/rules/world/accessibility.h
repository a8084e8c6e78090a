// Which kind of mover may enter a cell: the tests handed to the path search and the range queries.
// They read the cell's flags and what stands on it, and change nothing. A point off the grid
// passes none of them but the always-true one.
#pragma once

#include "engine/hex/hex_point.h"

struct MapGenerator;

// Walkable and free: player groups on foot, spawn cells, most free-cell searches.
bool IsCellAccessible(const MapGenerator& world, engine::HexPoint p);
// Gangs follow the same rule as groups on foot.
bool IsCellAccessibleForNPCGroup(const MapGenerator& world, engine::HexPoint p);
// Walkable and free, and not the player's camp once a wall, spiked wall or wire fence stands.
bool IsCellAccessibleForZombie(const MapGenerator& world, engine::HexPoint p);
// A driven car: walkable, no forest, no temporary place but a tiny town or farm, free, no car.
bool IsCellAccessibleForCar(const MapGenerator& world, engine::HexPoint p);
inline bool IsPointAccessibleForCar(const MapGenerator& world, engine::HexPoint p) {
  return IsCellAccessibleForCar(world, p);
}
// The same for a car that may ram: occupied cells pass.
bool IsCellAccessibleForCarRam(const MapGenerator& world, engine::HexPoint p);
bool IsCellRoad(const MapGenerator& world, engine::HexPoint p);
inline bool GiveAlwaysTrue(engine::HexPoint) { return true; }
