/*
 * Moves hordes with a single call to a movement function and checks the cell they end on. The
 * tests place groups on a bare map, block or open cells through their flags, and call the function
 * for one kind of behaviour directly. No frames are run, so the new position and occupancy have to
 * be in place when the call returns.
 */
#include "rules/turns/zombie_movement.h"

#include <gtest/gtest.h>

#include "turn_fixture.h"

namespace {

using engine::HexPoint;

// A camp that hordes must walk around: it is entered in the list of locations, marked on its cell
// and given a wire fence.
Location& WalledCamp(GameManager& game, HexPoint cell) {
  Location& camp = game.world.listOfLocations.Add();
  camp.typeOfLocation = LocationKind::PlayerCamp;
  camp.myHexPoint = cell;
  camp.hasThisBuilding[Index(Building::WireFence)] = true;
  game.world.Cell(cell)->isLocation = true;
  return camp;
}

TEST(ZombieMovement, AStepMovesTheOccupancyAtOnceAndTheHopFollows) {
  auto game = BareMap(5);
  CharacterGroup& horde = StandHorde(*game, {0, 0}, 5);
  MoveZombieGroup(*game, horde, {1, 0});
  EXPECT_EQ(horde.currentPositionCell, (HexPoint{1, 0}));
  // Leaving the old cell and taking the new one belong to the same call, or the next horde to move
  // would choose its way by a stale map.
  EXPECT_FALSE(game->world.Cell({0, 0})->isOccupied);
  EXPECT_TRUE(game->world.Cell({1, 0})->isOccupied);
}

TEST(ZombieMovement, AMigratingHordeDoesNotSidestepIntoAWalledCamp) {
  auto game = BareMap(6);
  // A road along the x axis, blocked one cell ahead; the only cells beside both are the camp
  // and one free cell.
  for (int x = -3; x <= 3; ++x) {
    game->world.Cell({x, 0})->isRoad = true;
    game->world.listOfRoads.push_back(game->world.grid.IndexOf({x, 0}));
  }
  CharacterGroup& horde = StandHorde(*game, {0, 0}, 5, GroupBehavior::Migration, GroupType::Horde);
  horde.currentPositionToGo = {3, 0};
  StandHorde(*game, {1, 0}, 5);  // the blocked road cell
  const auto beside = game->world.grid.Neighbours({1, 0});
  std::vector<HexPoint> shared;
  for (HexPoint n : game->world.grid.Neighbours({0, 0})) {
    if (std::find(beside.begin(), beside.end(), n) != beside.end()) shared.push_back(n);
  }
  // Two neighbouring hexes have two neighbours in common. With the camp on the first, the second
  // is the one sidestep left, so the result does not depend on chance.
  ASSERT_EQ(shared.size(), 2u);
  WalledCamp(*game, shared[0]);
  MoveZombieMigrationFunction(*game, horde);
  EXPECT_EQ(horde.currentPositionCell, shared[1]);
}

TEST(ZombieMovement, ANoiseOnAnOccupiedCellLeadsToARandomCellAroundIt) {
  auto game = BareMap(8, 3);
  StandGroup(*game, Faction::Survivor, {0, 0}, 2);
  CharacterGroup& horde = StandHorde(*game, {4, 0}, 5);
  horde.hasHeardSound = true;
  horde.pointWithSound = {0, 0};
  MoveZombieToHeardNoise(*game, horde);
  // One step from distance 4 leaves 3. The noise has not been reached yet, so the horde keeps it
  // in mind.
  EXPECT_EQ(engine::HexDistance(horde.currentPositionCell, {0, 0}), 3);
  EXPECT_TRUE(horde.hasHeardSound);
}

TEST(ZombieMovement, ABlockedGoalWithOneOpenCellAroundItLeavesTheHordeWhereItIs) {
  auto game = BareMap(6);
  StandGroup(*game, Faction::Survivor, {0, 0}, 2);
  for (HexPoint n : game->world.grid.Neighbours({0, 0})) game->world.Cell(n)->isWalkable = false;
  const HexPoint open = game->world.grid.Neighbours({0, 0}).points[0];
  game->world.Cell(open)->isWalkable = true;
  CharacterGroup& horde = StandHorde(*game, {4, -2}, 5, GroupBehavior::Attacker, GroupType::AttackerHorde);
  horde.currentPositionToGo = {0, 0};
  MoveZombieAttackerFunction(*game, horde);
  EXPECT_EQ(horde.currentPositionCell, (HexPoint{4, -2}));
}

TEST(ZombieMovement, AnExplorerHemmedInStays) {
  auto game = BareMap(4);
  CharacterGroup& horde = StandHorde(*game, {0, 0}, 5);
  // The flags alone block the way, with no groups behind them.
  for (HexPoint n : game->world.grid.Neighbours({0, 0})) game->world.Cell(n)->isOccupied = true;
  MoveZombieExplorer(*game, horde);
  EXPECT_EQ(horde.currentPositionCell, (HexPoint{0, 0}));
}

TEST(ZombieMovement, AChaseGoesForACellNextToTheTargetAndForgetsTheNoise) {
  auto game = BareMap(8);
  CharacterGroup& player = StandGroup(*game, Faction::Survivor, {0, 0}, 2);
  CharacterGroup& horde = StandHorde(*game, {2, 0}, 5);
  horde.hasHeardSound = true;
  MoveZombieChaseSurvivor(*game, horde, player);
  // One step from distance 2 ends beside the player, whose own cell is taken.
  EXPECT_EQ(engine::HexDistance(horde.currentPositionCell, {0, 0}), 1);
  EXPECT_FALSE(horde.hasHeardSound);
}

}  // namespace
