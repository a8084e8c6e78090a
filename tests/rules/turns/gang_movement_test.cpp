/*
 * Checks how gangs walk and what happens where they arrive: going home, scavenging, raiding,
 * meeting player groups and stepping on mines. Walks run as routines and need Frames to advance.
 * The tests of arrival put the gang on its cell with MoveGroup and then call ArriveNPCGroup
 * themselves, which leaves out path finding and lets them set the gang's state in between. A gang
 * whose turn has ended shows 2 action points again, because they are given back for the next turn.
 */
#include "rules/turns/gang_movement.h"

#include <gtest/gtest.h>

#include "gang_fixture.h"
#include "rules/turns/gang_behaviour.h"
#include "rules/turns/group_moves.h"

namespace {

using engine::HexPoint;

TEST(GangMovement, WalkingDistanceCountsTheCellsOfTheFreePath) {
  auto game = BareMap(5);
  StandPlayer(*game, {2, 0}, 1);
  // Both ends are counted, so a neighbour is at 2 and the cell itself at 1. The cell taken by the
  // player group has no free path and gives 1000.
  EXPECT_EQ(GetDistanceFromPoints(game->world, {0, 0}, {1, 0}), 2);
  EXPECT_EQ(GetDistanceFromPoints(game->world, {0, 0}, {0, 0}), 1);
  EXPECT_EQ(GetDistanceFromPoints(game->world, {0, 0}, {2, 0}), 1000);
  const std::vector<HexPoint> none;
  // With no points to choose from, the start comes back.
  EXPECT_EQ(ReturnPointWithLessDistance(game->world, HexPoint{0, 0}, none), (HexPoint{0, 0}));
}

TEST(GangMovement, AGangSteppingHomeMakesTwoStepsATurnThenWaits) {
  auto game = BareMap(7);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, GroupBehavior::Defender, GangMood::Calm, 50);
  gang.currentHomePoint = {4, 0};
  StandPlace(*game, {4, 0}, LocationKind::GangCamp);
  // The routine belongs to the gang but finds it through its handle.
  game->routines.Start(&gang, NPCSurvivor_SetBehaviour(*game, gang.Handle()));
  Frames(*game, 5);
  // Two action points pay for two of the four steps, so the gang stops halfway to (4, 0).
  EXPECT_EQ(gang.currentPositionCell, (HexPoint{2, 0}));
  EXPECT_EQ(gang.actionPoints, 2);  // spent, and given back for the next turn
  EXPECT_FALSE(game->world.Cell({0, 0})->isOccupied);
  EXPECT_TRUE(game->world.Cell({2, 0})->isOccupied);
}

TEST(GangMovement, AScavengerAtItsPointHealsTurnsBackAndEndsItsTurn) {
  auto game = BareMap(7);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, GroupBehavior::Scavenge, GangMood::Aggressive, 20, 5);
  gang.currentHomePoint = {-3, 0};
  // One step away, so the gang arrives with an action point to spare and still has to end its turn
  // there.
  gang.currentPositionToGo = {1, 0};
  MoveNPCSurvivorGroupToScavengePoint(*game, gang);
  Frames(*game, 3);
  EXPECT_EQ(gang.currentPositionCell, (HexPoint{1, 0}));
  EXPECT_EQ(gang.currentBehaviourNPC, GangMood::Appeased);
  EXPECT_EQ(gang.currentGroupState, GangState::CarryingHaul);
  EXPECT_EQ(gang.actionPoints, 2);
  // Arriving heals each member a little: 5 becomes 7 here.
  EXPECT_EQ(gang.listOfCharacters.front().currentHealth, 7);
}

TEST(GangMovement, ARaidNeedsAReputationOfEightyOrLess) {
  // Both sides of the limit: 80 still raids, 81 leaves the camp and the gang's state as they were.
  for (const int reputation : {80, 81}) {
    auto game = BareMap(7);
    Location& camp = StandPlace(*game, {1, 0}, LocationKind::PlayerCamp);
    camp.stored[Resource::ConstructionMaterials] = 50;
    CharacterGroup& gang =
        StandGang(*game, {0, 0}, 6, GroupBehavior::Raider, GangMood::Aggressive, reputation);
    gang.currentHomePoint = {-3, 0};
    // Only places the gang; the raid itself is left to ArriveNPCGroup.
    MoveGroup(game->world, gang, {1, 0});
    ArriveNPCGroup(*game, gang);
    EXPECT_EQ(gang.currentGroupState == GangState::BackFromRaid, reputation == 80) << reputation;
    EXPECT_EQ(camp.stored[Resource::ConstructionMaterials] < 50, reputation == 80) << reputation;
  }
}

