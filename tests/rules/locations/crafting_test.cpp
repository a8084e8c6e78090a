/*
 * Crafting is followed from the item lists through accepting, cancelling and finishing. Accepting
 * checks the building and the stores, pays the full cost and fills a slot; the workshop and the
 * laboratory each have their own slot, so each can be busy alone. Cancelling gives the cost back
 * and empties the slot, and AdvanceCampCrafting delivers a finished item and may start it again.
 * The jobs of the group's members have to follow the slot, or crafters would be left working on
 * nothing.
 */
#include <gtest/gtest.h>

#include "camp_fixture.h"
#include "rules/locations/crafting.h"
#include "rules/turns/turn_places.h"

namespace {

// The camp and group refer into the game, so the game is declared first. Both buildings are marked
// as built, because accepting an item is refused without the one that makes it.
struct Workshop {
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CharacterGroup& group = PlayerGroupAt(*game, camp.myHexPoint, 2);

  Workshop() {
    camp.hasThisBuilding[Index(Building::Workshop)] = true;
    camp.hasThisBuilding[Index(Building::Laboratory)] = true;
  }
  void Stock(int each) { camp.stored = {{each, each, each, each, each, each}}; }
};

const ResourceAmounts& CostOf(ItemId id) { return CatalogueEntry(id).cost; }

TEST(Crafting, TheListsOfferOnlyBasicItems) {
  EXPECT_EQ(CraftableItems(CraftTab::Firearms).size(), 11u);
  EXPECT_EQ(CraftableItems(CraftTab::Melee).size(), 6u);
  EXPECT_EQ(CraftableItems(CraftTab::Others).size(), 14u);
  EXPECT_EQ(CraftableItems(CraftTab::Consumables).size(), 5u);
  // The listed item carries the uses it will have once made, 20 for ammunition, and not only its
  // id.
  EXPECT_EQ(CraftableItem(ItemId::FirearmAmmunition).uses, 20);
}

TEST(Crafting, AcceptingPaysTheWholeCostOnceAndMakesOneThingAtATime) {
  Workshop w;
  w.Stock(100);
  ASSERT_TRUE(AcceptCraftItem(*w.game, w.camp, ItemId::Shotgun));
  ASSERT_TRUE(w.camp.currentItemBeingCrafted);
  EXPECT_EQ(w.camp.currentTimeToFinishCrafting, CatalogueEntry(ItemId::Shotgun).timeToMake);
  EXPECT_EQ(w.camp.stored[Resource::ConstructionMaterials],
            100 - CostOf(ItemId::Shotgun)[Resource::ConstructionMaterials]);
  const ResourceAmounts after = w.camp.stored;
  // The refusal comes before any payment, so the stores are the same afterwards. The first aid kit
  // is accepted because it goes into the laboratory's slot.
  EXPECT_FALSE(AcceptCraftItem(*w.game, w.camp, ItemId::Knife));  // the workshop is busy
  EXPECT_EQ(w.camp.stored, after);
  EXPECT_TRUE(AcceptCraftItem(*w.game, w.camp, ItemId::FirstAidKit));  // the laboratory is not
  EXPECT_EQ(w.camp.currentMedBeingCrafted->itemID, ItemId::FirstAidKit);
}

// The stores are set to exactly the cost, which is enough. Then each column in turn is put one
// short, which must be refused by the check and again by accepting, with the slot left empty.
TEST(Crafting, AShortColumnRefusesAndTheStoresAreTestedAgainOnAccepting) {
  Workshop w;
  const ResourceAmounts cost = CostOf(ItemId::AssaultRifle);
  w.camp.stored = cost;
  EXPECT_TRUE(CanCraftItemWithCost(w.camp, Item(ItemId::AssaultRifle)));
  for (std::size_t i = 0; i < kResourceCount; ++i) {
    // A column the item does not use cannot cause a refusal, so it is skipped.
    if (cost.amount[i] <= 0) continue;
    w.camp.stored = cost;
    --w.camp.stored.amount[i];
    EXPECT_FALSE(CanCraftItemWithCost(w.camp, Item(ItemId::AssaultRifle))) << i;
    EXPECT_FALSE(AcceptCraftItem(*w.game, w.camp, ItemId::AssaultRifle)) << i;
    EXPECT_FALSE(w.camp.currentItemBeingCrafted);
  }
  // An item the workshop does not make, and a camp without the building, are refused too.
  w.Stock(100);
  EXPECT_FALSE(AcceptCraftItem(*w.game, w.camp, ItemId::RocketLauncher));
  w.camp.hasThisBuilding[Index(Building::Laboratory)] = false;
  EXPECT_FALSE(AcceptCraftItem(*w.game, w.camp, ItemId::Painkiller));
}

// Only 1 is left of the work, yet the refund is the whole cost and brings every store back to 50.
TEST(Crafting, CancellingAfterWorkReturnsTheFullCostAndFreesTheCrafters) {
  Workshop w;
  w.Stock(50);
  ASSERT_TRUE(AcceptCraftItem(*w.game, w.camp, ItemId::Katana));
  w.camp.currentTimeToFinishCrafting = 1;
  w.group.listOfCharacters[0].currentJob = Job::Crafting;
  w.group.listOfCharacters[1].currentJob = Job::Producing;
  EXPECT_TRUE(CancelCraftItem(*w.game, w.camp, &w.group));
  EXPECT_EQ(w.camp.stored, (ResourceAmounts{{50, 50, 50, 50, 50, 50}}));
  EXPECT_FALSE(w.camp.currentItemBeingCrafted);
  EXPECT_EQ(w.group.listOfCharacters[0].currentJob, Job::None);
  // Cancelling frees only members whose job is Crafting; one who is producing keeps that job.
  EXPECT_EQ(w.group.listOfCharacters[1].currentJob, Job::Producing);
  // The emptied slot is what stops a second refund.
  EXPECT_FALSE(CancelCraftItem(*w.game, w.camp, &w.group));  // nothing left to refund
  EXPECT_EQ(w.camp.stored, (ResourceAmounts{{50, 50, 50, 50, 50, 50}}));
}

// The stores hold twice the cost. Accepting pays the first half, and finishing the first batch
// pays the second half for a new one, which leaves the stores at zero.
TEST(Crafting, AutoCraftRepeatsTheFinishedItemWhileTheStoresPay) {
  Workshop w;
  const ResourceAmounts cost = CostOf(ItemId::FirearmAmmunition);
  w.camp.stored = cost;
  for (std::size_t i = 0; i < kResourceCount; ++i) w.camp.stored.amount[i] *= 2;
  w.camp.isAutoCraftOn = true;
  ASSERT_TRUE(AcceptCraftItem(*w.game, w.camp, ItemId::FirearmAmmunition));
  w.group.listOfCharacters[0].currentJob = Job::Crafting;
  // Setting the time to 0 takes the place of the turns of work, so the next advance finishes the
  // item.
  w.camp.currentTimeToFinishCrafting = 0;
  AdvanceCampCrafting(*w.game, w.camp);
  ASSERT_EQ(w.camp.itemsInInventory.size(), 1u);
  EXPECT_EQ(w.camp.itemsInInventory[0].uses, 20);
  ASSERT_TRUE(w.camp.currentItemBeingCrafted);  // started again and paid again
  EXPECT_TRUE(w.camp.stored.IsZero());
  // The crafter keeps the job across the automatic restart, with no need to be assigned again.
  EXPECT_EQ(w.group.listOfCharacters[0].currentJob, Job::Crafting);
  // The second batch is delivered as well, but the stores cannot pay for a third, so the slot is
  // emptied and the crafter is freed.
  w.camp.currentTimeToFinishCrafting = 0;
  AdvanceCampCrafting(*w.game, w.camp);
  EXPECT_EQ(w.camp.itemsInInventory.size(), 2u);
  EXPECT_FALSE(w.camp.currentItemBeingCrafted);  // nothing left to pay with
  EXPECT_EQ(w.group.listOfCharacters[0].currentJob, Job::None);
}

}  // namespace
