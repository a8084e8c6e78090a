/*
 * Plays out fights between gangs, player groups and hordes, and checks health, ammunition, action
 * points, mood and standing afterwards. Some tests go through the full attack, others call a
 * single step of it such as the shot or the loss of members. Results that hang on chance are
 * repeated over many seeds or blows, with a final count that shows the wanted outcome did occur.
 * Work that runs as routines needs Frames before its results can be read.
 */
#include "rules/turns/gang_fights.h"

#include <gtest/gtest.h>

#include "gang_fixture.h"
#include "rules/events/gang_offer.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/gang_movement.h"
#include "rules/turns/non_player_phase.h"

namespace {

using engine::HexPoint;

TEST(GangFights, AMeleeAttackTurnsADefenderHostileAndCostsItsStanding) {
  auto game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 3);
  CharacterGroup& gang = StandGang(*game, {1, 0}, 6, GroupBehavior::Defender, GangMood::Calm, 60);
  AttackEnemyNPCSurvivor(*game, player, {1, 0});
  EXPECT_EQ(player.actionPoints, 1);
  EXPECT_EQ(gang.currentBehaviourNPC, GangMood::Aggressive);
  EXPECT_EQ(gang.counterUntilTurnHostile, 10);
  // The attack brings the standing to 35; if the blows also kill a member, the loss takes 3 more
  // and leaves 32.
  EXPECT_TRUE(gang.currentReputation == 35 || gang.currentReputation == 32) << gang.currentReputation;
}

TEST(GangFights, ShotsAtAGangUseAmmunitionAndAreNotAnswered) {
  auto game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 2, 1000);
  // Only the second member carries a gun, so a single round is used (10 to 9) and the front index
  // must move to 1.
  player.listOfCharacters[1].equipmentWeaponItem = Item(ItemId::Handgun);
  InsertAmmo(player, 10);
  CharacterGroup& gang = StandGang(*game, {2, 0}, 6, GroupBehavior::Scavenge, GangMood::Aggressive, 50);
  AttackRangedEnemyNPCSurvivor(*game, player, {2, 0});
  EXPECT_EQ(player.itemsInInventory.front().uses, 9);
  EXPECT_EQ(player.actionPoints, 1);
  EXPECT_EQ(player.currentIndexOfFrontCharacter, 1);  // the shooter is shown
  EXPECT_EQ(player.listOfCharacters[0].currentHealth, 1000);
  // Full health on both members shows that the gang did not shoot or strike back.
  EXPECT_EQ(player.listOfCharacters[1].currentHealth, 1000);
  EXPECT_EQ(gang.currentBehaviourNPC, GangMood::GoingHome);
  // An upper bound rather than an exact value, because a member killed by the shot lowers the
  // standing further.
  EXPECT_LE(gang.currentReputation, 35);
}

TEST(GangFights, WithoutAmmunitionNoShotIsFired) {
  auto game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 1);
  player.listOfCharacters[0].equipmentWeaponItem = Item(ItemId::Handgun);
  CharacterGroup& gang = StandGang(*game, {2, 0}, 2, GroupBehavior::Scavenge, GangMood::Aggressive, 50, 5);
  // Calls the shooting step directly, so the gang's untouched health depends on this step's own
  // check for ammunition.
  SetRangedSurvivorAttackNPCSurvivor(*game, player, gang);
  for (const CharacterStats& m : gang.listOfCharacters) EXPECT_EQ(m.currentHealth, 5);
}

TEST(GangFights, AGroupKilledByTheGangsAnswerLeavesTheMap) {
  int deaths = 0;
  // Whether the gang's answer hits depends on the seed, so forty fights are played and only those
  // that end in a death are checked.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    auto game = BareMap(5, seed);
    // One member with one point of health: a single hit wipes out the group.
    CharacterGroup& player = StandPlayer(*game, {0, 0}, 1, 1);
    player.currentIndexOfFrontCharacter = 0;
    StandGang(*game, {1, 0}, 9, GroupBehavior::Defender, GangMood::Calm, 20);
    AttackEnemyNPCSurvivor(*game, player, {1, 0});
    // The dead member may be gone from the list or still in it with no health; both count as a
    // death.
    if (player.listOfCharacters.empty() || !player.listOfCharacters.front().IsAlive()) {
      ++deaths;
      EXPECT_FALSE(player.isCharacterGroupActive) << seed;
      EXPECT_FALSE(game->world.Cell({0, 0})->isOccupied) << seed;
    }
  }
  // Without this the test would pass even if no seed led to a death and the checks above never
  // ran.
  EXPECT_GT(deaths, 0);
}

