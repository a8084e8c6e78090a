/*
 * Checks the rules for what a CharacterGroup carries: capacity, ammunition stacks, sorting,
 * removal and the sorting of items into kinds. Each test builds a group directly, without a game,
 * because the functions here work on the group alone. Members set the capacity, while
 * itemsInInventory holds the entries in a meaningful order, so most checks compare whole ordered
 * lists. Ammo makes a stack of a given size, and Shots turns an inventory back into plain numbers
 * for such a comparison.
 */
#include "rules/survivors/inventory.h"

#include "rules/survivors/fixture.h"

namespace {

using test::Fill;
using test::Ids;
using test::Survivor;
using enum ItemId;

CharacterGroup GroupOf(std::vector<CharacterStats> members) {
  CharacterGroup g;
  g.listOfCharacters = std::move(members);
  return g;
}

Item Ammo(int shots) {
  Item a{FirearmAmmunition};
  a.uses = shots;
  return a;
}

// Entries that are not ammunition become -1 instead of being skipped, so the result also proves
// that they kept their place.
std::vector<int> Shots(const CharacterGroup& g) {
  std::vector<int> shots;
  for (const Item& i : g.itemsInInventory) shots.push_back(i.IsAmmoStack() ? i.uses : -1);
  return shots;
}

// The second argument of Survivor drives the capacity: a student with 2 carries 5 and one with 1
// carries 4.
TEST(Inventory, TheDeadKeepTheirCarryValueUntilTheyLeaveTheList) {
  CharacterGroup g =
      GroupOf({Survivor(Profession::Student, 2), test::Dead(Survivor(Profession::Student, 1))});
  EXPECT_EQ(g.GetMaxCarryValue(), 5 + 4);
  EXPECT_EQ(GetCarryValueOfTheDead(g), 4);  // the last four slots show the dead's marks
  g.listOfCharacters.pop_back();
  EXPECT_EQ(g.GetMaxCarryValue(), 5);
  EXPECT_EQ(GetCarryValueOfTheDead(g), 0);
}

TEST(Inventory, FullAtCapacityAndStillFullAboveIt) {
  // Zero items in zero slots already count as full, so a group without members can take nothing.
  CharacterGroup empty;
  EXPECT_EQ(empty.GetMaxCarryValue(), 0);
  EXPECT_TRUE(empty.InventoryIsFull());

  CharacterGroup g = GroupOf({Survivor(Profession::Student, 6)});  // carries 9
  Fill(g, Knife, 8);
  EXPECT_FALSE(g.InventoryIsFull());
  Fill(g, Knife, 1);
  EXPECT_TRUE(g.InventoryIsFull());
  // The tenth item on nine slots shows that fullness must hold at or above capacity; a test for
  // equality would report room again here.
  GiveItemToGroupAccordingToID(g, Wood);  // appended without a room test
  EXPECT_TRUE(g.InventoryIsFull());
  EXPECT_EQ(GetCarryValuesFormattedString(g), "10/9");
}

struct AmmoCase {
  std::vector<int> stacks;  // -1 a grenade
  int inserted;
  std::vector<int> expected;
};

class InsertAmmoCases : public ::testing::TestWithParam<AmmoCase> {};

TEST_P(InsertAmmoCases, TopsUpStacksInOrderAndAppendsTheRest) {
  CharacterGroup g;
  for (const int s : GetParam().stacks) g.itemsInInventory.push_back(s < 0 ? Item{Grenade} : Ammo(s));
  InsertAmmo(g, GetParam().inserted);
  EXPECT_EQ(Shots(g), GetParam().expected);
}

// A stack holds at most 100 shots. With {60, 95} and 50 inserted, 40 fill the first stack, 5 fill
// the second and the last 5 open a new one. An exact fit or an insert of 0 must leave no empty
// stack behind, and a grenade is passed over in place.
INSTANTIATE_TEST_SUITE_P(Stacks, InsertAmmoCases,
                         ::testing::Values(AmmoCase{{60, 95}, 50, {100, 100, 5}}, AmmoCase{{60}, 40, {100}},
                                           AmmoCase{{100, 80}, 30, {100, 100, 10}}, AmmoCase{{70}, 30, {100}},
                                           AmmoCase{{60}, 0, {60}}, AmmoCase{{}, 0, {}},
                                           AmmoCase{{-1, 90}, 20, {-1, 100, 10}}, AmmoCase{{}, 100, {100}}));

TEST(Inventory, SortKeepsEveryEntryAndTheOrderWithinAType) {
  CharacterGroup g;
  g.itemsInInventory = {Item{Wood}, Item{Knife}, Item{Grenade},    Item{Handgun},      Item{ProximityMine},
                        Ammo(30),   Item{Axe},   Item{CannedFood}, Item{LeatherJacket}};
  SortInventoryBy(g, 0);
  EXPECT_EQ(Ids(g), (std::vector<ItemId>{Knife, Axe, Handgun, Grenade, ProximityMine, FirearmAmmunition,
                                         LeatherJacket, CannedFood, Wood}));
  // This sorts the result of order 0, not the first list. The groups of types change places, yet
  // Knife stays before Axe and Grenade before ProximityMine.
  SortInventoryBy(g, 6);
  EXPECT_EQ(Ids(g), (std::vector<ItemId>{Wood, CannedFood, LeatherJacket, Knife, Axe, Handgun, Grenade,
                                         ProximityMine, FirearmAmmunition}));
  for (int order = 0; order < kSortOrderCount; ++order) {
    SortInventoryBy(g, order);
    EXPECT_EQ(g.itemsInInventory.size(), 9u) << order;
  }
  CharacterGroup empty;
  SortInventoryBy(empty, 3);
  EXPECT_TRUE(empty.itemsInInventory.empty());
}

TEST(Inventory, RemovalsByPositionIdAndResource) {
  CharacterGroup g;
  g.itemsInInventory = {Item{Knife}, Item{Axe}, Item{Katana}, Item{Crowbar}};
  // Positions mean the list as it was before the call. Once Katana is gone Crowbar moves into
  // position 2, so the repeated 2 must not take it, and 9 lies past the end and does nothing.
  RemoveItemsAt(g, {2, 0, 2, 9});
  EXPECT_EQ(Ids(g), (std::vector<ItemId>{Axe, Crowbar}));

  g.itemsInInventory = {Item{Wood}, Item{Tools}, Item{Wood}, Item{Wood}, Item{Tools}};
  ResourceAmounts spend;
  spend[Resource::Wood] = 2;
  spend[Resource::Tools] = 1;
  // Three of the five entries are spent, which leaves one Wood and one Tools.
  SpendResources(g, spend);
  EXPECT_EQ(Ids(g), (std::vector<ItemId>{Wood, Tools}));

  g.itemsInInventory = {Item{JerryCan}, Item{Knife}, Item{JerryCan}};
  // Only the can in front of the knife goes; the one behind it stays for the next call.
  EXPECT_TRUE(RemoveFirstItemWithId(g, JerryCan));
  EXPECT_EQ(Ids(g), (std::vector<ItemId>{Knife, JerryCan}));
  RemoveItemsWithId(g, JerryCan);
  EXPECT_EQ(Ids(g), (std::vector<ItemId>{Knife}));
  EXPECT_FALSE(RemoveFirstItemWithId(g, MedicBag));
}

TEST(Inventory, MinesAreNoThrowables) {
  CharacterGroup g;
  Fill(g, ProximityMine, 2);
  EXPECT_FALSE(HasAnyThrowableItem(g));
  EXPECT_TRUE(HasItemWithId(g, ProximityMine));
  Fill(g, CocktailMolotov, 1);
  EXPECT_TRUE(HasAnyThrowableItem(g));
}

TEST(Inventory, IndexAreJustWood) {
  CharacterGroup g;
  g.itemsInInventory = {Item{Wood}, Item{Knife}, Item{Wood}};
  // No positions at all count as just wood, since none of them names anything else.
  EXPECT_TRUE(IndexAreJustWood(g, {}));
  EXPECT_TRUE(IndexAreJustWood(g, {0, 2}));
  EXPECT_FALSE(IndexAreJustWood(g, {0, 1}));
}

// The loot tests expect the same numbers from the zones, such as 3 for medical finds and 6 for
// firearms.
TEST(Inventory, FoundItemKinds) {
  EXPECT_EQ(ReturnTypeOfItem(Item{Grenade}), 0);
  EXPECT_EQ(ReturnTypeOfItem(Item{Handgun}), 6);
  EXPECT_EQ(ReturnTypeOfItem(Item{LeatherJacket}), 1);
  EXPECT_EQ(ReturnTypeOfItem(Item{Binoculars}), 2);
  EXPECT_EQ(ReturnTypeOfItem(Item{Painkiller}), 3);
  EXPECT_EQ(ReturnTypeOfItem(Item{Tomato}), 5);
  EXPECT_EQ(ReturnTypeOfItem(Item{Circuits}), 4);
}

}  // namespace
