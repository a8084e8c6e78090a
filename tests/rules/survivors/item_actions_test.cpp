/*
 * Exercises what a player does with carried items: using, equipping, merging, splitting, picking,
 * throwing away and sorting them, and opening the inventory panel. ItemActions is another name for
 * the test::World fixture, which supplies the game, and PlayerGroup adds a group to that game and
 * returns a reference to it. Actions name items by their position in itemsInInventory, so a
 * removal or a swap changes what later positions mean. Results are read from the group, from
 * game.ui, and from the console and the sound cues.
 */
#include "rules/survivors/item_actions.h"

#include "fixture.h"

namespace {

using ItemActions = test::World;

Item Ammo(int shots) {
  Item a(ItemId::FirearmAmmunition);
  a.uses = shots;
  return a;
}

// One number for each entry in order, with -1 for whatever is not ammunition, so a single
// comparison covers both sizes and places.
std::vector<int> Shots(const CharacterGroup& g) {
  std::vector<int> out;
  for (const Item& i : g.itemsInInventory) out.push_back(i.IsAmmoStack() ? i.uses : -1);
  return out;
}

TEST_F(ItemActions, FoodHealsTheMemberAndIsUsedUp) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});
  CharacterStats& m = g.listOfCharacters[0];
  // Health is lowered first so that there is something to heal and the gain can be seen.
  m.currentHealth = 3;
  test::Fill(g, ItemId::Wood, 1);
  test::Fill(g, ItemId::CannedFood, 1);
  // The first number is the member and the second the item's position; the food sits at 1, behind
  // the wood.
  ASSERT_TRUE(UseItem(game, g, 0, 1));
  EXPECT_GT(m.currentHealth, 3);
  EXPECT_EQ(test::Ids(g), std::vector{ItemId::Wood});
  EXPECT_EQ(game.console.parts.size(), 2u);  // "... consumed"
  EXPECT_FALSE(UseItem(game, g, 0, 0));      // wood is not eaten
}

TEST_F(ItemActions, TheDeadDoNotEatAndOnlyTheDoctorOpensTheMedicBag) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Dead(test::Survivor()), test::Survivor()});
  test::Fill(g, ItemId::CannedFood, 1);
  test::Fill(g, ItemId::MedicBag, 1);
  // The dead member is refused without a word, while the living one without the right profession
  // gets a console line. One line adds two parts, so a size of 2 below proves that only one
  // refusal spoke.
  EXPECT_FALSE(UseItem(game, g, 0, 0));
  EXPECT_FALSE(UseItem(game, g, 1, 1));
  EXPECT_EQ(game.console.parts.size(), 2u);  // only the medic line
  EXPECT_EQ(test::Ids(g), (std::vector{ItemId::CannedFood, ItemId::MedicBag}));

  // The doctor takes over the same place in the list. Both refusals left the items alone, so the
  // bag is still at position 1.
  g.listOfCharacters[1] = test::Survivor(Profession::Doctor);
  g.listOfCharacters[1].currentHealth = 2;
  ASSERT_TRUE(UseItem(game, g, 1, 1));
  EXPECT_GT(g.listOfCharacters[1].currentHealth, 2);
  EXPECT_EQ(test::Ids(g), std::vector{ItemId::CannedFood});
}

