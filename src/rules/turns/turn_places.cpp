/*
 * Gives each gang camp and player camp its step for the turn. A gang camp counts the turns its
 * gang is missing and then spawns it anew on its own cell. The player's camp applies the work of
 * the crafters on its cell to the item and the medicine in progress, and a remaining time below 1
 * finishes the piece. Finishing stores and announces it, empties the slot and then either repeats
 * the item or releases the crew.
 */
#include "rules/turns/turn_places.h"

#include "model/game_manager.h"
#include "rules/locations/camp_stores.h"
#include "rules/locations/crafting.h"
#include "rules/locations/defences.h"
#include "rules/survivors/group.h"
#include "rules/turns/spawning.h"
#include "rules/world/accessibility.h"
#include "rules/world/map_queries.h"
#include "texts/console/camp_lines.h"
#include "texts/notifications/notification_setters.h"

namespace {

CharacterGroup* GroupOnCell(MapGenerator& world, engine::HexPoint p) {
  return ReturnCharacterGroupIn(world, p);
}

void FinishWorkshopItem(GameManager& game, Location& camp) {
  AddToInventoryItemBeingCrafted(camp);
  SetNotificationItemCraft(game, *camp.currentItemBeingCrafted, camp);
  // The slot is read by the two calls above and copied here, so the reset has to come after them.
  // The copy is what a repeat starts from.
  const Item finished = *camp.currentItemBeingCrafted;
  camp.currentItemBeingCrafted.reset();
  if (camp.isAutoCraftOn) {
    // The crafters stay on the repeated item.
    if (CanCraftItemWithCost(camp, finished)) {
      CraftPreviousItem(camp, finished);
      return;
    }
    // When the repeat cannot be paid for, the code goes on to release the crew, as it does with
    // auto-craft off.
    SetMessageCantContinueCrafting(game);
  }
  if (CharacterGroup* crew = GroupOnCell(game.world, camp.myHexPoint)) RemoveAllCraftingJob(*crew);
}

// Medicine has no repeat: the crew is released after each piece, if a group stands on the camp's
// cell at all.
void FinishLaboratoryItem(GameManager& game, Location& camp) {
  camp.itemsInInventory.push_back(*camp.currentMedBeingCrafted);
  if (camp.currentMedBeingCrafted->itemID == ItemId::ZVirusImmunity)
    game.achievements->SetUnlockAchievement("craft_z");
  SetNotificationItemCraft(game, *camp.currentMedBeingCrafted, camp);
  camp.currentMedBeingCrafted.reset();
  if (CharacterGroup* crew = GroupOnCell(game.world, camp.myHexPoint)) RemoveAllCraftingMedJob(*crew);
}

}  // namespace

void RespawnGangOfCamp(GameManager& game, Location& camp) {
  const int gangId = camp.groupNameAndFlagAssociatedWithEncampment;
  if (HasNPCSurvivorWithThisID(game.world, gangId)) return;
  // From 0, fifty calls bring the counter to 50 and the next one spawns the gang.
  if (camp.spawnNewGroupCounter < kTurnsToRespawnGang) {
    ++camp.spawnNewGroupCounter;
    return;
  }
  if (!IsCellAccessible(game.world, camp.myHexPoint)) {
    // The counter stays at or above the limit while the cell is blocked, so the spawn is tried
    // again on the next turn without a new wait.
    ++camp.spawnNewGroupCounter;
    return;
  }
  camp.spawnNewGroupCounter = 0;
  SpawnNPCGroupAccordingToGroupID(game, camp.myHexPoint, gangId);
}

void AdvanceCampCrafting(GameManager& game, Location& camp) {
  // A zombie group beside the camp holds back only this refresh; the crafting below goes on.
  if (!HasAnyZombieCharacterNextTo(game.world, camp.myHexPoint)) RefreshForVisuals(camp);
  if (camp.currentItemBeingCrafted) {
    const int work = GetTotalCraftersWorkingHere(game.world, camp.myHexPoint);
    SetCurrentTimeToFinishCrafting(camp, work);
    if (camp.currentTimeToFinishCrafting < 1) FinishWorkshopItem(game, camp);
  }
  if (camp.currentMedBeingCrafted) {
    const int work = GetTotalCraftersMedWorkingHere(game.world, camp.myHexPoint);
    SetCurrentTimeToFinishCraftingMed(camp, work);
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
