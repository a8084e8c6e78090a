/*
 * Brings a group's inside state in line with its cell. Without a place there it only leaves; at a
 * player's camp it first stores resources, if the setting asks for it, and checks for a raid, then
 * enters.
 */
#include "rules/locations/group_arrival.h"

#include "model/game_manager.h"
#include "rules/locations/raids.h"
#include "rules/locations/storage_transfer.h"
#include "rules/world/map_queries.h"

void UpdateCharacterAfterMove(GameManager& game, CharacterGroup& group) {
  MapGenerator& world = game.world;
  const WalkableNodeCell* cell = world.Cell(group.currentPositionCell);
  Location* place = cell && cell->isLocation ? GetLocationWithThePoint(world, cell->myHexPoint) : nullptr;
  if (!place) {
    // A group in a car or out of the player's control keeps its state.
    if (group.isInsidePlace && group.isControllable && !group.isInsideCar) group.isInsidePlace = false;
    return;
  }
  if (IsPointPlayerEncampment(world, group.currentPositionCell)) {
    if (game.settings.hasAutoStore) StoreCharacterGroupResourcesOnStorage(game, group);
    CheckIfItWasRaided(game, *place);
  }
  if (!group.isInsideCar && !group.isInsidePlace && group.isControllable) group.isInsidePlace = true;
  if (group.isControllable && !group.isInsideCar) place->ShowGroupInsideIn(group.Handle());
}
