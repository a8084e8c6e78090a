/*
 * Checks what zombies do to the groups and camps they reach: bites, a brute's blows, damage to
 * walls and buildings, losses to the defences, vomit and calls for more zombies. The tests put
 * groups on a bare map, call the attack functions directly and read the result without running any
 * frames. Harm to people is measured with HealthLost against a known starting health, harm to
 * camps by building condition and defence points, and what is shown by the world's map effects and
 * the cue queue. Where chance decides, the tests use ranges or many draws.
 */
#include "rules/turns/zombie_attacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "turn_fixture.h"

namespace {

using engine::HexPoint;

// The sum is right only if all members began with the same health, given as start: with start 100,
// members at 99, 100 and 99 give 2. A member taken off the list would no longer count towards the
// loss.
int HealthLost(const CharacterGroup& g, int start) {
  int lost = 0;
  for (const CharacterStats& m : g.listOfCharacters) lost += start - m.currentHealth;
  return lost;
}

TEST(ZombieAttacks, BitesNeverOutnumberTheZombiesNorStrikeSomeoneSwitchedOffInThePlayersTurn) {
  // One seed could pass by luck, so the limits are checked against thirty different runs of rolls.
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    auto game = BareMap(4, seed);
    game->settings.gameDifficulty = 2;
    CharacterGroup& player = StandGroup(*game, Faction::Survivor, {0, 0}, 3, 100);
    for (CharacterStats& m : player.listOfCharacters) m.baseSpeed = 0;  // nearly every bite hits
    player.listOfCharacters[0].isEnableToAttack = false;
    CharacterGroup& horde = StandHorde(*game, {1, 0}, 2);
    SetZombieAttackSurvivor(*game, horde, player, true);
    // Two zombies may cost the group two points at most, though it has three members to bite.
    EXPECT_LE(HealthLost(player, 100), 2);
    EXPECT_EQ(player.listOfCharacters[0].currentHealth, 100);
  }
}

TEST(ZombieAttacks, ABruteWithoutALivingMemberDealsNothing) {
  auto game = BareMap(4);
  CharacterGroup& player = StandGroup(*game, Faction::Survivor, {0, 0}, 2, 100);
  CharacterGroup& brute = StandHorde(*game, {1, 0}, 1, GroupBehavior::Attacker, GroupType::Brute);
  // The dead member stays in the list, so the attack has to look at health and not at the size of
  // the group.
  brute.listOfCharacters[0].currentHealth = 0;
  SetZombieBruteAttackSurvivor(*game, brute, player, false);
  EXPECT_EQ(HealthLost(player, 100), 0);
}

TEST(ZombieAttacks, ABrutesPoolIsDealtInFullWhateverTheDodges) {
  auto game = BareMap(4, 9);
  CharacterGroup& player = StandGroup(*game, Faction::Survivor, {0, 0}, 3, 100);
  CharacterGroup& brute = StandHorde(*game, {1, 0}, 1, GroupBehavior::Attacker, GroupType::Brute);
  brute.listOfCharacters[0] = CharacterStats::Zombie(1);
  SetZombieBruteAttackSurvivor(*game, brute, player, false);
  const int dealt = HealthLost(player, 100);
  // The upper end of Random(2, 6) is left out, so the pool is 2 to 5 points. It is shared by the
  // whole group, and a total below 2 would mean that a dodge had swallowed part of it.
  EXPECT_GE(dealt, 2);
  EXPECT_LE(dealt, 5);  // Random(2, 6) on easy
}

TEST(ZombieAttacks, AGroupInADefendedCampIsNotBitten) {
  auto game = BareMap(4);
  Location& camp = game->world.listOfLocations.Add();
  camp.typeOfLocation = LocationKind::PlayerCamp;
  camp.myHexPoint = {0, 0};
  camp.currentDefensePoints = 10;
  // The camp is recorded in two places, in the list of locations and as a flag on its cell, and
  // both are set here.
  game->world.Cell({0, 0})->isLocation = true;
  CharacterGroup& player = StandGroup(*game, Faction::Survivor, {0, 0}, 3, 100);
  for (CharacterStats& m : player.listOfCharacters) m.baseSpeed = 0;
  // Thirty zombies against members with no speed would be almost certain to hurt someone, so a
  // loss of 0 has to come from the camp's defence.
  CharacterGroup& horde = StandHorde(*game, {1, 0}, 30);
  AttackCharacterSurvivorGroup(*game, horde, player);
  EXPECT_EQ(HealthLost(player, 100), 0);
}

