/*
 * Checks what UpdateCharacterAfterMove does once a group has reached its cell. At the camp it can
 * move resources from the group's inventory to the stores and marks the group as shown inside;
 * elsewhere it clears that state.
 */
#include "rules/locations/group_arrival.h"

#include <gtest/gtest.h>

#include "camp_fixture.h"

namespace {

TEST(GroupArrival, AtItsCampTheGroupStoresItsResourcesWhenTheOptionIsOn) {
  for (const bool autoStore : {true, false}) {
    std::unique_ptr<GameManager> game = BareMap(5);
    Location& camp = CampAtMiddle(*game);
    CharacterGroup& group = PlayerGroupAt(*game, camp.myHexPoint);
    game->settings.hasAutoStore = autoStore;
    group.itemsInInventory = {Item(ItemId::Wood), Item(ItemId::Knife), Item(ItemId::Tools),
                              Item(ItemId::Wood), Item(ItemId::Wood),  Item(ItemId::Tools)};
    // The console may already hold lines, so the count is taken first. Five items are stored, yet
    // they produce one line together.
    const std::size_t lines = game->console.parts.size();
    UpdateCharacterAfterMove(*game, group);
    if (autoStore) {
      ASSERT_EQ(group.itemsInInventory.size(), 1u);
      EXPECT_EQ(group.itemsInInventory[0].itemID, ItemId::Knife);
      EXPECT_EQ(camp.stored[Resource::Wood], 3);
      EXPECT_EQ(camp.stored[Resource::Tools], 2);
      EXPECT_EQ(game->console.parts.size(), lines + 1);
    } else {
      // With the option off nothing moves, but the camp still shows the group inside.
      EXPECT_EQ(group.itemsInInventory.size(), 6u);
      EXPECT_TRUE(camp.stored.IsZero());
    }
    // The camp's label shows the group inside, and stops once it walks off.
    EXPECT_EQ(camp.groupShownInside, group.Handle());
  }
}

TEST(GroupArrival, NothingIsStoredOrShownAwayFromAPlace) {
  std::unique_ptr<GameManager> game = BareMap(5);
  CharacterGroup& group = PlayerGroupAt(*game, Middle(*game));
  group.itemsInInventory = {Item(ItemId::Wood)};
  // Starts with an outdated flag, as left by a group that has just walked out, so the call has to
  // clear it.
  group.isInsidePlace = true;
  UpdateCharacterAfterMove(*game, group);
  EXPECT_EQ(group.itemsInInventory.size(), 1u);
  EXPECT_FALSE(group.isInsidePlace);
}

}  // namespace
