/*
 * Drives a car along a straight row of cells and checks where it stops and what it has paid. The
 * fixture seats a group in a fully working car at the start of the row; tests then set road,
 * points, fuel or obstacles, start the drive and run the game clock until it is over. Plain drives
 * go through MoveCharacterGroupOnCar, while the ram uses MovePlayerCharacterInsideCarTo.
 */
#include <gtest/gtest.h>

#include "rules/turns/driving.h"
#include "rules/turns/move_orders.h"
#include "rules/turns/turns_world.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

class Driving : public ::testing::Test {
 protected:
  void SetUp() override {
    small_world::Build(game, 6);
    group = &tw::Player(game, line[0], 2);
    CarScript& car = world.listOfUsableCars.emplace_back();
    car.carID = 0;
    car.condition = 100;
    car.fuelRemaining = 50;
    car.actionPoints = 6;
    car.myHexPoint = line[0];
    group->isInsideCar = true;
    group->currentIndexOfCarDriving = 0;
  }
  CarScript& Car() { return world.listOfUsableCars.front(); }
  // Counts from the start cell, so Road(6) covers the whole row.
  void Road(int cells) {
    for (int i = 0; i < cells; ++i) world.Cell(line[static_cast<std::size_t>(i)])->isRoad = true;
  }
  // The path begins with the cell the group stands on; three seconds are enough for the drives
  // here to end.
  void Drive(std::vector<HexPoint> path) {
    MoveCharacterGroupOnCar(game, *group, std::move(path));
    small_world::Run(game, engine::Seconds{3});
  }
  std::string ConsoleText() const {
    std::string all;
    for (const std::string& part : game.console.parts) all += part;
    return all;
  }
  GameManager game;
  // Refers into game and so has to be declared after it.
  MapGenerator& world = game.world;
  const std::vector<HexPoint> line{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  CharacterGroup* group = nullptr;
};

TEST_F(Driving, ARoadDrivePaysAPointAndAFuelACellWithTheCarsPoints) {
  Road(6);
  Car().actionPoints = 3;
  // Four steps are asked for but 3 points pay for three, ending on line[3]. Fuel goes from 50 to
  // 47, and the spending is recorded as a negative number, -3.
  MoveCharacterGroupOnCar(game, *group, {line[0], line[1], line[2], line[3], line[4]});
  EXPECT_EQ(game.ui.walkingGroups, 1) << "the next turn waits for the drive";
  small_world::Run(game, engine::Seconds{3});
  EXPECT_EQ(group->currentPositionCell, line[3]);
  EXPECT_EQ(Car().myHexPoint, line[3]);
  EXPECT_EQ(Car().actionPoints, 0);
  EXPECT_EQ(Car().fuelRemaining, 47);
  EXPECT_EQ(Car().fuelSpentThisTurn, -3);
  EXPECT_EQ(group->actionPoints, 2) << "the group's own points are not spent";
  EXPECT_FALSE(group->hasPointToGo);
  EXPECT_TRUE(group->canAction);
  EXPECT_EQ(game.ui.walkingGroups, 0);
  EXPECT_EQ(tw::OccupiedCount(game), 1);
}

// The first step leaves 3 - 2 = 1 point, too little for the next, so the car stays on line[1].
TEST_F(Driving, OffTheRoadACellCostsTwoAndOnePointLeftCannotPayForIt) {
  Car().actionPoints = 3;
  Drive({line[0], line[1], line[2], line[3]});
  EXPECT_EQ(group->currentPositionCell, line[1]);
  EXPECT_EQ(Car().actionPoints, 1);
  EXPECT_EQ(Car().fuelSpentThisTurn, -2);
}

TEST_F(Driving, OnePointOffTheRoadDoesNotMoveEvenTowardsARoad) {
  Car().actionPoints = 1;
  // The start cell is off the road, and a road cell ahead does not make leaving it any cheaper.
  world.Cell(line[1])->isRoad = true;
  Drive({line[0], line[1], line[2]});
  EXPECT_EQ(group->currentPositionCell, line[0]);
  EXPECT_EQ(Car().actionPoints, 1);
}

TEST_F(Driving, TheFuelRunningOutFinishesTheStepAndEndsTheDrive) {
  Road(6);
  // One unit pays for exactly one step: the car reaches line[1] with 0 left and goes no further,
  // though points remain.
  Car().fuelRemaining = 1;
  Drive({line[0], line[1], line[2], line[3]});
  EXPECT_EQ(group->currentPositionCell, line[1]);
  EXPECT_EQ(Car().fuelRemaining, 0);
  EXPECT_TRUE(Car().gotToNoFuelThisTurn);
  EXPECT_NE(ConsoleText().find("Car is out of fuel"), std::string::npos);
}

TEST_F(Driving, ReachingThePendingDestinationByCarClearsIt) {
  Road(6);
  group->hasPointToGo = true;
  group->currentPositionToGo = line[2];
  world.Cell(line[2])->isTargetPosition = true;
  Drive({line[0], line[1], line[2]});
  EXPECT_FALSE(group->hasPointToGo);
  EXPECT_FALSE(world.Cell(line[2])->isTargetPosition);
}

TEST_F(Driving, ARamTakesTheHordesCellAndThrowsItOff) {
  CharacterGroup& horde = tw::Horde(game, line[1], 40);
  // The horde is thrown to another cell and stays active, so two cells are occupied afterwards.
  MovePlayerCharacterInsideCarTo(game, *group, line[1], true);
  small_world::Run(game, engine::Seconds{3});
  EXPECT_EQ(group->currentPositionCell, line[1]);
  EXPECT_EQ(Car().myHexPoint, line[1]);
  EXPECT_LT(horde.listOfCharacters.size(), 40u);
  EXPECT_NE(horde.currentPositionCell, line[1]);
  EXPECT_TRUE(horde.isCharacterGroupActive);
  EXPECT_EQ(tw::OccupiedCount(game), 2);
}

TEST_F(Driving, ACrateIsTakenAndEndsTheDrive) {
  Road(6);
  world.Cell(line[1])->hasSupplyCrate = true;
  world.currentSuppliesActive = 1;
  group->listOfCharacters.front().baseStrength = 10;
  // The path leads on to line[2], but the pickup on line[1] ends the drive there.
  Drive({line[0], line[1], line[2]});
  EXPECT_EQ(group->currentPositionCell, line[1]);
  EXPECT_FALSE(world.Cell(line[1])->hasSupplyCrate);
  EXPECT_EQ(world.currentSuppliesActive, 0);
  EXPECT_FALSE(group->itemsInInventory.empty());
  EXPECT_NE(ConsoleText().find("You grabbed the supplies."), std::string::npos);
}

// Others move while a car drives: a cell taken since the path was found ends the drive before it,
// and nobody is run over on a plain drive.
TEST_F(Driving, ACellTakenMeanwhileEndsThePlainDriveBeforeIt) {
  Road(6);
  MoveCharacterGroupOnCar(game, *group, {line[0], line[1], line[2], line[3]});
  // Long enough for the first step and too short for the second, so the horde can be put on the
  // path ahead of a moving car; the assertion below confirms it.
  small_world::Run(game, engine::Seconds{0.05});
  ASSERT_EQ(group->currentPositionCell, line[1]);
  CharacterGroup& horde = tw::Horde(game, line[2], 3);
  small_world::Run(game, engine::Seconds{3});
  EXPECT_EQ(group->currentPositionCell, line[1]);
  EXPECT_EQ(horde.listOfCharacters.size(), 3u);
  EXPECT_EQ(tw::OccupiedCount(game), 2);
  // A drive cut short must still be counted out, or the next turn would go on waiting for it.
  EXPECT_EQ(game.ui.walkingGroups, 0);
}

}  // namespace
