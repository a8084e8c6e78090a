/*
 * Puts the player's camp on the map and takes it off again, and lets a group loot or tear down a
 * gang's camp. Each action tests all its conditions first and only then changes anything, so a
 * refusal costs the group nothing. Whenever a place appears or vanishes under the group,
 * UpdateCharacterAfterMove runs afterwards to bring the group's inside state in line with the
 * cell. Packing up takes two steps, the question and its Yes, joined by the handles kept in
 * game.event and game.ui.
 */
#include "rules/locations/founding.h"

#include <string>

#include "model/game_manager.h"
#include "model/names.h"
#include "model/sound_names.h"
#include "rules/events/late_save.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/group_arrival.h"
#include "rules/locations/jobs.h"
#include "rules/locations/locations.h"
#include "rules/locations/raids.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/loot.h"
#include "rules/survivors/wood.h"
#include "rules/world/effects_pool.h"
#include "rules/world/map_queries.h"
#include "save/save_file.h"
#include "texts/camp/camp_action_lines.h"
#include "texts/console/finds_lines.h"

namespace {

constexpr int kPackUpQuestion = 5;

// The place leaves the list and its cell is no longer a place.
void RemovePlace(GameManager& game, Location& place) {
  // Copied first, since place must not be read once the list has removed it.
  const int cell = place.locationPosition;
  // The interface may still hold this place as its current one; the handle is cleared while it can
  // still be compared.
  if (game.ui.auxCurrentLocation == game.world.listOfLocations.HandleOf(place))
    game.ui.auxCurrentLocation = {};
  game.world.listOfLocations.Remove(place);
  if (cell >= 0 && cell < game.world.CellCount()) {
    game.world.cells[static_cast<std::size_t>(cell)].isLocation = false;
    SaveTileObject(game.world, cell);
  }
}

}  // namespace

bool FoundEncampment(GameManager& game, CharacterGroup& group) {
  if (group.actionPoints <= 0) {
    SetMessageNotEnoughActionPoints(game);
    return false;
  }
  const WalkableNodeCell* cell = game.world.Cell(group.currentPositionCell);
  // Taking the tents is the last test in the chain, so they are used up only when the cell exists
  // and holds no place yet.
  if (!cell || cell->isLocation || !RemoveFirstItemWithId(group, ItemId::SurvivalTents)) return false;
  --group.actionPoints;
  SetEncampment(game, group.currentPositionCell);
  // Runs after SetEncampment so that the group is treated as having arrived at the new camp.
  UpdateCharacterAfterMove(game, group);
  game.ui.isCampCountdownShown = false;
  return true;
}

void RenameEncampment(GameManager& game, Location& camp, std::string_view typed) {
  SetCampName(camp, SanitizeName(typed));
  game.ui.isNameEditing = false;
}

bool CanPackUp(const Location& camp) {
  if (camp.typeOfLocation != LocationKind::PlayerCamp) return false;
  for (const bool built : camp.hasThisBuilding)
    if (built) return false;
  return true;
}

void OnClick_PackUp(GameManager& game, CharacterGroup& group, Location& camp) {
  if (!CanPackUp(camp)) return;
  // The tents come back as an item, so a free slot is needed before the question is even asked.
  if (group.InventoryIsFull()) {
    SetMessageInventoryIsFullCantPack(game);
    return;
  }
  game.ui.questionType = kPackUpQuestion;
  game.ui.questionGroup = group.Handle();  // the Yes acts on the group asked
  game.event.characterGroupInEvent = group.Handle();
  game.ui.auxCurrentLocation = game.world.listOfLocations.HandleOf(camp);
  game.ui.panels.question = true;
}

bool ConfirmPackUpEncampment(GameManager& game) {
  // Everything is looked up and tested again, as the group or the camp may have changed while the
  // question was open.
  CharacterGroup* group = game.world.Group(game.event.characterGroupInEvent);
  Location* camp = PanelPlace(game);
  if (!group || group->IsFree() || !camp || !CanPackUp(*camp)) return false;
  if (group->currentPositionCell != camp->myHexPoint || group->InventoryIsFull()) return false;
  // From here on camp is gone; the cell comparison above had to come before this.
  RemovePlace(game, *camp);
  // Nobody keeps a job at a camp that is gone.
  RemoveAnyCharacterJob(*group);
  // The cell is no longer a place, so this takes a controllable group on foot out of its inside
  // state.
  UpdateCharacterAfterMove(game, *group);
  GiveItemToGroupAccordingToID(*group, ItemId::SurvivalTents);
  CloseEncampmentManager(game);
  return true;
}

bool PressPillageEncampment(GameManager& game, CharacterGroup& group) {
  Location* camp = GetLocationWithThePoint(game.world, group.currentPositionCell);
  if (!camp || camp->typeOfLocation != LocationKind::GangCamp) return false;
  if (group.actionPoints <= 0) {
    SetMessageNotEnoughActionPoints(game);
    return false;
  }
  if (camp->pillageCounter < kPillageReady) {
    SetMessageNothingToRaid(game);
    return false;
  }
  if (group.InventoryIsFull()) {
    SetMessageInventoryIsFull(game);
    return false;
  }
  camp->pillageCounter = 0;
  // Read before the raid touches the camp, so the loot follows the level the camp had when the
  // group struck.
  const int level = camp->encampmentLevel;
  RaidAnNPCEncampment(*camp);
  // A roll of 0 gives resources, any other roll items.
  if (game.random.Range(0, 3) == 0) {
    GiveRaidResources(game, group, level);
  } else {
    GiveRaidItems(game, group, level);
  }
  SetMessageRaidedEnemyEncampment(game);
  return true;
}

bool PressRazeEncampment(GameManager& game, CharacterGroup& group) {
  Location* camp = GetLocationWithThePoint(game.world, group.currentPositionCell);
  if (!camp || camp->typeOfLocation != LocationKind::GangCamp || !IsNPCEncampmentOwnersDeath(game, *camp))
    return false;
  if (group.actionPoints <= 0) {
    SetMessageNotEnoughActionPoints(game);
    return false;
  }
  --group.actionPoints;
  // A camp that has come down to level 0 still stands and takes one more blow, with its own action
  // point, to disappear.
  if (camp->encampmentLevel <= 0) {
    // The effect is played after the camp is removed, so its cell is copied beforehand.
    const engine::HexPoint cell = camp->myHexPoint;
    RemovePlace(game, *camp);
    PlayEffect(game, cell, MapEffect::Raze);
    UpdateCharacterAfterMove(game, group);
  } else {
    GetRazed(*camp);
    RaidAnNPCEncampment(*camp);
    PlayEffect(game, group.currentPositionCell, MapEffect::Raze);
  }
  game.cues.Push(cue::Sound{std::string(sound::kCampRaze)});
  // Each blow is kept at once, the lowered level as much as the camp gone.
  SaveLateGameFunction(game);
  return true;
}
