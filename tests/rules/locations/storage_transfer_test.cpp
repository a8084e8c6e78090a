/*
 * Moves items between a group's inventory and a camp's storage, and scraps them for resources. A
 * press names a list position and a kind of click, and scrap mode, the confirmation setting and
 * the free room decide whether the item moves, is scrapped, raises a question or is refused with a
 * console line. A pending question lives in the game's UI state and holds only as long as both
 * lists stay unchanged. The fixture's camp is a separate object passed to each call, while the
 * group belongs to the game.
 */
#include "rules/locations/storage_transfer.h"

#include <gtest/gtest.h>

#include "model/game_manager.h"

namespace {

class StorageTab : public testing::Test {
 protected:
  // Confirmation is switched off here, so a test that wants the question has to turn it on itself.
  // The group pointer refers to an entry in the game's own list and stays usable as long as the
  // game does.
  StorageTab() {
    group = &game.world.listOfCharacterGroups.HandOut();
    group->supportFaction = Faction::Survivor;
    group->isCharacterGroupActive = true;
    // Strength 0 and no perk: each member carries 3.
    group->listOfCharacters.resize(1);
    group->listOfCharacters[0].currentHealth = 10;
    game.settings.scrapConfirmation = false;
  }
  // The console starts with one part, which is taken off so that a fresh game counts as 0 lines.
  std::size_t Lines() const { return game.console.parts.size() - 1; }

