#include <gtest/gtest.h>

#include "rules/turns/melee.h"
#include "rules/turns/turns_world.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

class Melee : public ::testing::Test {
 protected:
  void SetUp() override {
    small_world::Build(game, 4);
    group = &tw::Player(game, {0, 0});
    group->listOfCharacters.clear();
  }
  void Fighters(std::initializer_list<int> strengths) {
    for (int s : strengths) group->listOfCharacters.push_back(tw::Fighter(s));
  }
  GameManager game;
  CharacterGroup* group = nullptr;
};

TEST_F(Melee, ABlowRunsOverTheZombiesFrontFirst) {
  CharacterGroup& group = *this->group;
  CharacterGroup& horde = tw::Horde(game, {1, 0}, 3);
  Fighters({14});
  EXPECT_EQ(SetSurvivorAttackZombie(game, group, horde), 2) << "14 -> 8 -> 2";
  ASSERT_EQ(horde.listOfCharacters.size(), 1u);
  EXPECT_EQ(horde.listOfCharacters.front().currentHealth, 4);
  EXPECT_EQ(group.listOfCharacters.front().totalZombieKills, 2);
  EXPECT_EQ(game.totals.totalZombiesKilled, 2);
}

TEST_F(Melee, AgainstABossTheWholeValueCountsAndHeavyRainTruncatesItsShare) {
  CharacterGroup& group = *this->group;
  CharacterGroup& brute = tw::Horde(game, {1, 0}, 0);
  brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
  brute.listOfCharacters.push_back(CharacterStats::Zombie(1));
  const int health = brute.listOfCharacters.front().currentHealth;
  Fighters({7});
  game.world.weather.currentRainLevel = RainLevel::Heavy;
  EXPECT_EQ(SetSurvivorAttackZombie(game, group, brute), 6) << "7 less a truncated fifth";
  EXPECT_EQ(brute.listOfCharacters.front().currentHealth, health - 6);
  EXPECT_EQ(group.listOfCharacters.front().totalDmgToBrute, 6);

  game.world.weather.currentRainLevel = RainLevel::Medium;
  group.listOfCharacters.front() = tw::Fighter(3);
  EXPECT_EQ(SetSurvivorAttackZombie(game, group, brute), 3) << "a tenth of 3 truncates to nothing";
}

TEST_F(Melee, MembersHeldBackOrSwitchedOffDealNothing) {
  CharacterGroup& group = *this->group;
  CharacterGroup& horde = tw::Horde(game, {1, 0}, 2);
  Fighters({20, 20, 20});
  group.listOfCharacters[0].currentJob = Job::Resting;
  group.listOfCharacters[1].AddPerkOnce(ToInt(Perk::Blinded));
  group.listOfCharacters[2].isEnableToAttack = false;
  EXPECT_EQ(SetSurvivorAttackZombie(game, group, horde), 0);
  EXPECT_EQ(horde.listOfCharacters.size(), 2u);
}

TEST_F(Melee, AFirearmWithoutAmmunitionStrikesBareHandedAndSilently) {
  CharacterGroup& group = *this->group;
  CharacterGroup& horde = tw::Horde(game, {1, 0}, 2);
  Fighters({6});
  group.listOfCharacters.front().equipmentWeaponItem = Item(ItemId::SniperRifle);
  EXPECT_EQ(SetSurvivorAttackZombie(game, group, horde), 1);
  EXPECT_TRUE(group.frontCharacterDidNotHadAmmo);
  EXPECT_FALSE(group.hasMadeNoise);
}

TEST_F(Melee, TheLastShotOfAStackRemovesIt) {
  CharacterGroup& group = *this->group;
  group.itemsInInventory.emplace_back(ItemId::FirearmAmmunition).uses = 1;
  group.itemsInInventory.emplace_back(ItemId::FirearmAmmunition).uses = 5;
  Remove1Ammo(group);
  ASSERT_EQ(group.itemsInInventory.size(), 1u);
  EXPECT_EQ(group.itemsInInventory.front().uses, 5);
}

TEST_F(Melee, TheAttackCostsAPointDropsTheWalkAndAHordeKilledToTheLastLeaves) {
  CharacterGroup& group = *this->group;
  CharacterGroup& horde = tw::Horde(game, {1, 0}, 2);
  Fighters({12});
  group.hasPointToGo = true;
  group.currentPositionToGo = {2, 0};
  game.world.Cell({2, 0})->isTargetPosition = true;
  AttackCharacterGroupZombie(game, group, horde);
  EXPECT_EQ(group.actionPoints, 1);
  EXPECT_FALSE(group.hasPointToGo);
  EXPECT_FALSE(game.world.Cell({2, 0})->isTargetPosition);
  EXPECT_FALSE(horde.isCharacterGroupActive);
  EXPECT_FALSE(game.world.Cell({1, 0})->isOccupied);
  EXPECT_FALSE(group.canAction) << "not while the blow is shown";
  bool killText = false;
  for (const Cue& c : game.cues.queue) {
    if (const auto* t = std::get_if<cue::FloatingText>(&c)) killText = t->text == "2 Kills";
  }
  EXPECT_TRUE(killText);
  small_world::Run(game, engine::Seconds{1});
  EXPECT_TRUE(group.canAction);
  EXPECT_EQ(tw::OccupiedCount(game), 1);
}

TEST_F(Melee, AMissOnABossShowsMissInTheLanguage) {
  CharacterGroup& group = *this->group;
  CharacterGroup& brute = tw::Horde(game, {1, 0}, 0);
  brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Screamer);
  brute.listOfCharacters.push_back(CharacterStats::Zombie(4));
  Fighters({5});
  group.listOfCharacters.front().isEnableToAttack = false;
  game.settings.language = 1;
  AttackCharacterGroupZombie(game, group, brute);
  bool miss = false;
  for (const Cue& c : game.cues.queue) {
    if (const auto* t = std::get_if<cue::FloatingText>(&c)) miss = t->text == "FALLÓ";
  }
  EXPECT_TRUE(miss);
  EXPECT_EQ(group.actionPoints, 1);
}

}  // namespace
