/*
 * Runs the non-player turn on a bare map, either whole through DoNPCTurn and hand-advanced frames
 * or for one horde through DecideZombieAction, and judges the decision by where the hordes then
 * stand.
 */
#include "rules/turns/non_player_phase.h"

#include <gtest/gtest.h>

#include "turn_fixture.h"

namespace {

TEST(NonPlayerPhase, HordesActOneAFrameAndSkipTokensNoLongerActive) {
  auto game = BareMap(8);
  CharacterGroup& first = StandHorde(*game, {-4, 0}, 5);
  CharacterGroup& second = StandHorde(*game, {4, 0}, 5);
  DoNPCTurn(*game);
  EXPECT_NE(first.currentPositionCell, (engine::HexPoint{-4, 0}));  // the first acts at once
  EXPECT_EQ(second.currentPositionCell, (engine::HexPoint{4, 0}));
  second.isCharacterGroupActive = false;  // destroyed before its turn
  // These frames let the routine pass over the inactive horde and end, which the last check reads
  // by the routine's name.
  Frames(*game, 3);
  EXPECT_EQ(second.currentPositionCell, (engine::HexPoint{4, 0}));
  EXPECT_FALSE(game->routines.IsRunning(&game->world, "CheckForNPCActions"));
}

TEST(NonPlayerPhase, AHordeNextToAGroupStrikesInsteadOfMoving) {
  auto game = BareMap(6, 7);
  CharacterGroup& player = StandGroup(*game, Faction::Survivor, {0, 0}, 3);
  CharacterGroup& horde = StandHorde(*game, {1, 0}, 40);
  (void)player;
  // The noise lies beyond the group, so a horde that followed it would leave {1, 0}.
  horde.hasHeardSound = true;
  horde.pointWithSound = {-3, 0};
  DecideZombieAction(*game, horde);
  EXPECT_EQ(horde.currentPositionCell, (engine::HexPoint{1, 0}));
  EXPECT_FALSE(horde.hasHeardSound);  // every attack forgets the noise
}

TEST(NonPlayerPhase, AnAttackerFarFromItsGoalIgnoresAGroupInSight) {
  auto game = BareMap(10);
  StandGroup(*game, Faction::Survivor, {0, 0}, 2);
  // The group at {0, 0} and the goal at {8, 0} lie on opposite sides, so the step to {3, 0} can
  // only be towards the goal.
  CharacterGroup& horde = StandHorde(*game, {2, 0}, 20, GroupBehavior::Attacker, GroupType::AttackerHorde);
  horde.currentPositionToGo = {8, 0};
  DecideZombieAction(*game, horde);
  EXPECT_EQ(horde.currentPositionCell, (engine::HexPoint{3, 0}));  // on towards its goal
}

}  // namespace
