#include "rules/turns/turn_places.h"

#include "model/game_manager.h"
#include "rules/turns/spawning.h"
#include "rules/world/map_queries.h"

namespace {

// TODO: IsCellAccessible
bool IsFree(const MapGenerator& world, engine::HexPoint p) {
  const WalkableNodeCell* cell = world.Cell(p);
  return cell && cell->isWalkable && !cell->isOccupied;
}

CharacterGroup* GroupOnCell(MapGenerator& world, engine::HexPoint p) {
  return ReturnCharacterGroupIn(world, p);
}

void FinishWorkshopItem(GameManager& game, Location& camp) {
  camp.itemsInInventory.push_back(*camp.currentItemBeingCrafted);  // TODO: AddToInventoryItemBeingCrafted
  // TODO: SetNotificationItemCraft
  if (camp.isAutoCraftOn) {
    // TODO: CanCraftItemWithCost, CraftPreviousItem; else SetMessageCantContinueCrafting
  }
  camp.currentItemBeingCrafted.reset();
  if (CharacterGroup* crew = GroupOnCell(game.world, camp.myHexPoint)) {
    for (CharacterStats& m : crew->listOfCharacters) {
      if (m.currentJob == Job::Crafting) m.currentJob = Job::None;  // TODO: RemoveAllCraftingJob
    }
  }
}

void FinishLaboratoryItem(GameManager& game, Location& camp) {
  camp.itemsInInventory.push_back(*camp.currentMedBeingCrafted);
  // TODO: SetUnlockAchievement "craft_z" for the cure
  // TODO: SetNotificationItemCraft
  camp.currentMedBeingCrafted.reset();
  if (CharacterGroup* crew = GroupOnCell(game.world, camp.myHexPoint)) {
    for (CharacterStats& m : crew->listOfCharacters) {
      if (m.currentJob == Job::Producing) m.currentJob = Job::None;  // TODO: RemoveAllCraftingMedJob
    }
  }
}

}  // namespace

void RespawnGangOfCamp(GameManager& game, Location& camp) {
  const int gangId = camp.groupNameAndFlagAssociatedWithEncampment;
  if (HasNPCSurvivorWithThisID(game.world, gangId)) return;
  if (camp.spawnNewGroupCounter < kTurnsToRespawnGang) {
    ++camp.spawnNewGroupCounter;
    return;
  }
  if (!IsFree(game.world, camp.myHexPoint)) {
    ++camp.spawnNewGroupCounter;
    return;
  }
  camp.spawnNewGroupCounter = 0;
  SpawnNPCGroupAccordingToGroupID(game, camp.myHexPoint, gangId);
}

void AdvanceCampCrafting(GameManager& game, Location& camp) {
  // TODO: RefreshForVisuals when no horde stands next to the camp
  if (camp.currentItemBeingCrafted) {
    const int work = GetTotalCraftersWorkingHere(game.world, camp.myHexPoint);
    camp.currentTimeToFinishCrafting = std::max(camp.currentTimeToFinishCrafting - work, 0);
    if (camp.currentTimeToFinishCrafting < 1) FinishWorkshopItem(game, camp);
  }
  if (camp.currentMedBeingCrafted) {
    const int work = GetTotalCraftersMedWorkingHere(game.world, camp.myHexPoint);
    camp.currentTimeToFinishMedCraft = std::max(camp.currentTimeToFinishMedCraft - work, 0);
    if (camp.currentTimeToFinishMedCraft < 1) FinishLaboratoryItem(game, camp);
  }
}

void AdvancePlacesOneTurn(GameManager& game) {
  for (Location& place : game.world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::GangCamp && game.settings.npcRespawn)
      RespawnGangOfCamp(game, place);
    if (place.typeOfLocation == LocationKind::PlayerCamp) AdvanceCampCrafting(game, place);
  }
}
