/*
 * Starts wood cutting, collects each turn's yield and ends jobs. Cutting goes on until the cell's
 * usefulValue reaches maxWoodInForests, which takes the whole group off its work.
 */
#include "rules/survivors/wood.h"

#include "model/game_manager.h"
#include "rules/survivors/inventory.h"
#include "rules/world/forest.h"
#include "save/lifetime_statistics.h"
#include "texts/console/finds_lines.h"

namespace {

constexpr int kWoodOdds = 3;  // each member cuts a Wood one turn in three

}  // namespace

void SetCollectingWood(GameManager& /*game*/, CharacterGroup& group) {
  group.SetCollectWoodFromLoad();
  --group.actionPoints;
}

void CollectWoodAccordingToNumberOfCharacters(GameManager& game, CharacterGroup& group) {
  int count = 0;
  for (const CharacterStats& c : group.listOfCharacters) {
    // The draw comes first, so one is used for each member, dogs included. Fullness is tested per
    // member because every Wood given takes room.
    if (game.random.Range(0, kWoodOdds) == 0 && !group.InventoryIsFull() && !c.isDog) {
      GiveItemToGroupAccordingToID(group, ItemId::Wood);
      ++count;
    }
  }
  AddCountToTotalWoodCollected(game, count);
  SetMessageCollectNumberOfWood(game, count);
  WalkableNodeCell* cell = game.world.Cell(group.currentPositionCell);
  if (!cell) return;
  IncreaseWoodCuttingHere(game, *cell, count);
  // Checked after this turn's cutting has been added to the cell.
  if (cell->usefulValue >= game.world.maxWoodInForests) RemoveAnyCharacterJob(group);
}

// Clears the place, zone and building together with the job, with -1 standing for none.
void LeaveJob(CharacterStats& member) {
  member.typeOfLocationExploring = -1;
  member.indexOfCurrentLocation = -1;
  member.currentLocationZoneExploring = -1;
  member.currentJob = Job::None;
  member.currentBuildingWorking = -1;
}

void RemoveAnyCharacterJob(CharacterGroup& group) {
  group.isChoppingWood = false;
  for (CharacterStats& c : group.listOfCharacters) LeaveJob(c);
}
