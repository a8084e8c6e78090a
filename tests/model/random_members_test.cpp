/*
 * Checks characters and rolls that depend on random numbers. Each test seeds its own generator, so
 * a run can be repeated, and most repeat the call and test bounds or totals instead of exact
 * draws. Changing a seed, or the number of draws made by the code, changes the sequence.
 */
#include <gtest/gtest.h>

#include "engine/hex/random.h"
#include "model/character_stats.h"

namespace {

int Sum(const CharacterStats& c) {
  return c.baseStrength + c.baseSpeed + c.baseFocus + c.baseEndurance + c.baseIntelligence;
}

TEST(CharacterStatsRandom, PointsAreSpreadOverAttributesStartingAtOne) {
  engine::Random random(7);
  for (int i = 0; i < 50; ++i) {
    const CharacterStats recruit = CharacterStats::RandomSurvivor(random);
    // Each of the five attributes starts at 1 and five more points are spread among them, which
    // makes 10.
    EXPECT_EQ(Sum(recruit), 10);
    EXPECT_GE(std::min({recruit.baseStrength, recruit.baseSpeed, recruit.baseFocus, recruit.baseEndurance,
                        recruit.baseIntelligence}),
              1);
    EXPECT_EQ(recruit.currentHealth, recruit.baseEndurance + 10);
    EXPECT_EQ(recruit.strengthLevel, CharacterStats::GetAccordingToStat(recruit.baseStrength));
  }
}

TEST(CharacterStatsRandom, AGangMemberOnHardHasElevenPointsAKnifeAndNoLimbs) {
  engine::Random random(3);
  const CharacterStats member = CharacterStats::GangMember(Difficulty::Hard, random);
  // Here the starting 5 come on top of eleven points, so the total is 16.
  EXPECT_EQ(Sum(member), 5 + 11);
  // Stops the test if there is no weapon, since the next line reads through it.
  ASSERT_TRUE(member.equipmentWeaponItem);
  EXPECT_EQ(member.equipmentWeaponItem->itemID, ItemId::Knife);
  EXPECT_EQ(member.NumberOfLimbs(), 0);
  EXPECT_EQ(member.currentLevel, 0);
  EXPECT_TRUE(member.perks.empty());
}

TEST(CharacterStatsRandom, WeaponLevelsOutsideTheTableChangeNothing) {
  engine::Random random(1);
  CharacterStats c;
  c.equipmentWeaponItem = Item(ItemId::Katana);
  // Levels 6 and -1 are just outside the table. The weapon already held must survive, not be
  // cleared or replaced.
  c.SetWeaponLevel(6, random);
  EXPECT_EQ(c.equipmentWeaponItem->itemID, ItemId::Katana);
  c.SetWeaponLevel(-1, random);
  EXPECT_EQ(c.equipmentWeaponItem->itemID, ItemId::Katana);
  for (int i = 0; i < 20; ++i) {
    // Level 5 picks from six weapons, so the draw is repeated and checked against the whole list.
    c.SetWeaponLevel(5, random);
    const ItemId id = c.equipmentWeaponItem->itemID;
    EXPECT_TRUE(id == ItemId::SpikedBat || id == ItemId::Katana || id == ItemId::Shotgun ||
                id == ItemId::AssaultRifle || id == ItemId::Ak47AssaultRifle || id == ItemId::SniperRifle);
  }
}

TEST(CharacterStatsRandom, AnAttackRollWithTheMinimumAboveTheMaximumStaysBetweenThem) {
  engine::Random random(11);
  // Focus 0 adds nothing to the rifle's 36. The grip then raises only the minimum to 40, which
  // puts it above the maximum.
  CharacterStats c = CharacterStats::NewGameSurvivor(0, "S", Profession::Doctor, 1, 1, 0, 1, 1);
  c.equipmentWeaponItem = Item(ItemId::SniperRifle);
  c.equipmentWeaponItem->SetMod(WeaponMod::Grip);
  const DamageRange range = c.GetDamageRange();
  ASSERT_EQ(range.min, 40);
  ASSERT_EQ(range.max, 36);
  bool sawLow = false;
  bool sawHigh = false;
  for (int i = 0; i < 200; ++i) {
    const int roll = c.GetRandomAttackDamage(random);
    EXPECT_GE(roll, 36);
    EXPECT_LE(roll, 40);
    sawLow |= roll == 36;
    sawHigh |= roll == 40;
  }
  // Both ends must turn up in the 200 rolls, which shows that the swapped range is inclusive on
  // each side.
  EXPECT_TRUE(sawLow && sawHigh);
}

TEST(CharacterStatsRandom, ARandomAmputationTakesOneLimbAtMost) {
  engine::Random random(5);
  for (int i = 0; i < 20; ++i) {
    // A new recruit with four limbs for each pass, so exactly three must remain. Losing the limb
    // also clears the infection.
    CharacterStats c = CharacterStats::RandomSurvivor(random);
    c.turnsInfected = 2;
    c.AmputateRandomLimb(random);
    EXPECT_EQ(c.NumberOfLimbs(), 3);
    EXPECT_EQ(c.turnsInfected, 0);
  }
}

TEST(CharacterStatsRandom, AProfessionIsAppendedFromItsRange) {
  engine::Random random(9);
  CharacterStats c;
  c.RandomProfession(random);
  c.RandomProfession(random);
  // The second call adds to the list instead of replacing the first profession.
  ASSERT_EQ(c.perks.size(), 2u);
  for (const int id : c.perks) EXPECT_TRUE(IsProfessionId(id)) << id;
}

}  // namespace