  GameManager game;
  Location camp;
  CharacterGroup* group = nullptr;
};

TEST_F(StorageTab, APlainClickTakesAStoredItemWhileTheGroupHasRoom) {
  camp.itemsInInventory = {Item(ItemId::Knife), Item(ItemId::Toaster)};
  // Positions count from 0, so 1 is the toaster and the knife stays behind.
  PressStoredItem(game, camp, *group, 1, StoragePress::Left);
  ASSERT_EQ(group->itemsInInventory.size(), 1u);
  EXPECT_EQ(group->itemsInInventory[0].itemID, ItemId::Toaster);
  EXPECT_EQ(camp.itemsInInventory.size(), 1u);

  // One member carries 3, so the toaster is kept and two pieces of wood fill the rest. The group
  // is now exactly full.
  group->itemsInInventory.resize(static_cast<std::size_t>(group->GetMaxCarryValue()), Item(ItemId::Wood));
  game.ui.isScrapMode = true;  // full: the capacity line, in scrap mode too
  PressStoredItem(game, camp, *group, 0, StoragePress::Left);
  EXPECT_EQ(camp.itemsInInventory.size(), 1u);
  EXPECT_EQ(Lines(), 1u);
  // A position past the end is ignored before the room is looked at: the group is still full, yet
  // no second capacity line appears.
  PressStoredItem(game, camp, *group, 5, StoragePress::Left);  // no such item
  EXPECT_EQ(Lines(), 1u);
}

TEST_F(StorageTab, StoringPutsResourcesInTheirStoreAndTheRestInTheStorage) {
  group->itemsInInventory = {Item(ItemId::Wood), Item(ItemId::Axe)};
  PressGroupItemInStorage(game, camp, *group, 0, StoragePress::Left);
  // Position 0 is pressed twice on purpose: once the wood is gone, the axe has moved up to it.
  // Wood becomes a count in the resource store, while the axe stays an item.
  PressGroupItemInStorage(game, camp, *group, 0, StoragePress::Left);
  EXPECT_TRUE(group->itemsInInventory.empty());
  EXPECT_EQ(camp.stored[Resource::Wood], 1);
  ASSERT_EQ(camp.itemsInInventory.size(), 1u);
  EXPECT_EQ(camp.itemsInInventory[0].itemID, ItemId::Axe);
}

TEST_F(StorageTab, ScrappingTakesOnlyTheKindsThatCanBeScrapped) {
  camp.itemsInInventory = {Item(ItemId::Toaster), Item(ItemId::Handgun), Item(ItemId::CannedFood),
                           Item(ItemId::FirstAidKit)};
  PressStoredItem(game, camp, *group, 1, StoragePress::Right);  // a firearm, pressed right: nothing
  PressStoredItem(game, camp, *group, 2, StoragePress::Right);  // food pressed right: the line
  // Food and the first aid kit each add a line, and the firearm adds none, which gives the two
  // lines expected below.
  PressStoredItem(game, camp, *group, 3, StoragePress::Control);
  EXPECT_EQ(camp.itemsInInventory.size(), 4u);
  EXPECT_EQ(Lines(), 2u);

  // The refused presses must not have started a save. The routine is looked up by its owner and
  // its name together.
  EXPECT_FALSE(game.routines.IsRunning(&game.event, "SaveLateGame"));
  PressStoredItem(game, camp, *group, 0, StoragePress::Right);
  EXPECT_EQ(camp.itemsInInventory.size(), 3u);
  EXPECT_FALSE(camp.stored.IsZero());
  EXPECT_TRUE(game.routines.IsRunning(&game.event, "SaveLateGame")) << "a scrap is saved at once";
  game.ui.isScrapMode = true;
  // The toaster has gone, so the handgun is now at position 0. A right click left it alone before,
  // but in scrap mode a plain click scraps it.
  PressStoredItem(game, camp, *group, 0, StoragePress::Left);  // the firearm, by a plain click
  EXPECT_EQ(camp.itemsInInventory.size(), 2u);

  game.settings.scrapConfirmation = true;  // asked first: nothing goes yet
  camp.itemsInInventory.push_back(Item(ItemId::Toaster));
  // Canned food and the first aid kit are still at 0 and 1, so the new toaster is at 2.
  PressStoredItem(game, camp, *group, 2, StoragePress::Right);
  EXPECT_EQ(camp.itemsInInventory.size(), 3u);
}

// The question is raised twice for the handgun, answered with No and then with Yes. No leaves the
// storage as it was and closes the question, so that items can be pressed again.
TEST_F(StorageTab, TheScrapQuestionScrapsTheItemAskedAboutAndSaysWhatItGave) {
  game.settings.scrapConfirmation = true;
  group->listOfCharacters[0].perks.clear();
  camp.itemsInInventory = {Item(ItemId::Knife), Item(ItemId::Handgun)};
  game.ui.isScrapMode = true;
  PressStoredItem(game, camp, *group, 1, StoragePress::Left);
  ASSERT_TRUE(game.ui.scrapQuestion.isShown);
  PressStoredItem(game, camp, *group, 0, StoragePress::Left);  // the lists wait for the answer
  EXPECT_EQ(camp.itemsInInventory.size(), 2u);
  PressConfirmScrapNo(game);
  EXPECT_FALSE(game.ui.scrapQuestion.isShown);
  EXPECT_EQ(camp.itemsInInventory.size(), 2u);

  PressStoredItem(game, camp, *group, 1, StoragePress::Left);
  // Yes is given no position. The item is the one remembered from the press that raised the
  // question.
  EXPECT_TRUE(PressConfirmScrapYes(game, camp, *group));
  ASSERT_EQ(camp.itemsInInventory.size(), 1u);
  EXPECT_EQ(camp.itemsInInventory[0].itemID, ItemId::Knife);
  EXPECT_EQ(camp.stored[Resource::ConstructionMaterials], 1);
  EXPECT_EQ(camp.stored[Resource::MechanicPieces], 1);
  // The console keeps a line break as a part of its own.
  const std::vector<std::string> tail(game.console.parts.end() - 3, game.console.parts.end());
  // The heading and each resource gained end up as separate parts, so one scrapped handgun
  // accounts for the last three.
  EXPECT_EQ(tail, (std::vector<std::string>{"<color=#ffdb00>Handgun scrapped for: </color>",
                                            "1 Cons. Materials", "1 Mech. Pieces"}));
}

TEST_F(StorageTab, AnyChangeOfEitherListClosesTheQuestionWithoutScrapping) {
  game.settings.scrapConfirmation = true;
  camp.itemsInInventory = {Item(ItemId::Knife), Item(ItemId::Axe)};
  PressStoredItem(game, camp, *group, 1, StoragePress::Right);
  ASSERT_TRUE(game.ui.scrapQuestion.isShown);
  // The question was about position 1. With the knife erased the axe slides to 0, so acting on the
  // remembered position would miss the item. Yes must therefore return false and give nothing.
  camp.itemsInInventory.erase(camp.itemsInInventory.begin());  // a turn's feeding, a sort…
  EXPECT_FALSE(PressConfirmScrapYes(game, camp, *group));
  EXPECT_EQ(camp.itemsInInventory.size(), 1u);
  EXPECT_TRUE(camp.stored.IsZero());

  PressStoredItem(game, camp, *group, 0, StoragePress::Right);
  // The item asked about lies in the storage, yet a change in the group's list closes the question
  // as well.
  group->itemsInInventory.push_back(Item(ItemId::Wood));
  CloseScrapQuestionIfListsChanged(game, camp, *group);
  EXPECT_FALSE(game.ui.scrapQuestion.isShown);
}

TEST_F(StorageTab, ImprovedItemsScrapForTheHeadingAlone) {
  group->itemsInInventory = {Item(ItemId::ImprovedHandgun)};
  game.settings.scrapConfirmation = true;
  game.ui.isScrapMode = true;
  // The item comes from the group's side this time, so Yes has to remove it from the group and not
  // from the storage.
  PressGroupItemInStorage(game, camp, *group, 0, StoragePress::Left);
  EXPECT_TRUE(PressConfirmScrapYes(game, camp, *group));
  EXPECT_TRUE(group->itemsInInventory.empty());
  // The heading is the very last part, so no resource line follows it.
  EXPECT_EQ(game.console.parts.back(), "<color=#ffdb00>Improved Handgun scrapped for: </color>");
}

TEST_F(StorageTab, ResourcesComeOutOneAtATimeWhileTheGroupHasRoom) {
  camp.stored[Resource::Tools] = 1;
  // The last argument is the number of the resource button: 2 gives tools and, further down, 0
  // gives wood.
  PressSendResourceToInventory(game, camp, *group, 2);
  ASSERT_EQ(group->itemsInInventory.size(), 1u);
  EXPECT_EQ(group->itemsInInventory[0].itemID, ItemId::Tools);
  EXPECT_EQ(camp.stored[Resource::Tools], 0);
  PressSendResourceToInventory(game, camp, *group, 2);  // an empty store gives nothing, says nothing
  EXPECT_EQ(group->itemsInInventory.size(), 1u);
  // The count is taken after the silent press on the empty store, so the one extra line belongs to
  // the refusal for lack of room.
  const std::size_t lines = Lines();
  camp.stored[Resource::Wood] = 5;
  group->itemsInInventory.resize(static_cast<std::size_t>(group->GetMaxCarryValue()), Item(ItemId::Knife));
  PressSendResourceToInventory(game, camp, *group, 0);
  EXPECT_EQ(camp.stored[Resource::Wood], 5);
  EXPECT_EQ(Lines(), lines + 1);
}

TEST_F(StorageTab, TheTabOpensWithScrapModeOffAndNoQuestion) {
  game.ui.panels.camp = true;
  game.ui.isScrapMode = true;
  // Scrap mode and the question are left on as if from an earlier visit. Opening the tab has to
  // clear both, or the first plain click could scrap an item.
  game.ui.scrapQuestion.isShown = true;
  PressButtonSetStorage(game);
  EXPECT_TRUE(game.ui.isStorageTabShown);
  EXPECT_FALSE(game.ui.isScrapMode);
  EXPECT_FALSE(game.ui.scrapQuestion.isShown);
  PressSetScrapMode(game);
  EXPECT_TRUE(game.ui.isScrapMode);
  PressButtonSetBuildings(game);
  EXPECT_FALSE(game.ui.isStorageTabShown);
}

}  // namespace
