/*
 * Carries out the camp panel's actions on a building. The functions that spend test the building's
 * state first, through ViewOfBuilding or CanUpgradeBuilding, then the price, and only then pay and
 * change the camp. The price is worked out at each press, with the discount of the group passed
 * in. Results reach the player as sound cues and messages, and a false return means nothing was
 * spent.
 */
#include "rules/locations/build_actions.h"

#include "model/game_manager.h"
#include "rules/locations/building_costs.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/defences.h"
#include "texts/camp/camp_action_lines.h"
#include "texts/feedback_sounds.h"

namespace {

void Play(GameManager& game, std::string_view sound) { game.cues.Push(cue::Sound{std::string(sound)}); }

// Test mode skips only this check: the cost is still taken afterwards, and the stores stop at 0
// instead of going negative.
bool Affords(const GameManager& game, const Location& camp, const ResourceAmounts& cost) {
  return game.world.isTestMode || CanPay(camp, cost);
}

}  // namespace

bool PressBuildOnEncampment(GameManager& game, Location& camp, const CharacterGroup& group, Building b) {
  Play(game, sound::kClick);
  if (ViewOfBuilding(camp, b) != BuildingView::Build) return false;
  const ResourceAmounts cost = ConstructionCost(b, HasArchitect(group));
  if (!Affords(game, camp, cost)) return false;
  // Reached only by a camp that can pay, so one short of materials gets no message about the wire
  // fence.
  if (b == Building::ElectricFence && !camp.GetHasThisBuilding(Building::WireFence)) {
    SetMessageFenceRequireWire(game);
    return false;
  }
  // From here on ViewOfBuilding answers Builders, so a second press is refused and cannot charge
  // the camp again.
  camp.isBuildingThisBuilding[Index(b)] = 1;
  SpendResourcesByCost(&camp, cost);
  return true;
}

bool PressRepairOnEncampment(GameManager& game, Location& camp, const CharacterGroup& group, Building b) {
  const ResourceAmounts cost = RepairCost(camp, b, HasArchitect(group));
  Play(game, sound::kClick);
  if (ViewOfBuilding(camp, b) != BuildingView::Repair) return false;
  if (IsUnderAttack(game.world, camp)) {
    SetMessageCantRepairBuildingUnderAttack(game);
    return false;
  }
  if (!Affords(game, camp, cost)) return false;
  SetCurrentBuildingCondition(camp, b, -1000);
  CheckForVisualRepair(camp, b);
  SpendResourcesByCost(&camp, cost);
  UpdateEncampmentDefense(camp);
  Play(game, sound::kBuildingComplete);
  return true;
}

bool CanUpgradeBuilding(const Location& camp, Building b) {
  if (!camp.GetHasThisBuilding(b)) return false;
  switch (b) {
    case Building::Wall: return !camp.hasConcreteWall;
    case Building::Houses: return !camp.hasConcreteHouses;
    case Building::WaterTower: return !camp.hasAdvancedWaterTower;
    default: return false;
  }
}

// Looks at neither price nor stores; those are tested when the upgrade itself is pressed.
bool PressUpgradeBuilding(GameManager& game, const Location& camp, Building b) {
  if (!CanUpgradeBuilding(camp, b)) return false;
  game.ui.isUpgradePanelShown = true;
  return true;
}

bool PressUpgradeBuildingButton(GameManager& game, Location& camp, const CharacterGroup& group, Building b) {
  Play(game, sound::kClick);
  if (!CanUpgradeBuilding(camp, b)) return false;
  const ResourceAmounts cost = UpgradeCost(b, HasArchitect(group));
  if (!Affords(game, camp, cost)) return false;
  SpendResourcesByCost(&camp, cost);
  switch (b) {
    case Building::WaterTower: camp.hasAdvancedWaterTower = true; break;
    case Building::Houses: camp.hasConcreteHouses = true; break;
    // Only the wall arrives here, since CanUpgradeBuilding has refused every building but these
    // three.
    default:
      camp.hasConcreteWall = true;
      UpdateEncampmentDefense(camp);
      RefreshEncampmentBuildings(game, camp);
      SetCurrentBuildingCondition(camp, Building::Wall, -1000);
      break;
  }
  RefreshEncampmentBuildings(game, camp);
  game.ui.isUpgradePanelShown = false;
  Play(game, sound::kBuildingComplete);
  camp.constructionEffectStartedAt = game.clock.RealNow().count();
  return true;
}

void RemoveCharacterFromBuildingThis(CharacterGroup& group, int memberIndex) {
  if (memberIndex < 0 || memberIndex >= static_cast<int>(group.listOfCharacters.size())) return;
  CharacterStats& c = group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
  c.currentJob = Job::None;
  // -1 stands for none. Clearing the building together with the job keeps the member out of
  // HasAtLeastOnePersonBuilding, which compares both.
  c.currentBuildingWorking = -1;
  c.typeOfLocationExploring = -1;
  c.indexOfCurrentLocation = -1;
  c.currentLocationZoneExploring = -1;
}
