/*
 * Checks how level points are spent on base stats and how a member's main and alternative weapons
 * change places. Both calls answer with a bool, and a refusal must cost nothing: no point is taken
 * and no weapon moves.
 */
#include "rules/survivors/stat_points.h"

#include "rules/survivors/fixture.h"
#include "rules/turns/weapon_swap.h"

namespace {

using test::Survivor;

TEST(StatPoints, APointRaisesTheBaseStatUpToTenAndEnduranceLiftsOnlyTheMaximumHealth) {
  CharacterStats c = Survivor();
  // Strength takes one point from 9 to the cap of 10. The refused second try leaves the other
  // point for Endurance, and Speed then finds none.
  c.unspentLevelPoint = 2;
  c.baseStrength = 9;
  c.RefreshStats();
  // Read after the refresh, so the later gain of 1 in the maximum comes from the point alone.
  const int health = c.currentHealth;
  const int maxHealth = c.GetMaxHealth();

  EXPECT_TRUE(IncreaseStat(c, Attribute::Strength));
  EXPECT_EQ(c.baseStrength, 10);
  EXPECT_FALSE(CanIncreaseStat(c, Attribute::Strength));
  EXPECT_FALSE(IncreaseStat(c, Attribute::Strength));
  EXPECT_EQ(c.unspentLevelPoint, 1);

  EXPECT_TRUE(IncreaseStat(c, Attribute::Endurance));
  EXPECT_EQ(c.GetMaxHealth(), maxHealth + 1);
  EXPECT_EQ(c.currentHealth, health);
  EXPECT_EQ(c.unspentLevelPoint, 0);
  EXPECT_FALSE(IncreaseStat(c, Attribute::Speed));
  EXPECT_EQ(c.baseSpeed, 2);
}

TEST(StatPoints, ADogRaisesNeitherFocusNorIntelligence) {
  CharacterStats dog = Survivor();
  dog.isDog = true;
  dog.unspentLevelPoint = 3;
  EXPECT_FALSE(IncreaseStat(dog, Attribute::Focus));
  EXPECT_FALSE(IncreaseStat(dog, Attribute::Intelligence));
  EXPECT_TRUE(IncreaseStat(dog, Attribute::Speed));
  // Two refusals cost nothing and Speed costs one: 3 - 1 = 2.
  EXPECT_EQ(dog.unspentLevelPoint, 2);
}

class WeaponSwap : public test::World {};

TEST_F(WeaponSwap, SwapsMainAndAlternativeAndRefusesWithALineWithoutOne) {
  CharacterStats armed = Survivor();
  armed.equipmentWeaponSecondaryItem = Item{ItemId::Handgun};
  CharacterStats bare = Survivor();
  CharacterGroup& g = test::PlayerGroup(game, {armed, bare});

  EXPECT_TRUE(SwapToTheAlternativeWeapon(game, g, 0));
  EXPECT_EQ(g.listOfCharacters[0].equipmentWeaponItem->itemID, ItemId::Handgun);
  EXPECT_FALSE(g.listOfCharacters[0].equipmentWeaponSecondaryItem);

  const auto lines = game.console.parts.size();
  EXPECT_FALSE(SwapToTheAlternativeWeapon(game, g, 1));
  // Index 7 lies past the two members. It is refused silently, so the two failed calls together
  // add one console line.
  EXPECT_FALSE(SwapToTheAlternativeWeapon(game, g, 7));
  EXPECT_EQ(game.console.parts.size(), lines + 1);
  EXPECT_NE(game.console.parts.back().find("no alternative weapon"), std::string::npos);
}

}  // namespace
