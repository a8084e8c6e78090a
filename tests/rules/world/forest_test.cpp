/*
 * Checks the two ways a forest ends, by cutting and by fire, through the cell's flags and the
 * indices held in world.heldTileWrites. A forest cut to the limit is marked wasForest, while a
 * burnt one keeps neither flag and has an active Flame effect on its cell.
 */
#include "rules/world/forest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/world/world_fixture.h"

namespace {

TEST(Forest, CuttingToTheLimitLeavesCutDownForestAndEveryCutIsSaved) {
  struct Case {
    int cutBefore, cut;
    bool forestAfter;
  };
  // A total of 89 leaves the forest and 90 ends it. 85 + 10 steps over the limit in one cut, and
  // 95 + 3 starts on a cell already cut down, whose count still grows to 98.
  for (const Case c : {Case{0, 89, true}, Case{0, 90, false}, Case{85, 10, false}, Case{95, 3, false}}) {
    auto game = BareMap(18);
    WalkableNodeCell& cell = game->world.cells[5];
    cell.isForest = c.cutBefore < kMaxWoodInForests;
    cell.wasForest = !cell.isForest;
    cell.usefulValue = c.cutBefore;
    IncreaseWoodCuttingHere(*game, cell, c.cut);
    EXPECT_EQ(cell.usefulValue, c.cutBefore + c.cut);
    EXPECT_EQ(cell.isForest, c.forestAfter) << c.cutBefore << "+" << c.cut;
    EXPECT_EQ(cell.wasForest, !c.forestAfter) << c.cutBefore << "+" << c.cut;
    EXPECT_EQ(game->world.heldTileWrites, std::vector<int>{5});
  }
}

TEST(Forest, ABurntForestIsPlainGroundWithFire) {
  auto game = BareMap(18);
  WalkableNodeCell& cell = game->world.cells[7];
  cell.isForest = true;
  BurnDownForest(*game, cell);
  EXPECT_FALSE(cell.isForest);
  EXPECT_FALSE(cell.wasForest);  // not cut down: a reloaded burnt forest is plain ground
  EXPECT_EQ(game->world.heldTileWrites, std::vector<int>{7});
  const auto& effects = game->world.mapEffects;
  EXPECT_TRUE(std::any_of(effects.begin(), effects.end(), [&](const MapEffectInstance& e) {
    return e.active && e.kind == MapEffect::Flame && e.cell == cell.myHexPoint;
  }));
}

}  // namespace