// A horde at a walled camp wears the wall down instead of biting: a common horde by its size, a
// brute by its own blow; a brute at a camp with no wall standing breaks a building instead.
TEST(ZombieAttacks, AHordeAtAWalledCampWearsDownTheWall) {
  struct Case {
    GroupType type;
    int zombies;
    int minDamage;
    int maxDamage;
  };
  const Case cases[] = {
      {GroupType::ExplorerHorde, 30, 10, 10},  // a third of the horde on easy
      {GroupType::Brute, 1, 25, 49},
  };
  for (const Case& c : cases) {
    auto game = BareMap(4);
    Location& camp = game->world.listOfLocations.Add();
    camp.typeOfLocation = LocationKind::PlayerCamp;
    camp.myHexPoint = {0, 0};
    camp.hasThisBuilding[Index(Building::Wall)] = true;
    camp.buildingCurrentCondition[Index(Building::Wall)] = 200;
    // Equal to the wall's condition, so that one blow can be followed in both: damage of 30 has to
    // leave 170 in each.
    camp.currentDefensePoints = 200;
    game->world.Cell({0, 0})->isLocation = true;
    CharacterGroup& player = StandGroup(*game, Faction::Survivor, {0, 0}, 3, 100);
    CharacterGroup& horde = StandHorde(*game, {1, 0}, c.zombies, GroupBehavior::Attacker, c.type);
    // The two types come in by different ways: the brute strikes the camp by its cell, while the
    // common horde attacks the group inside and has to be turned against the wall.
    if (c.type == GroupType::Brute) {
      SetDamageThisEncampment(*game, horde, camp.myHexPoint);
    } else {
      AttackCharacterSurvivorGroup(*game, horde, player);
    }
    const int damage = 200 - camp.buildingCurrentCondition[Index(Building::Wall)];
    EXPECT_GE(damage, c.minDamage) << static_cast<int>(c.type);
    EXPECT_LE(damage, c.maxDamage) << static_cast<int>(c.type);
    EXPECT_EQ(camp.currentDefensePoints, 200 - damage);
    // A start time of 0 or later means that the flash of the hit has begun.
    EXPECT_GE(camp.hitFlashStartedAt, 0);
    EXPECT_EQ(HealthLost(player, 100), 0);
  }
}

TEST(ZombieAttacks, ABruteAtACampWithNoDefenceBreaksABuilding) {
  auto game = BareMap(4);
  Location& camp = game->world.listOfLocations.Add();
  camp.typeOfLocation = LocationKind::PlayerCamp;
  camp.myHexPoint = {0, 0};
  // The only building in the camp, so there is no doubt about which one the brute breaks.
  camp.hasThisBuilding[Index(Building::Gym)] = true;
  camp.buildingCurrentCondition[Index(Building::Gym)] = 100;
  game->world.Cell({0, 0})->isLocation = true;
  CharacterGroup& brute = StandHorde(*game, {1, 0}, 1, GroupBehavior::Attacker, GroupType::Brute);
  SetDamageThisEncampment(*game, brute, camp.myHexPoint);
  // The smallest blow of a brute is 25, as in the wall's test, so at most 75 of the 100 may be
  // left.
  EXPECT_LE(camp.buildingCurrentCondition[Index(Building::Gym)], 100 - 25);
  EXPECT_TRUE(camp.raidNotReported);
}

