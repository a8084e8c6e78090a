/*
 * Prices the two car upgrades and fits them to the car on the camp's cell. AcceptUpgradeCar goes
 * through CanUpgradeCar, then sets the car's flag, takes the cost from the stores and saves, so
 * the save holds both the upgrade and the payment.
 */
#include "rules/locations/garage.h"

#include "model/car_script.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/late_save.h"
#include "rules/locations/camp_stores.h"
#include "rules/world/map_queries.h"

namespace {

constexpr ResourceAmounts kArmoredPlatesCost{{0, 16, 6, 0, 0, 0}};
constexpr ResourceAmounts kBumperSpikesCost{{0, 20, 4, 0, 0, 0}};

// Gives the flag itself for writing; HasCarUpgrade makes the same choice for a car that is only
// read.
bool& UpgradeFlag(CarScript& car, CarUpgrade upgrade) {
  return upgrade == CarUpgrade::ArmoredPlates ? car.hasArmoredPlates : car.hasBumperSpikes;
}

}  // namespace

ResourceAmounts CarUpgradeCost(CarUpgrade upgrade) {
  return upgrade == CarUpgrade::ArmoredPlates ? kArmoredPlatesCost : kBumperSpikesCost;
}

bool HasCarUpgrade(const CarScript& car, CarUpgrade upgrade) {
  return upgrade == CarUpgrade::ArmoredPlates ? car.hasArmoredPlates : car.hasBumperSpikes;
}

bool CanUpgradeCar(const Location& camp, const CarScript& car, CarUpgrade upgrade) {
  const ResourceAmounts cost = CarUpgradeCost(upgrade);
  for (std::size_t i = 0; i < kResourceCount; ++i) {
    // For the plates, 15 at index 1 refuses, as 16 are needed; kinds that cost nothing are passed
    // over.
    if (cost.amount[i] > 0 && camp.stored.amount[i] < cost.amount[i]) return false;
  }
  return !HasCarUpgrade(car, upgrade);
}

bool AcceptUpgradeCar(GameManager& game, Location& camp, CarUpgrade upgrade) {
  // Pushed before the tests, so a refused press clicks too.
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  if (camp.typeOfLocation != LocationKind::PlayerCamp || !camp.GetHasThisBuilding(Building::Garage))
    return false;
  CarScript* car = GetCarPlaceWithThePoint(game.world, camp.myHexPoint);
  if (!car || car->carID < 0 || car->carID >= kCarModelCount) return false;
  // The stores are tested again: a turn may have lowered them since the pick.
  if (!CanUpgradeCar(camp, *car, upgrade)) return false;
  UpgradeFlag(*car, upgrade) = true;
  SpendResources(camp, CarUpgradeCost(upgrade));
  game.cues.Push(cue::Sound{std::string(sound::kBuildingComplete)});
  SaveLateGameFunction(game);
  return true;
}