TEST(GangFights, TheFrontMemberIsLookedUpWithinTheMembersLeft) {
  auto game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 3);
  player.listOfCharacters[1].currentHealth = 0;
  player.listOfCharacters[2].currentHealth = 0;
  // The front index points at a dead member. Once the two dead are removed only index 0 is valid,
  // so the old 2 would reach past the end of the list.
  player.currentIndexOfFrontCharacter = 2;
  // With 1000 health the lone gang member outlasts the attack.
  StandGang(*game, {1, 0}, 1, GroupBehavior::Defender, GangMood::Calm, 20, 1000);
  AttackEnemyNPCSurvivor(*game, player, {1, 0});
  ASSERT_FALSE(player.listOfCharacters.empty());
  EXPECT_LT(player.currentIndexOfFrontCharacter, static_cast<int>(player.listOfCharacters.size()));
}

TEST(GangFights, AGangsAttackIsAnsweredByEveryLivingMember) {
  auto game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 6, 1000);
  for (CharacterStats& m : player.listOfCharacters) m.baseStrength = 40;
  // Health of 1000 on both sides keeps everyone alive through the exchange, so each wound can
  // still be seen as a value below 1000.
  CharacterGroup& gang = StandGang(*game, {1, 0}, 6, GroupBehavior::Raider, GangMood::Aggressive, 20, 1000);
  NPCGroupAttackSurvivorGroupNear(*game, gang, player);
  int hurt = 0;
  for (const CharacterStats& m : gang.listOfCharacters) hurt += m.currentHealth < 1000 ? 1 : 0;
  EXPECT_GT(hurt, 0);
  EXPECT_EQ(gang.actionPoints, 2);
}

TEST(GangFights, ABlowOnAFastSurvivorStillHitsOneTimeInFiftyForOne) {
  auto game = BareMap(5, 7);
  // Each blow takes at most 1, so 5000 of them cannot kill the survivor and end the series early.
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 1, 100000);
  player.listOfCharacters[0].baseSpeed = 60;
  player.listOfCharacters[0].baseEndurance = 100;
  CharacterGroup& gang = StandGang(*game, {1, 0}, 1, GroupBehavior::Raider, GangMood::Aggressive, 20);
  int hits = 0;
  for (int i = 0; i < 5000; ++i) {
    const int before = player.listOfCharacters[0].currentHealth;
    SetNPCGroupAttackSurvivorPlayer(*game, gang, player);
    const int taken = before - player.listOfCharacters[0].currentHealth;
    EXPECT_TRUE(taken == 0 || taken == 1);
    // A hit costs exactly one point, so the health lost is also the number of hits.
    hits += taken;
  }
  // One in fifty of 5000 blows is 100 on average. The bounds lie about five standard deviations
  // (near 10 each) away, so chance alone hardly ever crosses them.
  EXPECT_GT(hits, 50);
  EXPECT_LT(hits, 160);
}

TEST(GangFights, AGangStrikesBackAtAHorde) {
  auto game = BareMap(5);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, GroupBehavior::Defender, GangMood::Calm, 20);
  CharacterGroup& horde = StandHorde(*game, {1, 0}, 10);
  // Health is summed over the horde, so the comparison holds whether a killed zombie stays in the
  // list or leaves it.
  int before = 0;
  for (const CharacterStats& z : horde.listOfCharacters) before += z.currentHealth;
  SetNPCSurvivorAttackZombie(*game, gang, horde);
  int after = 0;
  for (const CharacterStats& z : horde.listOfCharacters) after += z.currentHealth;
  EXPECT_LT(after, before);
}

TEST(GangFights, LosingMembersCostsThreeAndNeverBelowZero) {
  auto game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 2);
  CharacterGroup& gang = StandGang(*game, {1, 0}, 6, GroupBehavior::Defender, GangMood::Calm, 2);
  LostCharacterMember(*game, gang, player);
  // 2 less 3 would be -1; the standing stops at 0.
  EXPECT_EQ(gang.currentReputation, 0);
  EXPECT_EQ(gang.currentBehaviourNPC, GangMood::Calm);  // a defender neither retreats nor begs
  EXPECT_FALSE(game->ui.panels.event);
}

