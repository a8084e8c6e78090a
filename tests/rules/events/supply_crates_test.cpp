#include <gtest/gtest.h>

#include "quest_fixture.h"
#include "rules/events/supply_crates.h"
#include "rules/world/sites.h"

namespace {

using test::QuestWorld;

engine::HexPoint Middle(const GameManager& game) {
  return game.world.cells[static_cast<std::size_t>(game.world.MiddleCellIndex())].myHexPoint;
}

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

TEST_F(QuestWorld, ACrateIsRefusedOnACellThatHoldsOne) {
  for (WalkableNodeCell& cell : game.world.cells) {
    cell.hasSupplyCrate = true;
  }
  EXPECT_FALSE(ChooseSupplyCrateCell(game).has_value());
  // With every other cell holding a crate, a drop only ever picks a cell without one.
  for (WalkableNodeCell& cell : game.world.cells) cell.hasSupplyCrate = cell.numberInGrid % 2 == 0;
  for (int drop = 0; drop < 20; ++drop) {
    const auto cell = ChooseSupplyCrateCell(game);
    ASSERT_TRUE(cell.has_value());
    EXPECT_FALSE(game.world.Cell(*cell)->hasSupplyCrate);
  }
}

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
  EXPECT_TRUE(cell.isSupplyCrateFalling);
  EXPECT_TRUE(IsSupplyCrateLanded(cell, now()));
  Run(0.5);
  EXPECT_TRUE(IsSupplyCrateLanded(cell, now()));
  GrabSupplyCrate(game, cell);
  EXPECT_FALSE(IsSupplyCrateLanded(cell, now()));
  EXPECT_EQ(game.world.currentSuppliesActive, 0);
}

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

TEST_F(QuestWorld, AGroupTakesWhatFitsOrLeavesTheCrateWhenFull) {
  WalkableNodeCell& cell = *game.world.Cell(*ChooseSupplyCrateCell(game));
  SetSupplyCrateFalling(game, cell);
  CharacterGroup& group = Player();
  const auto max = static_cast<std::size_t>(group.GetMaxCarryValue());
  group.itemsInInventory.assign(max, Item(ItemId::Wood));
  TakeSupplyCrate(game, group, cell);
  EXPECT_TRUE(cell.hasSupplyCrate);
  EXPECT_EQ(game.world.currentSuppliesActive, 1);

  group.itemsInInventory.resize(max - 3);
  TakeSupplyCrate(game, group, cell);
  EXPECT_EQ(group.itemsInInventory.size(), max);
  EXPECT_FALSE(cell.hasSupplyCrate);
  EXPECT_EQ(game.world.currentSuppliesActive, 0);
}

}  // namespace
