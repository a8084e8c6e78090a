/*
 * Fits suppressors, grips and sights to firearms and pays for them from the camp's resource store.
 * One cost table drives the rules: a cost of zero means that the weapon does not take the mod, and
 * any other cost has to be covered in full before anything is paid or fitted. The tests compare
 * the whole store afterwards, so a wrong or partial payment shows.
 */
#include <gtest/gtest.h>

#include "camp_fixture.h"
#include "rules/locations/weapon_mods.h"

namespace {

struct ModBench {
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CharacterGroup& group = PlayerGroupAt(*game, camp.myHexPoint, 3);

  // The workshop stands before any test fits a mod.
  ModBench() { camp.hasThisBuilding[Index(Building::Workshop)] = true; }
  CharacterStats& Member(int i) { return group.listOfCharacters[static_cast<std::size_t>(i)]; }
};

TEST(WeaponMods, CostsFollowTheTableAndOtherWeaponsTakeNone) {
  struct Case {
    ItemId weapon;
    WeaponMod mod;
    ResourceAmounts cost;
  };
  const Case cases[] = {
      {ItemId::Handgun, WeaponMod::Suppressor, {{0, 10, 3, 0, 0, 0}}},
      {ItemId::Shotgun, WeaponMod::Grip, {{0, 14, 2, 1, 0, 0}}},
      {ItemId::SniperRifle, WeaponMod::Sight, {{0, 20, 5, 4, 0, 0}}},
      {ItemId::Ak47AssaultRifle, WeaponMod::Grip, {{0, 22, 5, 4, 0, 0}}},
      {ItemId::Handgun, WeaponMod::Sight, {}},
      {ItemId::Minigun, WeaponMod::Grip, {}},
      {ItemId::ImprovedShotgun, WeaponMod::Sight, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModCost(c.weapon, c.mod), c.cost) << static_cast<int>(c.weapon);
    // An empty cost stands for not offered and never for free, so both functions must agree on
    // every row.
    EXPECT_EQ(TakesMod(c.weapon, c.mod), !c.cost.IsZero());
  }
}

TEST(WeaponMods, OnlyTheWeaponSlotIsListed) {
  ModBench b;
  b.Member(0).equipmentWeaponItem = Item(ItemId::Knife);
  // Member 0 has a shotgun only in the secondary slot and is left out because the main slot holds
  // a knife. The minigun's owner is listed even though that weapon takes no grip.
  b.Member(0).equipmentWeaponSecondaryItem = Item(ItemId::Shotgun);
  b.Member(1).equipmentWeaponItem = Item(ItemId::Minigun);
  b.Member(2).equipmentWeaponItem = Item(ItemId::Shotgun);
  EXPECT_EQ(MembersWithFirearm(b.group), (std::vector<int>{1, 2}));
}

TEST(WeaponMods, FittingPaysOnceAndStaysOnTheWeapon) {
  ModBench b;
  // The suppressor costs 10 and 3 of the second and third resources, exactly what is there, so
  // both end at 0 and the others stay at 5.
  b.camp.stored = {{5, 10, 3, 5, 5, 5}};
  b.Member(0).equipmentWeaponItem = Item(ItemId::Handgun);
  EXPECT_TRUE(FitWeaponMod(*b.game, b.camp, b.Member(0), WeaponMod::Suppressor));
  EXPECT_TRUE(b.Member(0).equipmentWeaponItem->GetIsSilenced());
  EXPECT_EQ(b.camp.stored, (ResourceAmounts{{5, 0, 0, 5, 5, 5}}));
  // The store is refilled so that none of the three refusals below can come from a lack of
  // resources.
  b.camp.stored = {{50, 50, 50, 50, 50, 50}};
  EXPECT_FALSE(FitWeaponMod(*b.game, b.camp, b.Member(0), WeaponMod::Suppressor));  // already fitted
  EXPECT_FALSE(FitWeaponMod(*b.game, b.camp, b.Member(0), WeaponMod::Sight));       // not offered
  EXPECT_FALSE(FitWeaponMod(*b.game, b.camp, b.Member(1), WeaponMod::Sight));       // no weapon
  EXPECT_EQ(b.camp.stored, (ResourceAmounts{{50, 50, 50, 50, 50, 50}}));
}

TEST(WeaponMods, AShortStoreFitsNothing) {
  ModBench b;
  // The sight costs 20, 5 and 4, and the store is one short in the second resource alone. That
  // must block the whole purchase. The grip then takes 18, 6 and 4 and leaves 1.
  b.camp.stored = {{0, 19, 6, 4, 0, 0}};
  b.Member(0).equipmentWeaponItem = Item(ItemId::SniperRifle);
  EXPECT_FALSE(CanUpgradeItemWithCost(b.camp, ItemId::SniperRifle, WeaponMod::Sight));
  EXPECT_FALSE(FitWeaponMod(*b.game, b.camp, b.Member(0), WeaponMod::Sight));
  EXPECT_FALSE(b.Member(0).equipmentWeaponItem->HasMod(WeaponMod::Sight));
  EXPECT_TRUE(FitWeaponMod(*b.game, b.camp, b.Member(0), WeaponMod::Grip));
  EXPECT_EQ(b.camp.stored, (ResourceAmounts{{0, 1, 0, 0, 0, 0}}));
}

}  // namespace
