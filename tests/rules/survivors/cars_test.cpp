/*
 * Checks car setup, boarding and leaving, driving until the tank is dry, refuelling, and which way
 * a car faces. The button functions receive just the game, so a test that presses them first
 * selects a group and parks a car, then reads the outcome from the group, the car, the console and
 * the cue queue. The facing checks need no world and compare pairs of points.
 */
#include "rules/survivors/cars.h"

#include "rules/survivors/fixture.h"
#include "rules/survivors/inventory.h"

namespace {

class Cars : public test::World {
 protected:
  Cars() {
    game.world.grid = engine::HexGrid{4};
    game.world.cells.resize(static_cast<std::size_t>(game.world.grid.Count()));
  }

  CarScript& CarOfModel(int model, int fuel) {
    CarScript& car = game.world.listOfUsableCars.emplace_back();
    car.SetCarNumber(model, false, game.random);
    // Set after SetCarNumber, so the test's condition and fuel win over whatever the model setup
    // wrote.
    car.condition = 50;
    car.fuelRemaining = fuel;
    return car;
  }

  CharacterGroup& Selected(std::vector<CharacterStats> members) {
    CharacterGroup& g = test::PlayerGroup(game, std::move(members));
    g.actionPoints = 2;
    game.ui.selectedGroup = g.Handle();
    return g;
  }
};

TEST_F(Cars, AWreckOnlyIdIsAlwaysAWreck) {
  for (int i = 0; i < 20; ++i) {
    CarScript car;
    car.SetCarNumber(8, true, game.random);
    EXPECT_EQ(car.condition, 0);
    EXPECT_EQ(car.fuelRemaining, 0);
    EXPECT_EQ(car.readyToBeLooted, kCarLootReady);
    EXPECT_EQ(car.maxCarryCapacity, 0);
    EXPECT_EQ(car.actionPoints, 0);
    EXPECT_EQ(car.GetMaxCondition(), 0);
  }
  // Order matters here: the stored values go in first, and SetCarNumber must then keep the 50
  // units of fuel while filling in the model's maximum of 160.
  CarScript restored;
  restored.SetCarInformation(50, 40, 0, false, false);
  restored.SetCarNumber(1, false, game.random);
  EXPECT_EQ(restored.fuelRemaining, 50);
  EXPECT_EQ(restored.maxFuel, 160);
}

// Eight members with two dead leave six living, who fit; a seventh living member is refused and
// the refusal costs no action point.
TEST_F(Cars, SeatsCountTheLivingOnly) {
  std::vector<CharacterStats> six(6, test::Survivor());
  six.push_back(test::Dead(test::Survivor()));
  six.push_back(test::Dead(test::Survivor()));
  CharacterGroup& g = Selected(six);
  CarOfModel(0, 10);
  EnterCarButton(game);
  EXPECT_TRUE(g.isInsideCar);
  EXPECT_EQ(g.currentIndexOfCarDriving, 0);
  EXPECT_EQ(g.actionPoints, 1);

  ExitCarButton(game);
  EXPECT_FALSE(g.isInsideCar);
  EXPECT_EQ(g.actionPoints, 0);
  g.actionPoints = 2;
  g.listOfCharacters.push_back(test::Survivor());  // seven living
  EnterCarButton(game);
  EXPECT_FALSE(g.isInsideCar);
  EXPECT_EQ(g.actionPoints, 2);
  EXPECT_EQ(test::CountSounds(game.cues, "ui_refuse"), 1);
  EXPECT_NE(game.console.parts.back().find("exceeds the car's max limit"), std::string::npos);

  // Seven are still alive, so the last console message shows that missing points are reported even
  // when the seats would not suffice either.
  g.actionPoints = 0;
  EnterCarButton(game);
  EXPECT_NE(game.console.parts.back().find("Not enough action points"), std::string::npos);
}

TEST_F(Cars, RunningDryThenRefuellingKeepsThePointsOfTheTurn) {
  CharacterGroup& g = Selected({test::Survivor()});
  CarScript& car = CarOfModel(0, 1);
  car.ResetActionPoints();
  EnterCarButton(game);
  MoveCarTo(game, car, {1, 0});  // off road
  EXPECT_EQ(car.actionPoints, 4);
  EXPECT_EQ(car.fuelRemaining, 0);
  EXPECT_TRUE(car.gotToNoFuelThisTurn);
  EXPECT_FALSE(car.facingLeft);

  // Position is set by hand on both car and group. Boarding took the group from 2 points to 1, and
  // refuelling takes the last one.
  test::Fill(g, ItemId::JerryCan, 1);
  car.myHexPoint = g.currentPositionCell = {1, 0};
  PressRefuelCar(game);
  EXPECT_EQ(car.fuelRemaining, 140);
  EXPECT_EQ(car.actionPoints, 4);
  EXPECT_TRUE(g.itemsInInventory.empty());
  EXPECT_EQ(g.actionPoints, 0);

  MoveCarToByPush(game, car, {0, 0});
  EXPECT_TRUE(car.facingLeft);
  EXPECT_EQ(car.fuelRemaining, 140);
  EXPECT_EQ(car.actionPoints, 4);
}

// The expectations fit the sign of 2 * first + second coordinate of the step: {-1, 1} gives -1, so
// left; {1, -1} gives 1, so right; no step gives 0, which is not left.
TEST(CarFacing, WestwardStepsTurnLeft) {
  EXPECT_TRUE(IsMoveLeftOrRight({0, 0}, {-1, 1}));
  EXPECT_TRUE(IsMoveLeftOrRight({0, 0}, {-1, 0}));
  EXPECT_TRUE(IsMoveLeftOrRight({0, 0}, {0, -1}));
  EXPECT_FALSE(IsMoveLeftOrRight({0, 0}, {0, 1}));
  EXPECT_FALSE(IsMoveLeftOrRight({0, 0}, {1, 0}));
  EXPECT_FALSE(IsMoveLeftOrRight({0, 0}, {1, -1}));
  EXPECT_TRUE(IsMoveLeftOrRight({3, 0}, {0, 0}));
  EXPECT_FALSE(IsMoveLeftOrRight({0, 0}, {0, 0}));
}

}  // namespace
