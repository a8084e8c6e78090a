/*
 * Checks where the two kinds of plane crash come down and what they leave behind. The first tests
 * call the cell choice alone, many times on one map, once with a spacing that can be met and once
 * with one that cannot. The later tests run the whole crash and look at the temporary place it
 * adds, the cell flags and, for the evacuation, the group that was aboard.
 */
#include <gtest/gtest.h>

#include "quest_fixture.h"
#include "rules/events/crash_sites.h"
#include "rules/world/map_queries.h"
#include "rules/world/sites.h"

namespace {

using test::QuestWorld;

// Turns the stored index of the middle cell into a hex point, the centre from which the ring is
// measured.
engine::HexPoint Middle(const GameManager& game) {
  return game.world.cells[static_cast<std::size_t>(game.world.MiddleCellIndex())].myHexPoint;
}

TEST_F(QuestWorld, TheMaydayWreckFallsInItsRingClearOfPlaces) {
  // On the smallest map the location distance is 3 - 2.
  game.world.minDistanceFromLocationsOnSpawn = 3;
  for (int crash = 0; crash < 30; ++crash) {
    const auto cell = ChooseCrashCell(game, MaydayCrashRange(game));
    ASSERT_TRUE(cell.has_value());
    const int fromMiddle = engine::HexDistance(*cell, Middle(game));
    // The ring includes both its ends: a cell 6 or 13 steps from the middle passes, one 5 or 14
    // steps away fails.
    EXPECT_GE(fromMiddle, 6);
    EXPECT_LE(fromMiddle, 13);
    const WalkableNodeCell& node = *game.world.Cell(*cell);
    EXPECT_FALSE(node.isRoad || node.isForest || node.isMountain || node.hasSupplyCrate);
    EXPECT_FALSE(IsPointInDistanceFromOtherLocation(game.world, *cell, 1));
    EXPECT_FALSE(IsPointInDistanceFromOtherTempLocation(game.world, *cell, 1));
  }
}

TEST_F(QuestWorld, WithNoCellPassingTheDistanceTestsAreDropped) {
  // A spacing of 100 is meant to be out of reach for every cell, so a result can only come from
  // the second, looser choice, which still has to avoid places and occupied cells.
  game.world.minDistanceFromLocationsOnSpawn = 100;
  for (int crash = 0; crash < 20; ++crash) {
    const auto cell = ChooseCrashCell(game, EvacuationCrashRange(game));
    ASSERT_TRUE(cell.has_value());
    EXPECT_FALSE(HasAnyLocation(game.world, *cell));
    EXPECT_FALSE(HasAnyTempLocation(game.world, *cell));
    EXPECT_FALSE(game.world.Cell(*cell)->isOccupied);
  }
}

TEST_F(QuestWorld, TheMaydayWreckIsATemporaryPlaceOnItsCell) {
  TempLocation* site = SetPlaneCrash(game);
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->typeOfTempLocation, TempLocationKind::PlaneCrash);
  EXPECT_TRUE(site->readyToBeLooted == 1 || site->readyToBeLooted == 2);
  EXPECT_FALSE(site->canBeLooted);
  EXPECT_TRUE(game.world.Cell(site->myHexPoint)->isTempLocation);
  EXPECT_EQ(site->locationPosition, game.world.grid.IndexOf(site->myHexPoint));
  EXPECT_NE(std::find(game.world.heldTileWrites.begin(), game.world.heldTileWrites.end(),
                      game.world.grid.IndexOf(site->myHexPoint)),
            game.world.heldTileWrites.end());
}

TEST_F(QuestWorld, TheEvacuatedGroupComesDownOutOfItsCarOffItsJobsAndHurt) {
  CharacterGroup& group = Player();
  MoveGroup(game.world, group, test::kAirportCell);
  // The group starts hidden aboard, inside car 0, with a destination and an exploring job, so that
  // the crash has to undo each of these rather than find it already unset.
  group.isHiddenAboard = true;
  group.isInsideCar = true;
  group.currentIndexOfCarDriving = 0;
  group.hasPointToGo = true;
  group.listOfCharacters[0].currentJob = Job::Exploring;
  group.listOfCharacters[0].currentLocationZoneExploring = 2;
  // Health 1 and health 10 bracket the damage: the first member must stay at 1, the second must
  // lose at least one point and end between 1 and 9.
  group.listOfCharacters[1].currentHealth = 1;
  group.listOfCharacters[2].currentHealth = 10;

  TempLocation* site = GeneratePlaneCrashForSurvivorsInRescuePlane(game);
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(group.currentPositionCell, site->myHexPoint);
  EXPECT_TRUE(game.world.Cell(site->myHexPoint)->isOccupied);
  EXPECT_FALSE(game.world.Cell(test::kAirportCell)->isOccupied);
  EXPECT_FALSE(group.isInsideCar);
  EXPECT_EQ(group.currentIndexOfCarDriving, -1);
  EXPECT_FALSE(group.hasPointToGo);
  EXPECT_EQ(group.listOfCharacters[0].currentJob, Job::None);
  EXPECT_EQ(group.listOfCharacters[0].currentLocationZoneExploring, -1);
  EXPECT_FALSE(group.isHiddenAboard);
  EXPECT_EQ(group.listOfCharacters[1].currentHealth, 1);
  EXPECT_GE(group.listOfCharacters[2].currentHealth, 1);
  EXPECT_LE(group.listOfCharacters[2].currentHealth, 9);
  EXPECT_EQ(site->readyToBeLooted, 0);
}

}  // namespace
