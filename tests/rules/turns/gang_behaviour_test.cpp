/*
 * Checks what a gang decides on its turn from its behaviour, mood, reputation and the player
 * groups near it, and how its counters turn one mood into another. A table of cases runs through
 * DecideGangAction on one common map; the tests after it follow the length of a stay and call the
 * counter and stance functions directly. No frames are run here, so each effect checked has to
 * happen within the call itself.
 */
#include "rules/turns/gang_behaviour.h"

#include <gtest/gtest.h>

#include <optional>

#include "gang_fixture.h"
#include "rules/events/gang_standing.h"

namespace {

using engine::HexPoint;

// One row of the decision table: the gang's state and surroundings first, then what must hold
// after a single decision. Without a player value no player group is stood on the map.
struct DecisionCase {
  const char* name;
  GroupBehavior behaviour;
  GangMood mood;
  int reputation;
  std::optional<HexPoint> player;  // the gang stands on (0, 0)
  // Stands for a talk with someone else: the panel is open, but the talk does not name this gang.
  bool talkAlreadyOpen;
  GangMood moodAfter;
  bool talkOpensWithGang;
  bool gangMoves;
};

// The rows at 40 and 41 mark the edge of the low band: at 40 the defender still opens its talk, at
// 41 it does not.
const DecisionCase kDecisions[] = {
    {"CalmDefenderNextToPlayerTalks", GroupBehavior::Defender, GangMood::Calm, 30, HexPoint{1, 0}, false,
     GangMood::Calm, true, false},
    {"AtFortyTheDefenderStillGreetsWithThreats", GroupBehavior::Defender, GangMood::Calm, 40, HexPoint{1, 0},
     false, GangMood::Calm, true, false},
    {"WithATalkOnScreenTheCalmDefenderAttacks", GroupBehavior::Defender, GangMood::Calm, 30, HexPoint{1, 0},
     true, GangMood::Aggressive, false, false},
    {"NeutralDefenderNeverTalksFromItsDecision", GroupBehavior::Defender, GangMood::Calm, 41, HexPoint{1, 0},
     false, GangMood::Calm, false, false},
    {"RaiderAboveFortyDoesNothing", GroupBehavior::Raider, GangMood::Calm, 60, std::nullopt, false,
     GangMood::Calm, false, false},
    {"ScavengerAtHomeChoosesAPlace", GroupBehavior::Scavenge, GangMood::Calm, 20, std::nullopt, false,
     GangMood::Aggressive, false, false},
    {"ScavengerWaitsWhileAPlayerGroupIsInSight", GroupBehavior::Scavenge, GangMood::Calm, 20, HexPoint{2, 0},
     false, GangMood::Calm, false, false},
    {"CalmRaiderSetsOutForTheCamp", GroupBehavior::Raider, GangMood::Calm, 20, std::nullopt, false,
     GangMood::Calm, false, true},
    {"GuardTakesNoAction", GroupBehavior::Guard, GangMood::Calm, 20, HexPoint{1, 0}, false, GangMood::Calm,
     false, false},
};

class GangDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(GangDecision, FollowsBandBehaviourAndMood) {
  const DecisionCase& c = GetParam();
  auto game = BareMap(7);
  // Eight towns in two rows give a scavenger places to choose from: i = 5 lands on (-2, 2), since
  // 5 % 4 = 1 and 5 / 4 = 1.
  for (int i = 0; i < 8; ++i) StandPlace(*game, {-3 + i % 4, 3 - i / 4}, LocationKind::Town);
  StandPlace(*game, {4, -2}, LocationKind::PlayerCamp);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, c.behaviour, c.mood, c.reputation);
  // The gang's reference is used after this adds another group, so the test relies on the group
  // list keeping its elements in place.
  if (c.player) StandPlayer(*game, *c.player, 1);
  game->ui.panels.talk = c.talkAlreadyOpen;
  DecideGangAction(*game, gang);
  EXPECT_EQ(gang.currentBehaviourNPC, c.moodAfter);
  // An open panel is not enough: in the row where a talk is already on screen the panel stays
  // open, and only the gang's handle shows that no talk with it began.
  EXPECT_EQ(game->ui.panels.talk && game->diplomacy.talk.gang == gang.Handle(), c.talkOpensWithGang);
  EXPECT_EQ(gang.currentPositionCell != (HexPoint{0, 0}), c.gangMoves);
}