TEST(GangMovement, ComingHomeFromARaidGrowsTheCampAndMakesADefender) {
  auto game = BareMap(7);
  Location& camp = StandPlace(*game, {1, 0}, LocationKind::GangCamp);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, GroupBehavior::Raider, GangMood::Appeased, 20);
  gang.currentHomePoint = {1, 0};
  // Set by hand in place of a real raid. Together with the home on the camp's cell it makes this
  // arrival the return from one.
  gang.currentGroupState = GangState::BackFromRaid;
  MoveGroup(game->world, gang, {1, 0});
  ArriveNPCGroup(*game, gang);
  EXPECT_EQ(camp.encampmentLevel, 1);
  // The camp's counter is set to 200 on the same return that raises its level.
  EXPECT_EQ(camp.pillageCounter, 200);
  EXPECT_EQ(gang.characterGroupBehavior, GroupBehavior::Defender);
  EXPECT_EQ(gang.currentBehaviourNPC, GangMood::Calm);
  EXPECT_EQ(gang.currentGroupState, GangState::Normal);
}

TEST(GangMovement, ACalmRaiderThatMeetsAPlayerGroupDemandsTribute) {
  auto game = BareMap(7);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, GroupBehavior::Raider, GangMood::Calm, 30);
  gang.currentHomePoint = {-3, 0};
  CharacterGroup& player = StandPlayer(*game, {2, 0}, 2);
  MoveGroup(game->world, gang, {1, 0});
  // One point is left on arrival. It reads 2 afterwards because the meeting ends the turn and the
  // points are renewed.
  gang.actionPoints = 1;
  ArriveNPCGroup(*game, gang);
  EXPECT_TRUE(game->ui.panels.talk);
  EXPECT_EQ(game->diplomacy.talk.player, player.Handle());
  // The selection moves to the group that was met, so the talk and the selected group agree.
  EXPECT_EQ(game->ui.selectedGroup, player.Handle());
  EXPECT_TRUE(game->diplomacy.talk.acceptShown);
  EXPECT_EQ(gang.actionPoints, 2);  // its turn is over
}

TEST(GangMovement, AFriendlyScavengerOffersItsTradesAndTurnsBack) {
  auto game = BareMap(7);
  // 80 is the lowest reputation with a friendly stance.
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, GroupBehavior::Scavenge, GangMood::Aggressive, 80);
  gang.currentHomePoint = {-3, 0};
  // Far from (1, 0), so turning back comes from the meeting and not from having reached the point.
  gang.currentPositionToGo = {3, -3};
  StandPlayer(*game, {2, 0}, 2);
  MoveGroup(game->world, gang, {1, 0});
  ArriveNPCGroup(*game, gang);
  EXPECT_TRUE(game->diplomacy.talk.isTradePanelOpen);
  EXPECT_EQ(gang.currentBehaviourNPC, GangMood::Appeased);
}

TEST(GangMovement, AGangWipedOutByAMineMeetsNothingElseThere) {
  auto game = BareMap(7);
  Location& camp = StandPlace(*game, {1, 0}, LocationKind::PlayerCamp);
  camp.stored[Resource::ConstructionMaterials] = 50;
  // At this reputation a raider would plunder the camp under it and stop the player group next to
  // it. The full stores and the closed talk panel below show that neither happened.
  CharacterGroup& gang = StandGang(*game, {0, 0}, 2, GroupBehavior::Raider, GangMood::Aggressive, 20);
  StandPlayer(*game, {2, 0}, 2);
  MoveGroup(game->world, gang, {1, 0});
  game->world.Cell({1, 0})->hasProxMine = true;
  for (CharacterStats& m : gang.listOfCharacters) m.currentHealth = 0;  // what the blast left
  ArriveNPCGroup(*game, gang);
  EXPECT_FALSE(gang.isCharacterGroupActive);
  EXPECT_FALSE(game->world.Cell({1, 0})->isOccupied);
  EXPECT_FALSE(game->world.Cell({1, 0})->hasProxMine);
  EXPECT_EQ(camp.stored[Resource::ConstructionMaterials], 50);
  EXPECT_FALSE(game->ui.panels.talk);
}

TEST(GangMovement, ABlockedTargetNeedsTwoFreeCellsAroundIt) {
  auto game = BareMap(7);
  CharacterGroup& gang = StandGang(*game, {-3, 0}, 6, GroupBehavior::Raider, GangMood::Calm, 20);
  StandPlayer(*game, {2, 0}, 1);  // the raid's target when there is no camp
  const auto around = game->world.grid.Neighbours({2, 0});
  // Leaves out the last neighbour: of six cells five are blocked and one stays free, one short of
  // the two needed.
  for (int i = 0; i < around.size() - 1; ++i)
    game->world.Cell(around.points[static_cast<std::size_t>(i)])->isWalkable = false;
  MoveNPCSurvivorGroupToRaid(*game, gang);
  Frames(*game, 3);
  // The raid is not begun at all; the gang does not even walk part of the way.
  EXPECT_EQ(gang.currentPositionCell, (HexPoint{-3, 0}));
}

}  // namespace
