/*
 * The camp's stores, inventory and crafting slot are tested here together with the cost tables
 * that draw on them. Resources are six counters compared as a whole, while other items go into an
 * inventory list whose order matters for eating and sorting. Costs are worked out first, with the
 * architect's discount passed in as a flag, then checked with CanPay and taken by the spending
 * calls. Most tests use a bare Location; a full map is set up only where the scrap yield depends
 * on a group at the camp.
 */
#include <gtest/gtest.h>

#include "camp_fixture.h"
#include "rules/locations/building_costs.h"
#include "rules/locations/camp_stores.h"

namespace {

// Each store is handled on its own: 5 less 2 leaves 3, while 1 less 4 is held at 0 and does not
// touch the others.
TEST(CampStores, SpendingHoldsEachStoreAtZero) {
  Location camp;
  camp.stored = ResourceAmounts{{5, 1, 3, 0, 0, 0}};
  SpendResources(camp, ResourceAmounts{{2, 4, 3, 1, 0, 0}});
  EXPECT_EQ(camp.stored, (ResourceAmounts{{3, 0, 0, 0, 0, 0}}));
  // SubtractResource takes one unit without that floor, so Tools goes from 0 to -1.
  SubtractResource(camp, Resource::Wood);
  SubtractResource(camp, Resource::Tools);
  EXPECT_EQ(camp.stored[Resource::Tools], -1);
}

// The knife is not a resource, so it changes none of the counters.
TEST(CampStores, ResourceItemsGoToTheirStore) {
  Location camp;
  AddResourceToLocation(camp, Item(ItemId::Circuits));
  AddResourceToLocation(camp, Item(ItemId::Tools));
  AddResourceToLocation(camp, Item(ItemId::Knife));
  EXPECT_EQ(camp.stored, (ResourceAmounts{{0, 0, 1, 0, 1, 0}}));
}

// The carrot goes in at place 3 and the tomato at 5. Eating the carrot removes it from the list,
// so the tomato moves down to 4.
TEST(CampStores, StorageHasNoLimitAndFoodIsEatenFirstInOrder) {
  Location camp;
  for (int i = 0; i < 500; ++i) camp.itemsInInventory.emplace_back(ItemId::Knife);
  camp.itemsInInventory.insert(camp.itemsInInventory.begin() + 3, Item(ItemId::Carrot));
  camp.itemsInInventory.insert(camp.itemsInInventory.begin() + 5, Item(ItemId::Tomato));
  EXPECT_EQ(camp.itemsInInventory.size(), 502U);
  EXPECT_EQ(camp.ConsumeFirstFood(), ItemId::Carrot);
  EXPECT_EQ(camp.itemsInInventory[4].itemID, ItemId::Tomato);
}

// A handgun gives one piece in the second and fourth stores. With a mechanic in a group on the
// camp's cell the fourth gets 2. The stores are emptied between the cases so that each yield is
// seen alone.
TEST(CampStores, ScrapYieldsWithTheMechanicsExtraPiece) {
  auto game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  AddScrappedItem(game->world, camp, ItemId::Handgun);
  EXPECT_EQ(camp.stored, (ResourceAmounts{{0, 1, 0, 1, 0, 0}}));
  CharacterGroup& g = PlayerGroupAt(*game, camp.myHexPoint);
  g.listOfCharacters[0].perks.push_back(ToInt(Profession::Mechanic));
  camp.stored = {};
  AddScrappedItem(game->world, camp, ItemId::Handgun);
  EXPECT_EQ(camp.stored, (ResourceAmounts{{0, 1, 0, 2, 0, 0}}));
  camp.stored = {};
  AddScrappedItem(game->world, camp, ItemId::ImprovedHandgun);
  AddScrappedItem(game->world, camp, ItemId::Knife);  // no mechanic pieces, no extra one
  EXPECT_EQ(camp.stored, (ResourceAmounts{{0, 1, 1, 0, 0, 0}}));
}

TEST(CampStores, SortingKeepsOrderWithinATypeAndIgnoresUnknownOrders) {
  Location camp;
  camp.itemsInInventory = {Item(ItemId::Carrot), Item(ItemId::Knife), Item(ItemId::Tomato),
                           Item(ItemId::Handgun)};
  // 7 is not a known order, so the list stays as it was.
  SortInventoryBy(camp, 7);
  EXPECT_EQ(camp.itemsInInventory[0].itemID, ItemId::Carrot);
  SortInventoryBy(camp, 5);  // food first
  ASSERT_EQ(camp.itemsInInventory.size(), 4U);
  EXPECT_EQ(camp.itemsInInventory[0].itemID, ItemId::Carrot);
  EXPECT_EQ(camp.itemsInInventory[1].itemID, ItemId::Tomato);
  // The knife now comes ahead of the food it stood behind a moment ago, so an order ranks the
  // other types as well as the one it puts first.
  SortInventoryBy(camp, 1);  // firearms first
  EXPECT_EQ(camp.itemsInInventory[0].itemID, ItemId::Handgun);
  EXPECT_EQ(camp.itemsInInventory[1].itemID, ItemId::Knife);
}

TEST(CampStores, CraftingSlots) {
  Location camp;
  // With nothing in the crafting slot this adds nothing.
  AddToInventoryItemBeingCrafted(camp);
  EXPECT_TRUE(camp.itemsInInventory.empty());
  camp.currentItemBeingCrafted = Item(ItemId::FirearmAmmunition);
  SetCraftTimesAccordingToItem(camp);
  EXPECT_EQ(camp.currentTimeToFinishCrafting, CatalogueEntry(ItemId::FirearmAmmunition).timeToMake);
  // The number is work to be taken off, not a new time to set, and the result is held at 0.
  SetCurrentTimeToFinishCrafting(camp, 1000);
  EXPECT_EQ(camp.currentTimeToFinishCrafting, 0);
  AddToInventoryItemBeingCrafted(camp);
  ASSERT_EQ(camp.itemsInInventory.size(), 1U);
  EXPECT_EQ(camp.itemsInInventory[0].uses, 20);
  // The refund still finds the ammunition's cost, so adding the item to the inventory does not
  // empty the slot; whoever ends the job has to do that.
  ReturnCraftCost(camp);
  EXPECT_EQ(camp.stored, CatalogueEntry(ItemId::FirearmAmmunition).cost);
}

// Houses go from 36, 10 and 12 to 34, 8 and 10. A cost of 1 stays at 1, and a store that costs
// nothing stays at 0 and does not rise to 1.
TEST(BuildingCosts, TheArchitectTakesTwoOffNeverBelowOne) {
  EXPECT_EQ(ConstructionCost(Building::Houses, true), (ResourceAmounts{{34, 8, 10, 0, 0, 0}}));
  EXPECT_EQ(ConstructionCost(Building::CansAndWire, true), (ResourceAmounts{{0, 1, 1, 0, 0, 0}}));
  EXPECT_EQ(ConstructionCost(Building::Houses, false), (ResourceAmounts{{36, 10, 12, 0, 0, 0}}));
  Location camp;
  EXPECT_EQ(RepairCost(camp, Building::RadioTower, true), (ResourceAmounts{{0, 1, 1, 1, 1, 1}}));
  EXPECT_EQ(UpgradeCost(Building::Wall, false), (ResourceAmounts{{10, 60, 20, 0, 0, 0}}));
}

// The concrete flag is read from the camp that is passed in, so one camp's upgrade leaves the
// repair cost of another unchanged.
TEST(BuildingCosts, TheWallsRepairFollowsItsConcrete) {
  Location camp;
  EXPECT_EQ(RepairCost(camp, Building::Wall, false), (ResourceAmounts{{6, 0, 0, 0, 0, 0}}));
  camp.hasConcreteWall = true;
  EXPECT_EQ(RepairCost(camp, Building::Wall, false), (ResourceAmounts{{8, 16, 2, 0, 0, 0}}));
  Location other;  // another camp's wall is its own
  EXPECT_EQ(RepairCost(other, Building::Wall, false), (ResourceAmounts{{6, 0, 0, 0, 0, 0}}));
}

TEST(BuildingCosts, ArchitectOfTheGroupAndPaying) {
  CharacterGroup g;
  g.listOfCharacters.push_back(Survivor());
  g.listOfCharacters[0].perks.push_back(ToInt(Profession::Architect));
  EXPECT_TRUE(HasArchitect(g));
  // An architect with no health left gives no discount.
  g.listOfCharacters[0].currentHealth = 0;
  EXPECT_FALSE(HasArchitect(g));

  Location camp;
  camp.stored[Resource::Wood] = 35;
  EXPECT_FALSE(CanPay(camp, ConstructionCost(Building::Houses, false)));
  // The discounted price is 34, 8 and 10, so two of the stores match it exactly, and an exact
  // match is enough.
  camp.stored = ResourceAmounts{{35, 8, 10, 0, 0, 0}};
  EXPECT_TRUE(CanPay(camp, ConstructionCost(Building::Houses, true)));
  SpendResourcesByCost(nullptr, kFarmExtensionCost);  // no camp: nothing happens
  SpendResourcesByCost(&camp, ResourceAmounts{{40, 0, 0, 0, 0, 0}});
  EXPECT_EQ(camp.stored[Resource::Wood], 0);
}

}  // namespace