// Over many draws the fence kills a common zombie 2 in 11 times, or 2 in 5 with an electrician
// among the defenders.
double FenceKillShare(bool electrician) {
  auto game = BareMap(4, 5);
  // The camp and the hordes below are plain local objects outside the world's lists. That is
  // enough, because the function under test is handed all of them as arguments.
  Location camp;
  camp.hasThisBuilding[Index(Building::ElectricFence)] = true;
  camp.hasThisBuilding[Index(Building::SolarPanels)] = true;
  camp.isElectricFenceOn = true;
  CharacterGroup& defenders = StandGroup(*game, Faction::Survivor, {0, 0}, 1);
  // The perk goes to a member of the group that is passed in as the defenders, since the roll has
  // to look there for the electrician.
  if (electrician) defenders.listOfCharacters[0].perks = {ToInt(Profession::Electrician)};
  int killed = 0;
  int rolled = 0;
  for (int i = 0; i < 400; ++i) {
    // A new horde of one for each draw, so an empty list afterwards means exactly one kill, and no
    // draw starts with a zombie already hurt.
    CharacterGroup horde;
    horde.supportFaction = Faction::Zombie;
    horde.listOfCharacters.assign(1, CharacterStats::Zombie(0));
    ZombieGroupTakeDamageFromDefences(*game, horde, camp, &defenders);
    killed += horde.listOfCharacters.empty() ? 1 : 0;
    ++rolled;
  }
  return static_cast<double>(killed) / rolled;
}

TEST(ZombieAttacks, TheElectriciansFenceRollTestsTheAttackedGroup) {
  // The two accepted ranges, 0.13 to 0.27 and 0.32 to 0.48, do not overlap, so a fence that took
  // no notice of the electrician could not pass both checks.
  EXPECT_NEAR(FenceKillShare(false), 2.0 / 10, 0.07);
  EXPECT_NEAR(FenceKillShare(true), 2.0 / 5, 0.08);
}

TEST(ZombieAttacks, ASpecialZombieKilledByTheDefencesLeavesItsHorde) {
  auto game = BareMap(4, 2);
  Location camp;
  camp.hasThisBuilding[Index(Building::SpikedWall)] = true;
  CharacterGroup screamer;
  screamer.supportFaction = Faction::Zombie;
  screamer.typeOfZombieGroupValue = static_cast<int>(GroupType::Screamer);
  CharacterStats m = CharacterStats::Zombie(4);
  // One point of health, so the first hit that lands is enough to kill.
  m.currentHealth = 1;
  screamer.listOfCharacters.assign(1, m);
  // A hit depends on chance, so the horde meets the defences up to 50 times and the loop ends with
  // the kill. No defenders are passed, which leaves the spiked wall to do it alone.
  for (int i = 0; i < 50 && !screamer.listOfCharacters.empty(); ++i)
    ZombieGroupTakeDamageFromDefences(*game, screamer, camp, nullptr);
  EXPECT_TRUE(screamer.listOfCharacters.empty());
  EXPECT_EQ(screamer.numberOfZombies, 0);
}

// The splash of a vomit plays on the target's cell only where the puker is seen, on a player
// group and a gang alike.
TEST(ZombieAttacks, AVomitSplashesTheTargetsCellOnlyWhereThePukerIsSeen) {
  for (const Faction faction : {Faction::Survivor, Faction::NpcSurvivor}) {
    for (const bool seen : {false, true}) {
      auto game = BareMap(4);
      CharacterGroup& target = StandGroup(*game, faction, {0, 0}, 2, 100);
      target.isControllable = faction == Faction::Survivor;
      CharacterGroup& puker = StandHorde(*game, {1, 0}, 1, GroupBehavior::Migration, GroupType::Puker);
      // Set before the attack, which decides during the call whether to raise the splash.
      puker.isSeen = seen;
      Function_AttackSurvivorGroupWithPuke(*game, puker, target);
      const auto& effects = game->world.mapEffects;
      // The vomit uses the BoomerExplosion effect, so the search goes by that kind together with
      // the target's cell. An effect on the puker's own cell would not count.
      const bool splashed = std::any_of(effects.begin(), effects.end(), [](const MapEffectInstance& e) {
        return e.kind == MapEffect::BoomerExplosion && e.cell == HexPoint{0, 0};
      });
      EXPECT_EQ(splashed, seen) << "seen " << seen << ", faction " << static_cast<int>(faction);
    }
  }
}