// With the card open a press acts on the card's member; what it may not do is left to the pick.
TEST_F(ItemActions, ACardPressEquipsOrFeedsTheCardMemberAndLeavesTheRestToThePick) {
  CharacterStats dog = test::Survivor();
  dog.isDog = true;
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor(), dog, test::Dead(test::Survivor())});
  test::Fill(g, ItemId::Knife, 1);
  test::Fill(g, ItemId::CannedFood, 1);
  const std::vector kept{ItemId::Knife, ItemId::CannedFood};
  // The member is not passed in: the press acts on whoever the card shows, which is this index in
  // game.ui.
  game.ui.currentSelectedCharacterIndex = 1;
  EXPECT_FALSE(PressItemForCardMember(game, g, 0, false)) << "a dog wears no weapon";
  game.ui.currentSelectedCharacterIndex = 2;
  EXPECT_FALSE(PressItemForCardMember(game, g, 1, false)) << "the dead eat nothing";
  game.ui.currentSelectedCharacterIndex = 0;
  // The living survivor could wear the knife, so the refusal here comes from dispose mode alone.
  game.ui.isDisposeModeOn = true;
  EXPECT_FALSE(PressItemForCardMember(game, g, 0, false)) << "dispose mode picks";
  EXPECT_EQ(test::Ids(g), kept);

  game.ui.isDisposeModeOn = false;
  // With the last argument true the knife goes to the secondary weapon slot. It leaves the
  // inventory, which moves the food from position 1 to 0, the position pressed next.
  ASSERT_TRUE(PressItemForCardMember(game, g, 0, true));
  ASSERT_TRUE(g.listOfCharacters[0].equipmentWeaponSecondaryItem);
  EXPECT_EQ(g.listOfCharacters[0].equipmentWeaponSecondaryItem->itemID, ItemId::Knife);
  g.listOfCharacters[0].currentHealth = 3;
  ASSERT_TRUE(PressItemForCardMember(game, g, 0, false));
  EXPECT_GT(g.listOfCharacters[0].currentHealth, 3);
  EXPECT_TRUE(g.itemsInInventory.empty());
}

TEST_F(ItemActions, AmmunitionMergesIntoFullStacks) {
  struct Case {
    int dragged, target;
    std::vector<int> after;
  };
  // The target fills up to 100 and the rest stays in the dragged stack. 60 on 40 makes exactly 100
  // and the dragged entry disappears; 60 on 50 makes 110, so 10 remain in front. Two full stacks
  // stay as they are, and the move still reports true.
  for (const Case& c : {Case{60, 40, {100}}, Case{60, 50, {10, 100}}, Case{100, 100, {100, 100}}}) {
    CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});
    g.itemsInInventory = {Ammo(c.dragged), Ammo(c.target)};
    ASSERT_TRUE(MoveItemOnto(g, 0, 1));
    EXPECT_EQ(Shots(g), c.after) << c.dragged << " on " << c.target;
  }
}

TEST_F(ItemActions, OtherItemsChangePlacesAndNothingMovesPastTheLast) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});
  g.itemsInInventory = {Item(ItemId::Axe), Item(ItemId::Wood), Ammo(5)};
  // Ammunition merges only with ammunition; an axe dropped on a stack trades places with it.
  EXPECT_TRUE(MoveItemOnto(g, 0, 2));
  EXPECT_EQ(test::Ids(g), (std::vector{ItemId::FirearmAmmunition, ItemId::Wood, ItemId::Axe}));
  // Position 3 is one past the last of three items, and below an item is dropped on itself. Both
  // are refused and leave the order alone.
  EXPECT_FALSE(MoveItemOnto(g, 0, 3));
  EXPECT_FALSE(MoveItemOnto(g, 1, 1));
  EXPECT_EQ(test::Ids(g), (std::vector{ItemId::FirearmAmmunition, ItemId::Wood, ItemId::Axe}));
}

TEST_F(ItemActions, DivideHalvesAStackWhenThereIsRoom) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});  // carries 5
  g.itemsInInventory = {Ammo(7), Ammo(1), Item(ItemId::Wood)};
  EXPECT_TRUE(DivideAmmo(g, 0));
  // An odd stack keeps the larger half: 7 becomes 4 in place and 3 appended at the end, so the
  // positions of the other items do not change.
  EXPECT_EQ(Shots(g), (std::vector{4, 1, -1, 3}));
  EXPECT_FALSE(DivideAmmo(g, 1));  // a single shot
  EXPECT_FALSE(DivideAmmo(g, 2));  // not ammunition
  EXPECT_FALSE(DivideAmmo(g, 7));  // an empty slot
  // This fifth item takes the last slot. The stack of 4 could still be halved, but the new half
  // would need a slot of its own.
  g.itemsInInventory.push_back(Item(ItemId::Wood));
  EXPECT_FALSE(DivideAmmo(g, 0));  // full
  EXPECT_EQ(Shots(g), (std::vector{4, 1, -1, 3, -1}));
}