INSTANTIATE_TEST_SUITE_P(Table, GangDecision, testing::ValuesIn(kDecisions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GangBehaviour, AResidentDefenderCountsOneInTheLowBandAndTwoAbove) {
  auto game = BareMap(5);
  CharacterGroup& low = StandGang(*game, {0, 0}, 6, GroupBehavior::Defender, GangMood::Calm, 30);
  CharacterGroup& high = StandGang(*game, {3, -3}, 6, GroupBehavior::Defender, GangMood::Calm, 50);
  // Two steps down in one decision lead from 4 to 2, so neither countdown reaches zero and changes
  // the mood.
  high.counterUntilTurnHostile = 4;
  DecideGangAction(*game, low);
  DecideGangAction(*game, high);
  EXPECT_EQ(low.currentBehaviourController, 1);
  EXPECT_EQ(high.currentBehaviourController, 2);
  EXPECT_EQ(high.counterUntilTurnHostile, 2);  // the talk lock and the home countdown
}

TEST(GangBehaviour, AFreshTokenOnlyDrawsItsStayAndKeepsItsBehaviour) {
  auto game = BareMap(5);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, GroupBehavior::Defender, GangMood::Calm, 30);
  // A limit of 0 marks a stay not yet drawn. The first decision draws 250 to 349 turns and does
  // nothing else, so the counter stays at 0.
  gang.maxBehaviourController = 0;
  DecideGangAction(*game, gang);
  EXPECT_EQ(gang.characterGroupBehavior, GroupBehavior::Defender);
  EXPECT_GE(gang.maxBehaviourController, 250);
  EXPECT_LT(gang.maxBehaviourController, 350);
  EXPECT_EQ(gang.currentBehaviourController, 0);
}

TEST(GangBehaviour, AnExpiredStayInTheUpperBandsAlwaysSendsItScavenging) {
  auto game = BareMap(5);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, GroupBehavior::Defender, GangMood::Calm, 90);
  gang.maxBehaviourController = 3;
  // One short of the limit of 3, so a single decision ends the stay, and the counter starts again
  // from 0.
  gang.currentBehaviourController = 2;
  DecideGangAction(*game, gang);
  EXPECT_EQ(gang.characterGroupBehavior, GroupBehavior::Scavenge);
  EXPECT_EQ(gang.currentBehaviourController, 0);
}

TEST(GangStanding, CountersLowerFirstThenTest) {
  CharacterGroup gang;
  gang.currentBehaviourNPC = GangMood::Appeased;
  // The count drops from 1 to 0 before it is tested, so this one call already turns the gang and
  // sets the count to 5.
  gang.counterUntilTurnHostile = 1;
  CountToTurnHostile(gang);
  EXPECT_EQ(gang.currentBehaviourNPC, GangMood::Aggressive);
  EXPECT_EQ(gang.counterUntilTurnHostile, 5);
  gang.counterUntilTurnHostile = 0;
  CountToTurnHostile(gang);  // already aggressive: only the count moves
  EXPECT_EQ(gang.counterUntilTurnHostile, -1);
  // The count enters at -1, so the test has to accept values below zero; the call then puts it
  // back to 0.
  CountToTurnDefenderOfHome(gang);
  EXPECT_EQ(gang.currentBehaviourNPC, GangMood::Calm);
  EXPECT_EQ(gang.counterUntilTurnHostile, 0);
  // Here a count of 0 stays at 0 instead of going negative.
  CountToCanTalkAgain(gang);
  EXPECT_EQ(gang.counterUntilTurnHostile, 0);
}

TEST(GangStanding, StanceBandsAndTheMarker) {
  struct Row {
    int reputation;
    Stance stance;
    float marker;
  };
  // Each pair sits on both sides of a band's edge: Neutral runs from 40 to 79. The stance thus
  // turns at 40, while a defender's decision still treats 40 as low. The marker is the reputation
  // less 50, so 39 gives -11.
  for (const Row r : {Row{39, Stance::Hostile, -11}, Row{40, Stance::Neutral, -10},
                      Row{79, Stance::Neutral, 29}, Row{80, Stance::Friendly, 30}}) {
    EXPECT_EQ(StanceOfReputation(r.reputation), r.stance) << r.reputation;
    EXPECT_EQ(ReputationMarkerX(r.reputation), r.marker);
  }
  GameManager game;
  EXPECT_EQ(GetNPCSurvivorStance(game, Stance::Friendly), "Friendly");
}

}  // namespace
