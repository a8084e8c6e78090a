/*
 * Answers, for one cell at a time, whether a kind of mover may enter it. The tests on foot build
 * on IsCellAccessible, to which zombies add the walls of the player's camp. The two car tests
 * share IsCarGround and HasCar and differ only in whether an occupied cell passes.
 */
#include "rules/world/accessibility.h"

#include "model/map_generator.h"
#include "rules/world/map_queries.h"

namespace {

bool IsCarGround(const MapGenerator& world, const WalkableNodeCell& cell) {
  return cell.isWalkable && !cell.isForest && !HasAnyTempLocationButTinyTown(world, cell.myHexPoint);
}

bool HasCar(const MapGenerator& world, engine::HexPoint p) { return GetIndexOfCarAt(world, p) >= 0; }

}  // namespace

bool IsCellAccessible(const MapGenerator& world, engine::HexPoint p) {
  const WalkableNodeCell* cell = world.Cell(p);
  return cell && cell->IsAccessible();
}

bool IsCellAccessibleForNPCGroup(const MapGenerator& world, engine::HexPoint p) {
  return IsCellAccessible(world, p);
}

bool IsCellAccessibleForZombie(const MapGenerator& world, engine::HexPoint p) {
  if (!IsCellAccessible(world, p)) return false;
  if (!IsPointPlayerEncampment(world, p)) return true;
  const Location* camp = GetLocationWithThePoint(world, p);
  // A camp point with no location found for it counts as open, and so does a camp without walls.
  // The first wall therefore changes where zombie paths can lead.
  return camp == nullptr || !EncampmentHasAnyWall(*camp);
}

bool IsCellAccessibleForCar(const MapGenerator& world, engine::HexPoint p) {
  const WalkableNodeCell* cell = world.Cell(p);
  return cell && IsCarGround(world, *cell) && !cell->isOccupied && !HasCar(world, p);
}

bool IsCellAccessibleForCarRam(const MapGenerator& world, engine::HexPoint p) {
  const WalkableNodeCell* cell = world.Cell(p);
  return cell && IsCarGround(world, *cell) && !HasCar(world, p);
}

bool IsCellRoad(const MapGenerator& world, engine::HexPoint p) {
  const WalkableNodeCell* cell = world.Cell(p);
  return cell && cell->isRoad;
}