TEST_F(ItemActions, APickedItemCountsOnceAndOnlyWhereThereIsAnItem) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});
  g.itemsInInventory = {Item(ItemId::Axe), Item(ItemId::Wood), Item(ItemId::Knife), Item(ItemId::Boots)};
  // With true the call only ever adds a pick, and with false it switches the pick on or off.
  // Position 4 equals the number of items, so it is ignored.
  SelectItemOnInventory(game, g, 3, true);
  SelectItemOnInventory(game, g, 3, true);  // a second right click keeps it, once
  SelectItemOnInventory(game, g, 1, false);
  SelectItemOnInventory(game, g, 1, false);  // a second left click lets it go
  SelectItemOnInventory(game, g, 4, true);   // an empty slot
  EXPECT_EQ(game.ui.indexOfItemsSelectedToThrowAway, std::vector{3});

  // The picks are now 3 and 0, both counted before anything is removed, so Boots and Axe go
  // together. The picks must be emptied afterwards, or they would point at other items on the next
  // press. One sound covers the whole throw.
  SelectItemOnInventory(game, g, 0, false);
  ThrowAwaySelectedItems(game, g);
  EXPECT_EQ(test::Ids(g), (std::vector{ItemId::Wood, ItemId::Knife}));
  EXPECT_TRUE(game.ui.indexOfItemsSelectedToThrowAway.empty());
  EXPECT_EQ(test::CountSounds(game.cues, "item_throw_away"), 1);

  ThrowAwaySelectedItems(game, g);  // nothing picked: nothing goes
  EXPECT_EQ(g.itemsInInventory.size(), 2u);
}

TEST_F(ItemActions, TheInventoryOpensOnlyForAnActivePlayerGroupAndTheButtonToggles) {
  CharacterGroup& gang = test::PlayerGroup(game, {test::Survivor()});
  // The group is selected and has a living member, so its faction alone keeps the panel shut.
  gang.supportFaction = Faction::NpcSurvivor;
  game.ui.selectedGroup = gang.Handle();
  OnClick_OpenInventory(game, true);
  EXPECT_FALSE(game.ui.panels.groupInventory);

  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});
  game.ui.selectedGroup = g.Handle();
  // Everything that opening the inventory has to close or reset is switched on first; otherwise
  // the checks below would pass without any work being done.
  game.ui.panels.camp = true;
  game.ui.currentEncampmentBuildingOpen = 3;
  game.ui.isScrapMode = true;
  game.splitJoin.isOpen = true;
  game.ui.tutorial.isEncampmentHintShown = game.ui.tutorial.isAssignJobHintShown = true;
  OnClick_OpenInventory(game, true);
  EXPECT_TRUE(game.ui.panels.groupInventory);
  // The camp manager closes as a whole, the split lists go, and the panel hints hide.
  EXPECT_FALSE(game.ui.panels.camp);
  EXPECT_EQ(game.ui.currentEncampmentBuildingOpen, -1);
  EXPECT_FALSE(game.ui.isScrapMode);
  EXPECT_FALSE(game.splitJoin.isOpen);
  EXPECT_FALSE(game.ui.tutorial.isEncampmentHintShown || game.ui.tutorial.isAssignJobHintShown);
  OnClick_OpenInventory(game, false);  // a redraw never closes it
  EXPECT_TRUE(game.ui.panels.groupInventory);
  // The flag tells a press of the button from a redraw: true switches the panel, false leaves an
  // open one open.
  OnClick_OpenInventory(game, true);
  EXPECT_FALSE(game.ui.panels.groupInventory);
}

TEST_F(ItemActions, SevenSortPressesCycleThroughTheOrders) {
  CharacterGroup& g = test::PlayerGroup(game, {test::Survivor()});
  game.ui.selectedGroup = g.Handle();
  g.itemsInInventory = {Item(ItemId::Wood), Item(ItemId::Axe)};
  game.ui.isDisposeModeOn = true;
  std::vector<int> applied;
  // Each press applies the next order and returns its number. The eighth press wraps round to 0,
  // so the list checked below is in order 0, with the weapon before the resource.
  for (int i = 0; i < 8; ++i) applied.push_back(SortItemsButton(game));
  EXPECT_EQ(applied, (std::vector{0, 1, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(test::Ids(g), (std::vector{ItemId::Axe, ItemId::Wood}));
  // Dispose picks are positions, and sorting moves items to other positions, so a sort also ends
  // dispose mode.
  EXPECT_FALSE(game.ui.isDisposeModeOn);
}

}  // namespace
