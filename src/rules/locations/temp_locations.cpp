/*
 * Keeps one loot counter for each small map place: RefreshTempLocation raises it for the ordinary
 * kinds, and IsReadyToBeLoot sets it back to zero when the loot is taken.
 */
#include "rules/locations/temp_locations.h"

#include "model/game_manager.h"
#include "rules/locations/farms.h"
#include "rules/world/sites.h"

void SetTypeOfTempLocation(GameManager& game, TempLocation& place, TempLocationKind kind) {
  SetTypeOfTempLocation(place, kind, game.random);
}

// A true answer spends the refill, so call it only when the loot is about to be handed out.
bool IsReadyToBeLoot(TempLocation& place) {
  if (!place.canBeLooted || place.readyToBeLooted < kTempLocationLootReady) return false;
  place.readyToBeLooted = 0;
  return true;
}

void RefreshTempLocation(GameManager& game, TempLocation& place) {
  switch (place.typeOfTempLocation) {
    case TempLocationKind::Farm: IncrementFarmGrowth(game, place); break;
    case TempLocationKind::PlaneCrash:
    case TempLocationKind::SatelliteArray:
    case TempLocationKind::MilitaryVehicle:
    case TempLocationKind::ChopperCrash: break;
    // The counter runs on past the threshold, but the surplus is lost when the loot is taken.
    default: ++place.readyToBeLooted; break;
  }
}

void SetQuest(TempLocation& shack, int questNumberNew) {
  shack.questNumber = questNumberNew;
  // Setting quest 0 leaves the icon as it was; RemoveQuest is what hides it.
  if (questNumberNew != 0) shack.showsQuestIcon = true;
}

void RemoveQuest(TempLocation& shack) {
  shack.questNumber = 0;
  shack.showsQuestIcon = false;
}

EventId ReturnEventAccordingToQuest(const TempLocation& shack) {
  switch (shack.questNumber) {
    case 2: return EventId::ShackAlarmTrap;
    case 3: return EventId::ShackBloodbath;
    case 4: return EventId::ShackEmpty;
    case 5: return EventId::StrayDog;
    default: return EventId::ShackSurvivor;
  }
}

TempLocation& SetTempLocationType(GameManager& game, TempLocationKind kind, engine::HexPoint cell) {
  // The cell must be on the map, since the node is used without a null test.
  WalkableNodeCell& node = *game.world.Cell(cell);
  TempLocation& place = game.world.listOfTempLocations.Add();
  place.myHexPoint = cell;
  place.locationPosition = node.numberInGrid;
  place.readyToBeLooted = 0;
  SetTypeOfTempLocation(game, place, kind);
  node.isTempLocation = true;
  return place;
}
