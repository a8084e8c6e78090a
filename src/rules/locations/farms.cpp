/*
 * Runs the farms around the camp: each turn a farm grows or withers with the state of the camp's
 * water tower, and a ripe one is turned into a random food. Progress lives in readyToBeLooted,
 * which climbs towards farmReadyInValue and drops to 0 at a harvest. The food goes to the camp's
 * storage from an automatic farm and to the group standing there from a plain one. Buying and
 * upgrading are paid by the camp that GetEncampmentNear finds.
 */
#include "rules/locations/farms.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/game_manager.h"
#include "rules/locations/building_costs.h"
#include "rules/locations/camp_stores.h"
#include "rules/locations/locations.h"
#include "rules/locations/temp_locations.h"
#include "rules/survivors/loot.h"
#include "rules/world/map_queries.h"
#include "texts/console/finds_lines.h"
#include "texts/feedback_sounds.h"

namespace {

constexpr std::array kFarmedFoods{ItemId::Broccoli, ItemId::Carrot, ItemId::Potato, ItemId::Tomato};
constexpr int kRipeStage = 3;

bool IsWatered(const Location& camp) {
  const std::size_t tower = Index(Building::WaterTower);
  // Integer division rounds the quarter down: a tower with a full condition of 50 still waters at
  // 12.
  return camp.buildingCurrentCondition[tower] >= camp.buildingCondition[tower] / 4;
}

void HarvestByGroupOnFarm(GameManager& game, TempLocation& farm) {
  CharacterGroup* group = nullptr;
  // The order matters: group starts as null and may be read only once the look-up has reported a
  // hit.
  if (!HasSurvivorPlayerInThisPoint(game.world, farm.myHexPoint, group) || !group->IsPlayerGroup()) return;
  HarvestFarm(game, *group, farm);
}

}  // namespace

bool HarvestFarm(GameManager& game, CharacterGroup& group, TempLocation& farm) {
  // Refusing before anything changes leaves the farm ripe, so IncrementFarmGrowth tries the
  // harvest again next turn if the group is still there.
  if (group.InventoryIsFull()) {
    SetMessageInventoryIsFullCantHarvest(game);
    return false;
  }
  const ItemId crop = GiveRandomFarmedFood(group, game.random);
  farm.readyToBeLooted = 0;
  SetMessageFarmProducedFood(game);
  game.cues.Push(cue::Harvest{
      .group = group.Handle(), .cell = group.currentPositionCell, .crop = static_cast<int>(crop)});
  game.cues.Push(cue::Sound{std::string(sound::kItemFound)});
  return true;
}

int FarmPictureStage(const TempLocation& farm) {
  const int g = farm.readyToBeLooted;
  // For a plain farm that ripens at 50 a third is 16: 0 to 16 shows stage 0, 17 to 31 stage 1 and
  // 32 to 49 stage 2.
  const int third = farm.farmReadyInValue / 3;
  if (g >= farm.farmReadyInValue) return kRipeStage;
  // An automatic farm near its camp is emptied in the turn it ripens, so it also shows ripe at
  // exactly 10 short of the full value.
  if (farm.hasAutoFarm && g == farm.farmReadyInValue - 10) return kRipeStage;
  if (g <= third) return 0;
  if (g < 2 * third) return 1;
  return 2;
}

int GetNumberOfTurnsUntilFoodIsCompleted(const MapGenerator& world, const TempLocation& farm) {
  const int rate = farm.farmRatePerTurn + GetNumberOfFarmsWorkingHere(world, farm);
  const int left = farm.farmReadyInValue - farm.readyToBeLooted;
  // Also catches a ripe farm, where left is 0 or less. Past this the division rounds up: 10 left
  // at a rate of 3 gives 4 turns.
  if (left <= rate) return 1;
  return left / rate + (left % rate != 0 ? 1 : 0);
}

void IncrementFarmGrowth(GameManager& game, TempLocation& farm) {
  Location* camp = GetEncampmentNear(game.world, farm.myHexPoint);
  // A ripe farm skips this block, so it does not wither while it waits for its harvest.
  if (farm.readyToBeLooted < farm.farmReadyInValue) {
    if (!camp) return;
    if (!IsWatered(*camp)) {
      // Withering takes the base rate alone, however many work here, and stops at 0.
      farm.readyToBeLooted = std::max(0, farm.readyToBeLooted - farm.farmRatePerTurn);
      farm.noWaterShownAt = game.clock.RealNow().count();
      return;
    }
    farm.readyToBeLooted += farm.farmRatePerTurn + GetNumberOfFarmsWorkingHere(game.world, farm);
    // Going on from here lets a farm be harvested in the very turn it ripens.
    if (farm.readyToBeLooted < farm.farmReadyInValue) return;
  }
  if (farm.hasAutoFarm) {
    if (!camp) return;
    const ItemId crop = GiveRandomFarmedFood(game, *camp);
    farm.readyToBeLooted = 0;
    SetMessageFarmProducedFood(game);
    game.cues.Push(cue::Harvest{.group = {}, .cell = farm.myHexPoint, .crop = static_cast<int>(crop)});
    return;
  }
  HarvestByGroupOnFarm(game, farm);
}

ItemId GiveRandomFarmedFood(GameManager& game, Location& camp) {
  const ItemId id = game.random.Pick(kFarmedFoods);
  camp.itemsInInventory.emplace_back(id);
  return id;
}

bool CanBuyFarmHere(MapGenerator& world, const CharacterGroup& group) {
  if (group.isInsideCar) return false;
  if (!IsCurrentPositionNormalGround(world, group)) return false;
  const Location* camp = GetEncampmentNear(world, group.currentPositionCell);
  if (!camp) return false;
  if (engine::HexDistance(camp->myHexPoint, group.currentPositionCell) <= 1) return HasWaterTower(*camp);
  return HasWaterTower(*camp) && camp->hasAdvancedWaterTower;
}

bool BuyFarm(GameManager& game, const CharacterGroup& group) {
  if (!CanBuyFarmHere(game.world, group)) return false;
  // Cannot be null: CanBuyFarmHere has just found a camp from the same cell.
  Location* camp = GetEncampmentNear(game.world, group.currentPositionCell);
  if (!game.world.isTestMode && !CanPay(*camp, kFarmExtensionCost)) return false;
  SpendResourcesByCost(camp, kFarmExtensionCost);
  SetTempLocationType(game, TempLocationKind::Farm, group.currentPositionCell);
  return true;
}

bool UpgradeFarm(GameManager& game, const CharacterGroup& group) {
  TempLocation* farm = GetTempLocationWithThePoint(game.world, group.currentPositionCell);
  Location* camp = GetEncampmentNear(game.world, group.currentPositionCell);
  // Refusing a farm that is already automatic keeps the upgrade from being paid for twice.
  if (!farm || !farm->IsFarm() || farm->hasAutoFarm || !camp) return false;
  if (!game.world.isTestMode && !CanPay(*camp, kAutomaticFarmCost)) return false;
  farm->hasAutoFarm = true;
  SpendResourcesByCost(camp, kAutomaticFarmCost);
  game.cues.Push(cue::Sound{std::string(sound::kBuildingComplete)});
  return true;
}
