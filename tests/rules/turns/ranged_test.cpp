/*
 * Exercises a survivor group's shots at a horde: who fires, what ammunition is spent, what damage
 * lands, what noise is made and which member is shown in front. The fixture starts from an emptied
 * group that is already selected; each test then adds its armed members, ammunition and target
 * before it attacks. Outcomes are read from the group, the horde and the queue of cues. What
 * happens after the shot needs the clock run on by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/turns/attack_orders.h"
#include "rules/turns/ranged.h"
#include "rules/turns/turns_world.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

class Ranged : public ::testing::Test {
 protected:
  // The member that comes with the group is cleared out, so index 0 is the first one a test adds.
  void SetUp() override {
    small_world::Build(game, 6);
    group = &tw::Player(game, {0, 0});
    group->listOfCharacters.clear();
    game.ui.selectedGroup = group->Handle();
  }
  // The reference points into the group's own list. Tests that keep one take it from the last
  // member added.
  CharacterStats& Shooter(ItemId weapon = ItemId::Handgun) {
    CharacterStats& m = group->listOfCharacters.emplace_back(tw::Fighter(3));
    m.equipmentWeaponItem = Item(weapon);
    return m;
  }
  // One stack holds all the shots, and uses counts them down.
  void Ammo(int shots) { group->itemsInInventory.emplace_back(ItemId::FirearmAmmunition).uses = shots; }
  // A single zombie of 1000 health outlives the attack, so the damage can be read as health lost.
  CharacterGroup& Brute(HexPoint p) {
    CharacterGroup& brute = tw::Horde(game, p, 0);
    brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
    brute.listOfCharacters.push_back(CharacterStats::Zombie(1));
    brute.listOfCharacters.front().currentHealth = 1000;
    return brute;
  }
  bool NoiseHeard() const {
    return std::any_of(game.cues.queue.begin(), game.cues.queue.end(),
                       [](const Cue& c) { return std::holds_alternative<cue::NoiseFlash>(c); });
  }
  GameManager game;
  CharacterGroup* group = nullptr;
};

// Three handguns share one round, so the total must fit between the first shooter's lowest and
// highest damage; a second shot would be booked on the next member.
TEST_F(Ranged, OneAmmunitionFiresOneShotAndTheOthersDealNothing) {
  for (int i = 0; i < 3; ++i) Shooter();
  Ammo(1);
  CharacterGroup& brute = Brute({2, 0});
  const int dealt = SetRangedSurvivorAttackZombie(game, *group, brute);
  CharacterStats& first = group->listOfCharacters.front();
  EXPECT_GE(dealt, std::min(first.GetMinDamage(), first.GetMaxDamage()));
  EXPECT_LE(dealt, std::max(first.GetMinDamage(), first.GetMaxDamage()));
  EXPECT_EQ(brute.listOfCharacters.front().currentHealth, 1000 - dealt);
  EXPECT_TRUE(group->itemsInInventory.empty()) << "the emptied stack is gone";
  EXPECT_EQ(first.totalDmgToBrute, dealt);
  EXPECT_EQ(group->listOfCharacters[1].totalDmgToBrute, 0);
}

// The noise comes from carrying a loud weapon into the attack, not from firing it: nothing is
// dealt, yet the flash is queued.
TEST_F(Ranged, WithoutAmmunitionNobodyShootsButTheLoudWeaponsAreStillHeard) {
  Shooter();
  CharacterGroup& horde = tw::Horde(game, {2, 0}, 5);
  EXPECT_EQ(SetRangedSurvivorAttackZombie(game, *group, horde), 0);
  EXPECT_EQ(horde.listOfCharacters.size(), 5u);
  EXPECT_TRUE(NoiseHeard());
  EXPECT_FALSE(group->hasMadeNoise) << "cleared once spread";
}

TEST_F(Ranged, ASilencerKeepsTheShotQuiet) {
  Shooter().equipmentWeaponItem->SetMod(WeaponMod::Suppressor);
  Ammo(5);
  CharacterGroup& horde = tw::Horde(game, {2, 0}, 5);
  // At least 1 damage proves that a shot was fired, so the missing flash is the silencer's doing.
  EXPECT_GE(SetRangedSurvivorAttackZombie(game, *group, horde), 1);
  EXPECT_FALSE(NoiseHeard());
  EXPECT_EQ(GetSoundWeapon(*group->listOfCharacters.front().equipmentWeaponItem), "gun_pistol_silenced");
}

TEST_F(Ranged, TheDeadDoNotShootAndTheSwitchedOffOnlyMakeNoise) {
  Shooter().currentHealth = 0;
  EXPECT_TRUE(GetListOfCharactersWithFirearmsEquiped(*group).empty());
  EXPECT_FALSE(group->hasMadeNoise) << "a dead member's weapon is silent";
  // The dead member stays in the group. The noise expected below must therefore come from this
  // living one, who is barred from attacking and leaves all 5 shots in the stack.
  Shooter().isEnableToAttack = false;
  Ammo(5);
  CharacterGroup& horde = tw::Horde(game, {2, 0}, 5);
  EXPECT_EQ(SetRangedSurvivorAttackZombie(game, *group, horde), 0);
  EXPECT_EQ(group->itemsInInventory.front().uses, 5);
  EXPECT_TRUE(NoiseHeard());
}

TEST_F(Ranged, TheAttackCostsAPointAndTheHordeDoesNotStrikeBack) {
  // With the unarmed member at index 0 and the shooter at index 1, the front has to change for the
  // shot and change back later.
  group->listOfCharacters.emplace_back(tw::Fighter(3));  // unarmed at the front
  Shooter(ItemId::Shotgun);
  Ammo(3);
  CharacterGroup& horde = tw::Horde(game, {2, 0}, 30);
  AttackRangedEnemyCharacterZombie(game, *group, {2, 0});
  EXPECT_EQ(group->actionPoints, 1);
  EXPECT_LT(horde.listOfCharacters.size(), 30u);
  EXPECT_EQ(group->listOfCharacters[0].currentHealth, group->listOfCharacters[0].maxHealth);
  EXPECT_EQ(group->currentIndexOfFrontCharacter, 1) << "the shooter shows during the shot";
  EXPECT_TRUE(group->changedFrontCharacter);
  // The front member is restored by a routine, so nothing changes back until the clock has run.
  small_world::Run(game, engine::Seconds{1.2});
  EXPECT_EQ(group->currentIndexOfFrontCharacter, 0) << "and the unarmed member again after";
  EXPECT_FALSE(group->changedFrontCharacter);
  EXPECT_TRUE(group->canAction);
}

TEST_F(Ranged, TheSniperOnTheTowerShootsFourCellsAway) {
  Location& camp = small_world::Place(game, {0, 0}, LocationKind::PlayerCamp);
  camp.hasThisBuilding[static_cast<std::size_t>(Building::WatchTower)] = true;
  // The handgun takes index 0, so showing the sniper means moving the front to index 1.
  Shooter(ItemId::Handgun);
  CharacterStats& sniper = Shooter(ItemId::SniperRifle);
  sniper.currentJob = Job::Watching;
  Ammo(4);
  CharacterGroup& brute = Brute({4, 0});
  // Both conditions are asserted first, so a broken range or tower rule stops the test here rather
  // than looking like a missed shot.
  ASSERT_TRUE(HasZombieMoreThan2DistanceAndLessThanMax(game.world, *group, {4, 0}));
  ASSERT_TRUE(SelectedGroupHasASniperOnTower(game));
  AttackRangedCharacterGroupZombie(game, *group, brute);
  EXPECT_EQ(group->currentIndexOfFrontCharacter, 1) << "the sniper shows, whatever the front member holds";
  EXPECT_LT(brute.listOfCharacters.front().currentHealth, 1000);
}

TEST_F(Ranged, ShotSoundsFollowTheWeapon) {
  const struct {
    ItemId id;
    std::string_view sound;
  } table[] = {
      {ItemId::Handgun, "gun_pistol"},         {ItemId::SubmachineGun, "gun_smg"},
      {ItemId::Shotgun, "gun_shotgun"},        {ItemId::SniperRifle, "gun_sniper"},
      {ItemId::ImprovedHandgun, "gun_pistol"}, {ItemId::Knife, ""},
  };
  for (const auto& row : table) {
    EXPECT_EQ(GetSoundWeapon(Item(row.id)), row.sound) << ToInt(row.id);
  }
  // The same silencer turns a plain handgun's sound into "gun_pistol_silenced".
  Item improved(ItemId::ImprovedHandgun);
  improved.SetMod(WeaponMod::Suppressor);
  EXPECT_EQ(GetSoundWeapon(improved), "gun_pistol")
      << "an improved handgun's silencer is not heard in its sound";
}

}  // namespace
