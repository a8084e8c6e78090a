/*
 * Tests fitting upgrades to a car in the camp's garage. AcceptUpgradeCar is given the camp and not
 * the car, so it has to find a car on the camp's cell, check the garage, the stores and the
 * upgrades already fitted, then pay and start the save. Refusals must leave car and stores
 * unchanged.
 */
#include <gtest/gtest.h>

#include "camp_fixture.h"
#include "model/car_script.h"
#include "rules/locations/garage.h"

namespace {

// Starts with a built garage and the car on the camp's cell, so each test has to break just one
// condition.
struct Garage {
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CarScript& car = game->world.listOfUsableCars.emplace_back();

  Garage() {
    camp.hasThisBuilding[Index(Building::Garage)] = true;
    car.carID = 0;
    car.myHexPoint = camp.myHexPoint;
  }
};

// The price is 16 and 6. With 15 the call is refused, and no save is started for it.
TEST(Garage, ArmouredPlatesNeedExactlyTheirCostAndSaveTheGame) {
  Garage g;
  g.camp.stored = {{0, 15, 6, 0, 0, 0}};
  EXPECT_FALSE(CanUpgradeCar(g.camp, g.car, CarUpgrade::ArmoredPlates));
  EXPECT_FALSE(AcceptUpgradeCar(*g.game, g.camp, CarUpgrade::ArmoredPlates));
  EXPECT_FALSE(g.car.hasArmoredPlates);
  EXPECT_FALSE(g.game->routines.IsRunning(&g.game->event, "SaveLateGame"));
  g.camp.stored = {{0, 16, 6, 0, 0, 0}};
  EXPECT_TRUE(AcceptUpgradeCar(*g.game, g.camp, CarUpgrade::ArmoredPlates));
  EXPECT_TRUE(g.car.hasArmoredPlates);
  EXPECT_TRUE(g.camp.stored.IsZero());
  EXPECT_TRUE(g.game->routines.IsRunning(&g.game->event, "SaveLateGame"));
}

TEST(Garage, AnUpgradeIsFittedOnceAndNeedsACarAndAGarage) {
  Garage g;
  g.camp.stored = {{0, 60, 60, 0, 0, 0}};
  EXPECT_TRUE(AcceptUpgradeCar(*g.game, g.camp, CarUpgrade::BumperSpikes));
  EXPECT_EQ(g.camp.stored, (ResourceAmounts{{0, 40, 56, 0, 0, 0}}));
  // The stores could still pay the 20 and 4 again, so the refusal comes from the spikes already
  // fitted.
  EXPECT_FALSE(CanUpgradeCar(g.camp, g.car, CarUpgrade::BumperSpikes));
  EXPECT_FALSE(AcceptUpgradeCar(*g.game, g.camp, CarUpgrade::BumperSpikes));
  EXPECT_EQ(g.camp.stored, (ResourceAmounts{{0, 40, 56, 0, 0, 0}}));
  g.car.myHexPoint = g.game->world.grid.PointAt(0);
  EXPECT_FALSE(AcceptUpgradeCar(*g.game, g.camp, CarUpgrade::ArmoredPlates));
  // The car is put back first, which leaves the missing garage as the single cause of the next
  // refusal.
  g.car.myHexPoint = g.camp.myHexPoint;
  g.camp.hasThisBuilding[Index(Building::Garage)] = false;
  EXPECT_FALSE(AcceptUpgradeCar(*g.game, g.camp, CarUpgrade::ArmoredPlates));
  EXPECT_FALSE(g.car.hasArmoredPlates);
}

}  // namespace
