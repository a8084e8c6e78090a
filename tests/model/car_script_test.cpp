/*
 * Drives a single car through its damage, condition, fuel and search rules by setting its fields
 * directly. The car id selects the base values, and bumper spikes and armoured plates then change
 * what the getters return. State carries over from one expectation to the next, so the order of
 * calls inside a test matters.
 */
#include <gtest/gtest.h>

#include "model/car_script.h"

namespace {

TEST(CarScript, SpikedBumperAddsFortyPercentTruncated) {
  CarScript car;
  car.carID = 0;
  EXPECT_EQ(car.GetCarMinDMG(), 70);
  car.hasBumperSpikes = true;
  EXPECT_EQ(car.GetCarMinDMG(), 98);
  EXPECT_EQ(car.GetCarMaxDMG(), 140);
  car.carID = 1;
  EXPECT_EQ(car.GetCarMinDMG(), 63);
  car.carID = 3;
  EXPECT_EQ(car.GetCarMaxDMG(), 126);
}

TEST(CarScript, PlatesDoubleTheConditionAndRepairStopsThere) {
  CarScript car;
  car.carID = 6;
  // Condition starts 10 below this id's limit of 160, so the repair hits the cap instead of adding
  // its full amount.
  car.condition = 150;
  car.Repair(3);
  EXPECT_EQ(car.condition, 160);
  car.hasArmoredPlates = true;
  EXPECT_EQ(car.GetMaxCondition(), 320);
  car.GetHit(400);
  EXPECT_EQ(car.condition, 0);
  EXPECT_TRUE(car.IsCarWreck());
}

TEST(CarScript, WreckOnlyIdsHaveNoValues) {
  CarScript car;
  car.carID = 8;
  EXPECT_EQ(car.GetMaxCondition(), 0);
  EXPECT_EQ(car.Model().seats, 0);
  EXPECT_EQ(car.GetCarMaxDMG(), 0);
}

TEST(CarScript, MovesSpendPointsAndFuel) {
  CarScript car;
  car.carID = 2;
  car.fuelRemaining = 2;
  car.maxFuel = 110;
  car.ResetActionPoints();
  EXPECT_EQ(car.actionPoints, 8);
  car.MoveCarTo({1, 0}, 5, true);
  car.MoveCarTo({2, 0}, 6, false);
  EXPECT_EQ(car.actionPoints, 5);
  // The two moves cost three points and three fuel together. The turn counter records the whole
  // -3, while the tank, which held only 2, stops at 0.
  EXPECT_EQ(car.fuelSpentThisTurn, -3);
  EXPECT_EQ(car.fuelRemaining, 0);
  EXPECT_TRUE(car.gotToNoFuelThisTurn);
  car.ConsumeJerryCan();
  EXPECT_EQ(car.fuelRemaining, 110);
  EXPECT_EQ(car.actionPoints, 5);  // ran dry this turn: no points back until the next
  car.ResetActionPoints();
  car.MoveCarTo({3, 0}, 7, true);
  car.ConsumeJerryCan();
  EXPECT_EQ(car.actionPoints, 7);
  EXPECT_EQ(car.myHexPoint, (engine::HexPoint{3, 0}));
  EXPECT_EQ(car.locationPosition, 7);
}

TEST(CarScript, AWreckCanBeSearchedOnceItsCounterIsFull) {
  CarScript car;
  EXPECT_TRUE(car.IsReadyToBeLoot());
  // The first call changes the answer of the second, so the query cannot be repeated freely.
  EXPECT_FALSE(car.IsReadyToBeLoot());
}

}  // namespace
