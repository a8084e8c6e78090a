/*
 * Keeps the cells' isOccupied and isTargetPosition flags in step with the groups' positions and
 * destinations.
 */
#include "rules/turns/group_moves.h"

#include "model/map_generator.h"

namespace {

// Compared by address, so the group itself never counts; an inactive group on the cell does not
// either.
bool OtherActiveGroupOn(const MapGenerator& world, const CharacterGroup& group, engine::HexPoint p) {
  for (const CharacterGroup& token : world.listOfCharacterGroups) {
    if (&token != &group && token.isCharacterGroupActive && token.currentPositionCell == p) return true;
  }
  return false;
}

}  // namespace

void MoveGroup(MapGenerator& world, CharacterGroup& group, engine::HexPoint cell) {
  // Must come first, while currentPositionCell still names the old cell. A move to the same cell
  // frees it, then takes it again.
  FreeGroupCell(world, group);
  group.currentPositionCell = cell;
  if (WalkableNodeCell* target = world.Cell(cell)) target->isOccupied = true;
}

void FreeGroupCell(MapGenerator& world, const CharacterGroup& group) {
  WalkableNodeCell* cell = world.Cell(group.currentPositionCell);
  if (cell && !OtherActiveGroupOn(world, group, group.currentPositionCell)) cell->isOccupied = false;
}

void DropPendingDestination(MapGenerator& world, CharacterGroup& group) {
  group.hasPointToGo = false;
  if (WalkableNodeCell* target = world.Cell(group.currentPositionToGo)) target->isTargetPosition = false;
}
