/*
 * Checks moving items between a group's inventory and its members' equipment slots. Items are
 * addressed by their position in the inventory, so an equip that removes or swaps one decides what
 * the next index means. The tests compare the ordered list of item ids as well as the slots, and
 * also look at the effects on speed, on the console and on the cells in sight.
 */
#include "rules/survivors/equipment.h"

#include "fixture.h"
#include "rules/survivors/item_actions.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/sight_small_world.h"

namespace {

using Equipment = test::World;

TEST_F(Equipment, AWeaponTakesTheOldOnesPlaceInTheInventory) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});
  g.listOfCharacters[0].equipmentWeaponItem = Item(ItemId::Knife);
  test::Fill(g, ItemId::Wood, 1);
  test::Fill(g, ItemId::Shotgun, 1);
  test::Fill(g, ItemId::CannedFood, 1);

  ASSERT_TRUE(EquipItem(game, g, 0, EquipSlot::Weapon, 1));
  EXPECT_EQ(g.listOfCharacters[0].equipmentWeaponItem->itemID, ItemId::Shotgun);
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces. The knife stands at index 1, where the shotgun was, so the next equip with index 1
  // picks up the knife.
  EXPECT_EQ(test::Ids(g), (std::vector{ItemId::Wood, ItemId::Knife, ItemId::CannedFood}));
  EXPECT_EQ(game.ui.equippedSurvivors, 1);

  // Into an empty slot the item just leaves the inventory.
  ASSERT_TRUE(EquipItem(game, g, 0, EquipSlot::WeaponSecondary, 1));
  EXPECT_EQ(test::Ids(g), (std::vector{ItemId::Wood, ItemId::CannedFood}));
  EXPECT_EQ(game.ui.equippedSurvivors, 1);  // only main weapons count
}

TEST_F(Equipment, WornItemsChangeTheStats) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});
  test::Fill(g, ItemId::Trainers, 1);
  const int speed = g.listOfCharacters[0].GetSpeed();
  const int bonus = CatalogueEntry(ItemId::Trainers).bonus.speed;
  // A bonus of zero would let the speed checks below pass without proving anything.
  ASSERT_GT(bonus, 0);
  ASSERT_TRUE(EquipAccessory(game, g, 0, 0));
  EXPECT_EQ(g.listOfCharacters[0].GetSpeed(), speed + bonus);
  ASSERT_TRUE(UnequipItem(game, g, 0, EquipSlot::Utility1));
  EXPECT_EQ(g.listOfCharacters[0].GetSpeed(), speed);
  EXPECT_EQ(test::Ids(g), std::vector{ItemId::Trainers});
}

// Inventory index 0 is the handgun and index 1 the prosthetic arm. The first three refusals leave
// one console part between them, and the arm adds the second.
TEST_F(Equipment, RefusedEquipChangesNothing) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor(), test::Survivor()});
  g.listOfCharacters[1].isDog = true;
  test::Fill(g, ItemId::Handgun, 1);
  test::Fill(g, ItemId::ProstheticArm, 1);
  const auto before = test::Ids(g);

  EXPECT_FALSE(EquipItem(game, g, 1, EquipSlot::Weapon, 0));  // a dog
  EXPECT_FALSE(EquipItem(game, g, 0, EquipSlot::Cloth, 0));   // a pistol is no coat
  EXPECT_FALSE(EquipItem(game, g, 0, EquipSlot::Weapon, 5));  // past the last item
  EXPECT_EQ(game.console.parts.size(), 1u);
  // Both arms: the prosthesis stays, with the refusal line.
  EXPECT_FALSE(EquipItem(game, g, 0, EquipSlot::Utility1, 1));
  EXPECT_EQ(game.console.parts.size(), 2u);
  EXPECT_EQ(test::Ids(g), before);
  EXPECT_FALSE(g.listOfCharacters[0].equipmentUtilityItem1);
  EXPECT_FALSE(g.listOfCharacters[1].equipmentWeaponItem);

  // With an arm missing, the same item that was refused above is accepted.
  g.listOfCharacters[0].hasLeftArm = false;
  EXPECT_TRUE(EquipItem(game, g, 0, EquipSlot::Utility2, 1));
}

// Index 0 is used three times because the list shifts after each equip: boots go to the first
// slot, sunglasses to the second, then the trainers push the boots back into the inventory.
TEST_F(Equipment, AccessoriesFillTheFirstFreeUtilitySlotThenReplaceTheFirst) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});
  test::Fill(g, ItemId::Boots, 1);
  test::Fill(g, ItemId::SunGlasses, 1);
  test::Fill(g, ItemId::Trainers, 1);
  EquipAccessory(game, g, 0, 0);
  EquipAccessory(game, g, 0, 0);
  EquipAccessory(game, g, 0, 0);
  const CharacterStats& m = g.listOfCharacters[0];
  EXPECT_EQ(m.equipmentUtilityItem1->itemID, ItemId::Trainers);
  EXPECT_EQ(m.equipmentUtilityItem2->itemID, ItemId::SunGlasses);
  EXPECT_EQ(test::Ids(g), std::vector{ItemId::Boots});
}

TEST_F(Equipment, NothingComesOffIntoAFullInventory) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});  // carries 5
  g.listOfCharacters[0].equipmentWeaponItem = Item(ItemId::Axe);
  test::Fill(g, ItemId::Wood, 5);
  EXPECT_FALSE(UnequipItem(game, g, 0, EquipSlot::Weapon));
  // Six items against a limit of five: the capacity test has to hold at and above the limit, not
  // just on equality.
  test::Fill(g, ItemId::Wood, 1);  // more than it carries, after a member left
  EXPECT_FALSE(UnequipItem(game, g, 0, EquipSlot::Weapon));
  EXPECT_EQ(g.listOfCharacters[0].equipmentWeaponItem->itemID, ItemId::Axe);
  EXPECT_FALSE(UnequipItem(game, g, 0, EquipSlot::Helmet));  // nothing worn there
}

TEST_F(Equipment, BinocularsWidenTheSightAndNarrowItAgainWhenTakenOff) {
  small_world::Build(game, 6);
  CharacterGroup& g = small_world::Player(game, {0, 0});
  g.listOfCharacters = {test::Survivor()};
  test::Fill(g, ItemId::Binoculars, 1);
  // Reads the cell anew on each call, so it shows the sight as it is after the latest change.
  const auto lit = [&] { return small_world::At(game, {3, 0}).isLit; };
  // Sight is computed by hand just this once, as a baseline; equipping and unequipping must
  // refresh it themselves.
  SetLineOfSightForPlayerGroups(game);
  ASSERT_FALSE(lit());
  ASSERT_TRUE(EquipAccessory(game, g, 0, 0));
  EXPECT_TRUE(lit());
  ASSERT_TRUE(UnequipItem(game, g, 0, EquipSlot::Utility1));
  EXPECT_FALSE(lit());
}

}  // namespace
