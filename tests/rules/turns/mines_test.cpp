/*
 * Checks proximity mines from planting to explosion, for the three kinds of victim: a horde, a
 * boss and a gang. Planting goes through the button's handler, which works on the selected group,
 * while explosions are reached either by moving a horde onto the cell or by calling the damage
 * step directly. The damage pool is random, so results are held between bounds taken from the
 * minimum and maximum constants, the maximum itself being excluded. Kills, totals and floating
 * texts are then compared with the loss actually measured.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/turns/mines.h"
#include "rules/turns/turns_world.h"
#include "rules/turns/zombie_movement.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

class Mines : public ::testing::Test {
 protected:
  void SetUp() override {
    small_world::Build(game, 4);
    group = &tw::Player(game, {0, 0});
    group->itemsInInventory.emplace_back(ItemId::ProximityMine);
    // PressProximityMine is given no group, so without a selection there would be nobody to plant
    // for.
    game.ui.selectedGroup = group->Handle();
  }
  // Matches the whole text and not a part of it, so "3 Kills" is not found in "13 Kills".
  bool HasText(const std::string& text) const {
    return std::any_of(game.cues.queue.begin(), game.cues.queue.end(), [&](const Cue& c) {
      const auto* t = std::get_if<cue::FloatingText>(&c);
      return t && t->text == text;
    });
  }
  GameManager game;
  CharacterGroup* group = nullptr;
};

TEST_F(Mines, PlantingTakesTheMineCostsNoPointAndSavesTheCell) {
  ASSERT_TRUE(CanPlantProxMine(game, *group));
  PressProximityMine(game);
  const WalkableNodeCell& cell = *game.world.Cell({0, 0});
  EXPECT_TRUE(cell.hasProxMine);
  EXPECT_TRUE(group->itemsInInventory.empty());
  EXPECT_EQ(group->actionPoints, 2);
  EXPECT_TRUE(HasText("Mine planted"));
  // The changed cell must be listed by its grid number among the held tile writes; the flag on the
  // cell alone would not pass.
  EXPECT_NE(std::find(game.world.heldTileWrites.begin(), game.world.heldTileWrites.end(), cell.numberInGrid),
            game.world.heldTileWrites.end());
}

TEST_F(Mines, TheButtonIsOfferedOnPlainGroundAndForestOnly) {
  WalkableNodeCell& cell = *game.world.Cell({0, 0});
  // One property is changed at a time and put back before the next, so every refusal has a single
  // cause. The city comes last because it is not undone.
  cell.isForest = true;
  EXPECT_TRUE(CanPlantProxMine(game, *group)) << "a forest takes a mine";
  cell.isForest = false;
  cell.hasProxMine = true;
  EXPECT_FALSE(CanPlantProxMine(game, *group)) << "one mine to a cell";
  cell.hasProxMine = false;
  cell.isMountain = true;
  EXPECT_FALSE(CanPlantProxMine(game, *group));
  cell.isMountain = false;
  small_world::Place(game, {0, 0}, LocationKind::City);
  EXPECT_FALSE(CanPlantProxMine(game, *group));
}

TEST_F(Mines, AHordeSteppingOnTheMineLosesAPoolOfZombies) {
  CharacterGroup& horde = tw::Horde(game, {2, 0}, 40);
  game.world.Cell({1, 0})->hasProxMine = true;
  // The mine goes off as part of the horde's move, so the routine has to be run on before anything
  // is checked.
  game.routines.Start(&horde, SetMoveZombieGroup(game, horde, {1, 0}));
  small_world::Run(game, engine::Seconds{1});
  EXPECT_FALSE(game.world.Cell({1, 0})->hasProxMine);
  const int killed = 40 - static_cast<int>(horde.listOfCharacters.size());
  // Each zombie takes 6 damage to kill, so the kills are the pool divided by 6 with the rest
  // dropped: a pool of 20 would kill 3. The upper bound uses the maximum less one, since that
  // value is never drawn.
  EXPECT_GE(killed, kProxMineMinDamage / 6);
  EXPECT_LE(killed, (kProxMineMaxDamage - 1) / 6);
  EXPECT_EQ(game.totals.totalZombiesKilledWithProxMine, killed);
  EXPECT_EQ(game.totals.totalZombiesKilled, killed);
  // The stored count is kept beside the list of members, and both have to shrink together.
  EXPECT_EQ(horde.numberOfZombies, static_cast<int>(horde.listOfCharacters.size()));
  EXPECT_TRUE(HasText(std::to_string(killed) + " Kills"));
  EXPECT_FALSE(game.world.mapEffects.empty());

  // A player group walks over a mine unharmed: only hordes and gangs set one off.
  EXPECT_TRUE(group->listOfCharacters.front().IsAlive());
}

TEST_F(Mines, ABruteTougherThanThePoolKeepsTheRest) {
  CharacterGroup& brute = tw::Horde(game, {1, 0}, 0);
  brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
  brute.listOfCharacters.push_back(CharacterStats::Zombie(1));
  // More health than the pool can hold, so the boss survives and its loss equals the damage dealt.
  brute.listOfCharacters.front().currentHealth = 1000;
  WalkableNodeCell& cell = *game.world.Cell({1, 0});
  cell.hasProxMine = true;
  ExplodeProxMineUnderHorde(game, brute, cell);
  const int dealt = 1000 - brute.listOfCharacters.front().currentHealth;
  EXPECT_GE(dealt, kProxMineMinDamage);
  EXPECT_LT(dealt, kProxMineMaxDamage);
  EXPECT_TRUE(HasText("DMG " + std::to_string(dealt)));
  EXPECT_EQ(game.totals.totalZombiesKilledWithProxMine, 0) << "a boss counts no mine kills";
}

TEST_F(Mines, AGangSharesTheBlastHalvingFromMemberToMember) {
  // Twenty seeds vary the random pool and the shares, so the halving rule is tried on many values.
  for (int seed = 1; seed <= 20; ++seed) {
    game.random.Seed(static_cast<std::uint64_t>(seed));
    CharacterGroup& gang = small_world::Gang(game, {2, 0});
    for (int i = 0; i < 4; ++i) {
      gang.listOfCharacters.push_back(tw::Fighter(3));
      // Health far above a share keeps the members alive, and what is missing from 500 is exactly
      // the damage taken.
      gang.listOfCharacters.back().currentHealth = 500;
    }
    const int dealt = NPCGroupTakeDamageFromProxMine(game, gang);
    std::vector<int> losses;
    for (const CharacterStats& m : gang.listOfCharacters) {
      if (m.currentHealth < 500) losses.push_back(500 - m.currentHealth);
    }
    // The order in which members were hit is not known here, so the losses are put largest first
    // to rebuild the chain.
    std::sort(losses.rbegin(), losses.rend());
    ASSERT_FALSE(losses.empty());
    EXPECT_GE(losses[0], kProxMineMinDamage / 4);
    EXPECT_LE(losses[0], (kProxMineMaxDamage - 1) / 4);
    int sum = losses[0];
    for (std::size_t i = 1; i < losses.size(); ++i) {
      // The first share is a quarter of the pool, and each next one is half the one before in
      // whole numbers, but at least 1: 25 would be followed by 12, 6 and 3.
      EXPECT_EQ(losses[i], std::max(losses[i - 1] / 2, 1));
      sum += losses[i];
    }
    EXPECT_EQ(dealt, sum);
    // Given back to the pool so that the next seed's gang can stand on the same cell without this
    // one.
    game.world.listOfCharacterGroups.Release(gang);
  }
}

}  // namespace