// The token effects raised on one group, oldest first.
std::vector<cue::TokenEffectKind> TokenEffectsOn(const GameManager& game, GroupHandle group) {
  std::vector<cue::TokenEffectKind> kinds;
  for (const Cue& c : game.cues.queue) {
    // The queue holds cues of several types, and get_if gives null for any other type, so those
    // are passed over before the group is compared.
    if (const auto* e = std::get_if<cue::TokenEffect>(&c); e && e->group == group) kinds.push_back(e->kind);
  }
  return kinds;
}

// The puker spits towards the side its target lies on, and only at a player group; seen or not,
// since the vomit shows wherever its target is.
TEST(ZombieAttacks, APukersVomitShowsOnItTowardsAPlayerGroupOnly) {
  using K = cue::TokenEffectKind;
  struct Case {
    HexPoint puker;
    Faction target;
    std::vector<cue::TokenEffectKind> shown;
  };
  // The target stands on {1, 1}, and x alone does not tell the side: a puker on {1, 0} has the
  // same x, yet the target lies to its right. For a gang the list has to stay empty.
  const Case cases[] = {
      {{2, 1}, Faction::Survivor, {K::VomitLeft}},  // the target one step to the left
      {{2, 0}, Faction::Survivor, {K::VomitLeft}},  {{0, 1}, Faction::Survivor, {K::VomitRight}},
      {{1, 0}, Faction::Survivor, {K::VomitRight}}, {{2, 1}, Faction::NpcSurvivor, {}},
  };
  for (const Case& c : cases) {
    for (const bool seen : {false, true}) {
      auto game = BareMap(4);
      CharacterGroup& target = StandGroup(*game, c.target, {1, 1}, 2, 100);
      CharacterGroup& puker = StandHorde(*game, c.puker, 1, GroupBehavior::Migration, GroupType::Puker);
      puker.isSeen = seen;
      Function_AttackSurvivorGroupWithPuke(*game, puker, target);
      // Comparing whole lists also shows that the effect was raised just once.
      EXPECT_EQ(TokenEffectsOn(*game, puker.Handle()), c.shown)
          << "puker at " << c.puker.x << "," << c.puker.y << ", seen " << seen;
      EXPECT_TRUE(TokenEffectsOn(*game, target.Handle()).empty());
    }
  }
}

// A screamer's call and a brute's call both show the call on the caller, once, in sight or not.
TEST(ZombieAttacks, ACallForMoreZombiesShowsOnTheCaller) {
  for (const bool seen : {false, true}) {
    auto game = BareMap(12);
    // Only the cell is kept, as a copy, so nothing here refers to the group after the calls have
    // added hordes.
    const HexPoint camp = StandGroup(*game, Faction::Survivor, {0, 0}, 2, 100).currentPositionCell;
    CharacterGroup& screamer = StandHorde(*game, {4, 4}, 1, GroupBehavior::Migration, GroupType::Screamer);
    screamer.isSeen = seen;
    const GroupHandle screamerHandle = screamer.Handle();
    CharacterGroup& brute = StandHorde(*game, {8, 2}, 1, GroupBehavior::Attacker, GroupType::Brute);
    brute.isSeen = seen;
    const GroupHandle bruteHandle = brute.Handle();
    // The calls spawn hordes, so the callers are looked up again by handle.
    ZombieCallerAbility(*game, *game->world.Group(screamerHandle));
    EXPECT_EQ(TokenEffectsOn(*game, screamerHandle), std::vector{cue::TokenEffectKind::ZombieCall});
    EXPECT_TRUE(TokenEffectsOn(*game, bruteHandle).empty());
    ZombieBossCallEffect(*game, *game->world.Group(bruteHandle), camp);
    EXPECT_EQ(TokenEffectsOn(*game, bruteHandle), std::vector{cue::TokenEffectKind::ZombieCall});
    // Still one: the brute's call must not add a second effect to the screamer.
    EXPECT_EQ(TokenEffectsOn(*game, screamerHandle).size(), 1u);
  }
}

}  // namespace
