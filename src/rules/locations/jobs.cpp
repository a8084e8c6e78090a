/*
 * Clears jobs from a group's members and founds the player's camp. The forced founding runs from
 * finding a group with tents, through checks of its cell, to SetEncampment, which marks the cell
 * as a place, adds the place to the world and saves the tile.
 */
#include "rules/locations/jobs.h"

#include <algorithm>

#include "model/game_manager.h"
#include "rules/locations/group_arrival.h"
#include "rules/locations/locations.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/wood.h"
#include "save/save_file.h"

void CompleteRemoveAnyCharacterJob(CharacterGroup& group) {
  // The same reset as a group's walk gives, and the remembered place as well.
  RemoveAnyCharacterJob(group);
  for (CharacterStats& c : group.listOfCharacters) c.lastIndexOfCurrentLocation = -1;
}

void RemoveAnyCharacterFromThisJob(CharacterGroup& group, Building b) {
  for (CharacterStats& c : group.listOfCharacters) {
    // The job is tested with the number because trainees keep an attribute's number in the same
    // field.
    if (c.currentJob == Job::Building && c.currentBuildingWorking == static_cast<int>(Index(b))) {
      c.currentJob = Job::None;
      c.currentBuildingWorking = -1;
    }
  }
}

Location& SetEncampment(GameManager& game, engine::HexPoint cell) {
  // The cell must lie on the map, as its node is used at once.
  WalkableNodeCell& node = *game.world.Cell(cell);
  node.isLocation = true;
  Location& camp = game.world.listOfLocations.Add();
  camp.myHexPoint = cell;
  SetCorrectInfoForUI(game, camp, LocationKind::PlayerCamp);
  camp.currentDefensePoints = 0;
  camp.locationPosition = node.numberInGrid;
  SaveTileObject(game.world, node.numberInGrid);
  return camp;
}

CharacterGroup* GetPlayerGroupWithCampItem(MapGenerator& world) {
  for (CharacterGroup& g : world.listOfCharacterGroups) {
    if (!g.isCharacterGroupActive || !g.isControllable || !g.IsPlayerGroup()) continue;
    if (std::any_of(g.itemsInInventory.begin(), g.itemsInInventory.end(),
                    [](const Item& i) { return i.itemID == ItemId::SurvivalTents; }))
      return &g;
  }
  return nullptr;
}

void SetPlayerCampByForce(GameManager& game) {
  CharacterGroup* group = GetPlayerGroupWithCampItem(game.world);
  if (!group) return;
  const WalkableNodeCell* cell = game.world.Cell(group->currentPositionCell);
  if (!cell || cell->isForest || cell->isLocation || cell->isMountain || cell->isTempLocation) return;
  // The tents are taken after the cell has been accepted and before the camp exists, so a refused
  // cell leaves them in the inventory and the countdown as it was.
  if (!RemoveFirstItemWithId(*group, ItemId::SurvivalTents)) return;
  SetEncampment(game, group->currentPositionCell);
  UpdateCharacterAfterMove(game, *group);
  game.ui.isCampCountdownShown = false;
}
