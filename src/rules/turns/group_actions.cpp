/*
 * Fills one flag per action from what lies on the group's current cell. All flags start false, so
 * a position without a cell offers nothing. Car, camp and small-place tests look at the same
 * point, and being inside a car switches off much of the rest.
 */
#include "rules/turns/group_actions.h"

#include "model/game_manager.h"
#include "rules/locations/farms.h"
#include "rules/locations/raids.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/mines.h"
#include "rules/world/map_queries.h"

std::array<bool, kGroupActionCount> AvailableGroupActions(GameManager& game, CharacterGroup& group) {
  std::array<bool, kGroupActionCount> shown{};
  MapGenerator& world = game.world;
  const engine::HexPoint p = group.currentPositionCell;
  const WalkableNodeCell* cell = world.Cell(p);
  if (!cell) return shown;
  // The enum value is the array index, so kGroupActionCount must stay one above the last
  // enumerator: CollectWood is 11, the count 12.
  const auto at = [&](GroupAction action) -> bool& { return shown[static_cast<std::size_t>(action)]; };
  const bool inCar = group.isInsideCar;
  CarScript* car = GetCarPlaceWithThePoint(world, p);
  at(GroupAction::PushCar) = car && !inCar;
  // Entering is stricter than pushing, which also accepts a wreck or a carID above 6.
  at(GroupAction::EnterCar) = car && !inCar && car->carID <= 6 && !car->IsCarWreck();
  at(GroupAction::ExitCar) = IsCurrentPositionNormalGroundButCanBeLocationOrTempLocation(world, group) &&
                             car && inCar && !HasMoreThanOneCarPlace(world, p) && car->carID <= 6;
  at(GroupAction::ProxMine) = CanPlantProxMine(game, group);
  at(GroupAction::PillageEncampment) = IsPointNPCEncampment(world, p) && !inCar;
  // Razing is looked at only once pillaging is offered, so a group in a car gets neither.
  if (at(GroupAction::PillageEncampment)) {
    if (const Location* camp = GetLocationWithThePoint(world, p)) {
      at(GroupAction::RazeEncampment) = IsNPCEncampmentOwnersDeath(game, *camp);
    }
  }
  if (const TempLocation* place = GetTempLocationWithThePoint(world, p)) {
    at(GroupAction::ManageEncampmentExtension) = place->IsFarm() && !inCar;
  }
  at(GroupAction::BuildStuff) = CanBuyFarmHere(world, group);
  at(GroupAction::ManageEncampment) = IsPointPlayerEncampment(world, p) && !inCar;
  at(GroupAction::BuildEncampment) =
      HasItemWithId(group, ItemId::SurvivalTents) && IsCurrentPositionNormalGround(world, group) && !inCar;
  // An encampment cell has entries of its own and is left out here, even when it is a location.
  at(GroupAction::EnterLocation) =
      cell->isLocation && !IsPointPlayerEncampment(world, p) && !IsPointNPCEncampment(world, p) && !inCar;
  at(GroupAction::CollectWood) = IsCurrentPositionForest(world, group);
  return shown;
}