TEST(GangFights, ABeatenGangEitherRetreatsOrBegsTheGroupThatFoughtIt) {
  int offers = 0, retreats = 0;
  // The gang's choice is drawn by chance, so sixty seeds are played to see both outcomes.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    auto game = BareMap(5, seed);
    CharacterGroup& other = StandPlayer(*game, {-2, 0}, 2);
    CharacterGroup& player = StandPlayer(*game, {0, 0}, 2);
    // The selected group is not the one that fought. An event that took its group from the
    // selection would name the wrong one.
    game->ui.selectedGroup = other.Handle();
    CharacterGroup& gang = StandGang(*game, {1, 0}, 2, GroupBehavior::Raider, GangMood::Aggressive, 20);
    LostCharacterMember(*game, gang, player);
    if (game->ui.panels.event) {
      ++offers;
      EXPECT_EQ(game->world.pendingEvent.eventNumber, EventId::GangBegsForPeace);
      EXPECT_EQ(game->world.pendingEvent.group, player.Handle());
    }
    if (gang.currentBehaviourNPC == GangMood::Retreating) ++retreats;
    // The loss costs the same whichever way the gang chooses: 20 - 3 = 17.
    EXPECT_EQ(gang.currentReputation, 17);
  }
  EXPECT_GT(offers, 0);
  EXPECT_GT(retreats, 0);
}

TEST(GangFights, AThrowThatKillsLeavesAStandingOfThirtyFiveAndIsHeard) {
  auto game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 2);
  GiveItemToGroupAccordingToID(player, ItemId::Grenade);
  game->ui.currentThrowableSelected = Throwable::Grenade;
  // Members with one point of health, so that the blast is sure to kill and the loss is counted.
  CharacterGroup& gang = StandGang(*game, {2, 0}, 3, GroupBehavior::Defender, GangMood::Calm, 60, 1);
  AttackEnemyNPCCharacterWithThrowable(*game, player, {2, 0});
  EXPECT_EQ(CountItemsWithId(player, ItemId::Grenade), 0);
  EXPECT_EQ(player.actionPoints, 1);
  // From 60 the loss leads to 57, and the throw then brings that down to 35. In the other order
  // the result would be 32.
  EXPECT_EQ(gang.currentReputation, 35);  // the loss's -3 came first
  EXPECT_TRUE(gang.hasHeardSound);
  // The sound is placed where the thrower stands, not on the target cell (2, 0).
  EXPECT_EQ(gang.pointWithSound, (HexPoint{0, 0}));
  EXPECT_EQ(gang.currentBehaviourNPC, GangMood::Aggressive);
}

TEST(GangFights, TheNonPlayerPhaseLetsEachGangDecideAndRenewsItsDeals) {
  auto game = BareMap(5);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, GroupBehavior::Defender, GangMood::Calm, 30);
  DoNPCTurn(*game);
  // The phase goes on over several frames, so the gang's decision and its new deals are read only
  // after these have run.
  Frames(*game, 4);
  // Exactly one decision was made: a resident defender in the low band adds one for each.
  EXPECT_EQ(gang.currentBehaviourController, 1);
  EXPECT_EQ(gang.currentTradeDeals.size(), 4u);
  EXPECT_EQ(gang.turnsUntilNewDeal, 20);
}

TEST(GangFights, AGangSteppingOnAMineIsHurtAndTheMineIsGone) {
  auto game = BareMap(5);
  CharacterGroup& gang = StandGang(*game, {0, 0}, 6, GroupBehavior::Defender, GangMood::Calm, 30, 1000);
  // The home lies beyond the mine, so the gang has a reason to walk through (1, 0).
  gang.currentHomePoint = {2, 0};
  game->world.Cell({1, 0})->hasProxMine = true;
  MoveNPCGroupTo(*game, gang, {1, 0});
  Frames(*game, 2);
  int health = 0;
  for (const CharacterStats& m : gang.listOfCharacters) health += m.currentHealth;
  // Six members of 1000 health make 6000 before the blast.
  EXPECT_LT(health, 6000);
  EXPECT_FALSE(game->world.Cell({1, 0})->hasProxMine);
}

}  // namespace
