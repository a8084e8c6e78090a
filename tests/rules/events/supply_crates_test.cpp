/*
 * These tests follow a supply crate through its whole life: the choice of a cell, the fall, the
 * landing, the taking, and the count of active crates that is kept in the world and written to the
 * save file. The crate's own state sits on its map cell, while currentSuppliesActive is shared by
 * the whole world, so a drop and a pickup have to change both together. Time moves only through
 * the fixture's Run, and the landing is judged against the real-time clock.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/store.h"
#include "quest_fixture.h"
#include "rules/events/supply_crates.h"
#include "rules/world/sites.h"
#include "save/save_file.h"
#include "save/world_record.h"

namespace {

using test::QuestWorld;

engine::HexPoint Middle(const GameManager& game) {
  return game.world.cells[static_cast<std::size_t>(game.world.MiddleCellIndex())].myHexPoint;
}

// No crate is dropped between the draws, so the forty picks face the same map. A pick has to lie
// at least 2 steps from the middle cell and at most width - 2.
TEST_F(QuestWorld, ACrateLandsOnlyWhereItMay) {
  for (int drop = 0; drop < 40; ++drop) {
    const auto cell = ChooseSupplyCrateCell(game);
    ASSERT_TRUE(cell.has_value());
    const WalkableNodeCell& node = *game.world.Cell(*cell);
    const int fromMiddle = engine::HexDistance(*cell, Middle(game));
    EXPECT_GT(fromMiddle, 1);
    EXPECT_LE(fromMiddle, game.world.width - 2);
    EXPECT_FALSE(node.isForest || node.isMountain);
    EXPECT_FALSE(IsPointInDistanceFromOtherLocation(game.world, *cell, 2));
    EXPECT_FALSE(IsPointInDistanceFromOtherTempLocation(game.world, *cell, 2));
  }
}

// With a crate on every cell the choice comes back empty instead of doubling up, so a caller must
// check the optional before using it.
TEST_F(QuestWorld, ACrateIsRefusedOnACellThatHoldsOne) {
  for (WalkableNodeCell& cell : game.world.cells) {
    cell.hasSupplyCrate = true;
  }
  EXPECT_FALSE(ChooseSupplyCrateCell(game).has_value());
  // With every other cell holding a crate, a drop only ever picks a cell without one.
  for (WalkableNodeCell& cell : game.world.cells) cell.hasSupplyCrate = cell.numberInGrid % 2 == 0;
  // Cells with an even numberInGrid were just marked, which leaves the odd ones to choose from.
  for (int drop = 0; drop < 20; ++drop) {
    const auto cell = ChooseSupplyCrateCell(game);
    ASSERT_TRUE(cell.has_value());
    EXPECT_FALSE(game.world.Cell(*cell)->hasSupplyCrate);
  }
}

// The cell counts as holding a crate from the first moment of the fall, but shows it as landed
// only later: not yet after Run(4), and yes after 4.3 in all.
TEST_F(QuestWorld, TheFallHoldsTheCrateAtOnceAndShowsItLandedAfterward) {
  WalkableNodeCell& cell = *game.world.Cell(*ChooseSupplyCrateCell(game));
  SetSupplyCrateFalling(game, cell);
  EXPECT_TRUE(cell.hasSupplyCrate);
  EXPECT_EQ(game.world.currentSuppliesActive, 1);
  const auto now = [this] { return game.clock.RealNow().count(); };
  EXPECT_FALSE(IsSupplyCrateLanded(cell, now()));
  Run(4);
  EXPECT_FALSE(IsSupplyCrateLanded(cell, now()));
  Run(0.3);  // it lands as the falling one fades
  // The falling flag and the landed view overlap for a short while, so neither may be taken as the
  // opposite of the other.
  EXPECT_TRUE(cell.isSupplyCrateFalling);
  EXPECT_TRUE(IsSupplyCrateLanded(cell, now()));
  Run(0.5);
  EXPECT_TRUE(IsSupplyCrateLanded(cell, now()));
  GrabSupplyCrate(game, cell);
  EXPECT_FALSE(IsSupplyCrateLanded(cell, now()));
  EXPECT_EQ(game.world.currentSuppliesActive, 0);
}

// The crate is taken at 2, and Run(3) then carries the clock to 5, past the point where it would
// have landed. The rest of the fall must not bring the crate back or count it off twice.
TEST_F(QuestWorld, ACrateTakenInItsFallIsNotShownLanded) {
  WalkableNodeCell& cell = *game.world.Cell(*ChooseSupplyCrateCell(game));
  SetSupplyCrateFalling(game, cell);
  Run(2);
  GrabSupplyCrate(game, cell);
  Run(3);
  EXPECT_FALSE(cell.isSupplyCrateFalling);
  EXPECT_FALSE(IsSupplyCrateLanded(cell, game.clock.RealNow().count()));
  EXPECT_EQ(game.world.currentSuppliesActive, 0);
}

// A group with no room leaves the crate and the count as they were.
TEST_F(QuestWorld, AGroupTakesWhatFitsOrLeavesTheCrateWhenFull) {
  WalkableNodeCell& cell = *game.world.Cell(*ChooseSupplyCrateCell(game));
  SetSupplyCrateFalling(game, cell);
  CharacterGroup& group = Player();
  const auto max = static_cast<std::size_t>(group.GetMaxCarryValue());
  group.itemsInInventory.assign(max, Item(ItemId::Wood));
  TakeSupplyCrate(game, group, cell);
  EXPECT_TRUE(cell.hasSupplyCrate);
  EXPECT_EQ(game.world.currentSuppliesActive, 1);

  // Three places are free now and all three get filled, after which the crate is gone. The
  // subtraction is unsigned, so the group's carry limit has to be at least 3 here.
  group.itemsInInventory.resize(max - 3);
  TakeSupplyCrate(game, group, cell);
  EXPECT_EQ(group.itemsInInventory.size(), max);
  EXPECT_FALSE(cell.hasSupplyCrate);
  EXPECT_EQ(game.world.currentSuppliesActive, 0);
}

// Seven increases end at kMaxSuppliesActive, and a decrease at 0 stays at 0.
TEST(SupplyCount, CounterStaysWithinItsBounds) {
  MapGenerator world;
  DecreaseSuppliesDropped(world);
  EXPECT_EQ(world.currentSuppliesActive, 0);
  for (int i = 0; i < 7; ++i) IncreaseSuppliesDropped(world);
  EXPECT_EQ(world.currentSuppliesActive, kMaxSuppliesActive);
  DecreaseSuppliesDropped(world);
  EXPECT_EQ(world.currentSuppliesActive, kMaxSuppliesActive - 1);
}

TEST(SupplyCount, TheCounterReachesTheSaveFileWithTheNextSave) {
  const auto folder = std::filesystem::temp_directory_path() / "stragglers_supplies_test";
  // A failed ASSERT returns before the last remove_all, so an earlier run may have left its folder
  // behind.
  std::filesystem::remove_all(folder);
  {
    // The inner scope ends the store and the game before their folder is deleted.
    engine::Store store(folder);
    GameManager game;
    game.store = &store;
    game.world.currentSuppliesActive = 0;
    CharacterGroup& player = game.world.listOfCharacterGroups.HandOut();
    player.isControllable = player.isCharacterGroupActive = true;
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
    // Two up and one down make 1 in memory, while the file keeps its 0 until FullSave runs again.
    IncreaseSuppliesDropped(game.world);
    IncreaseSuppliesDropped(game.world);
    DecreaseSuppliesDropped(game.world);
    // Read back while the game still runs, as after a kill: the crates of the file still count.
    EXPECT_EQ(engine::Store(folder).LoadInt(kSaveFile, "currentSuppliesActive"), 0);
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
    EXPECT_EQ(engine::Store(folder).LoadInt(kSaveFile, "currentSuppliesActive"), 1);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
