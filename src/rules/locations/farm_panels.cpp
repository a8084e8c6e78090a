/*
 * Opens, closes and serves two panels, one for buying a farm and one for running it. Opening
 * either closes the other and the encampment manager and ties the panel to the selected group and
 * its cell. Later presses look up that group and its cell's farm afresh instead of keeping
 * pointers, so an action can be refused after the group has moved.
 */
#include "rules/locations/farm_panels.h"

#include <string>

#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/farms.h"
#include "rules/survivors/group.h"
#include "rules/world/map_queries.h"
#include "texts/feedback_sounds.h"

namespace {

constexpr int kMaxFarmers = 4;

void Click(GameManager& game) { game.cues.Push(cue::Sound{std::string(sound::kClick)}); }

void BindTo(GameManager& game, const CharacterGroup& group) {
  game.ui.placePanelGroup = group.Handle();
  game.ui.placePanelCell = group.currentPositionCell;
}

// A group sitting in its car does not count as being at the farm.
bool IsFarmUnder(GameManager& game, const CharacterGroup& group) {
  const TempLocation* farm = GetTempLocationWithThePoint(game.world, group.currentPositionCell);
  return farm && farm->IsFarm() && !group.isInsideCar;
}

}  // namespace

void OnClick_BuildStuff(GameManager& game) {
  Click(game);
  game.ui.panels.groupInventory = false;
  // A second press closes the panel. The group's inventory is closed by then even if the press
  // opens nothing.
  if (game.ui.panels.farmPurchase) {
    PressClose_BuildStuff(game);
    return;
  }
  CharacterGroup* group = SelectedGroupAtPlace(game);
  if (!group || !CanBuyFarmHere(game.world, *group)) return;
  CloseEncampmentManager(game);
  game.ui.panels.farm = false;
  BindTo(game, *group);
  game.ui.panels.farmPurchase = true;
}

void PressClose_BuildStuff(GameManager& game) { game.ui.panels.farmPurchase = false; }

bool PressBuyEncampmentExtension(GameManager& game, int extension) {
  CharacterGroup* group = PanelGroup(game);
  // Extension 0 is the only one sold here.
  if (extension != 0 || !game.ui.panels.farmPurchase || !group) return false;
  // The purchase tests the cell again: the group may have walked off since the panel opened.
  if (!BuyFarm(game, *group)) return false;
  game.ui.panels.farmPurchase = false;
  return true;
}

void OnClick_ManageEncampmentExtension(GameManager& game) {
  Click(game);
  game.ui.panels.groupInventory = false;
  if (game.ui.panels.farm) {
    OnClick_CloseManageEncampmentExtension(game);
    return;
  }
  CharacterGroup* group = SelectedGroupAtPlace(game);
  if (!group || !IsFarmUnder(game, *group)) return;
  CloseEncampmentManager(game);
  game.ui.panels.farmPurchase = false;
  BindTo(game, *group);
  game.ui.isFarmInformationShown = false;
  game.ui.panels.farm = true;
}

void OnClick_CloseManageEncampmentExtension(GameManager& game) {
  game.ui.panels.farm = false;
  game.ui.isFarmInformationShown = false;
}

void PressEncampmentExtensionManagerBuilding(GameManager& game, int building) {
  Click(game);
  if (building == 0 && PanelFarm(game)) game.ui.isFarmInformationShown = true;
}

bool PressUpgradeFarm(GameManager& game) {
  Click(game);
  CharacterGroup* group = PanelGroup(game);
  // The upgrade stands last so that it runs only with a group and its farm at hand; a refusal
  // leaves the information shown.
  if (!group || !PanelFarm(game) || !UpgradeFarm(game, *group)) return false;
  game.ui.isFarmInformationShown = false;
  return true;
}

TempLocation* PanelFarm(GameManager& game) {
  if (!game.ui.panels.farm) return nullptr;
  CharacterGroup* group = PanelGroup(game);
  if (!group || !IsFarmUnder(game, *group)) return nullptr;
  // Not null here, since IsFarmUnder has just found a farm on this cell.
  return GetTempLocationWithThePoint(game.world, group->currentPositionCell);
}

bool AssignToFarm(GameManager& game, int memberIndex) {
  CharacterGroup* group = PanelGroup(game);
  if (!group || !PanelFarm(game) || memberIndex < 0 ||
      memberIndex >= static_cast<int>(group->listOfCharacters.size()))
    return false;
  CharacterStats& c = group->listOfCharacters[static_cast<std::size_t>(memberIndex)];
  if (c.isDog || !c.IsAlive() || c.currentJob == Job::Farming) return false;
  // With three at work a fourth is let in, with four a fifth is refused. Any other job the member
  // had is replaced.
  if (CountMembersWithJob(*group, Job::Farming) >= kMaxFarmers) return false;
  Click(game);
  c.currentJob = Job::Farming;
  return true;
}
