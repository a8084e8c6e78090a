/*
 * Checks the starting state of a whole game and a few pieces it is built from: the cue queue, the
 * map grid and a camp's storage. The tests fill in only the fields they need, without generating a
 * world or running a turn.
 */
#include <gtest/gtest.h>

#include "model/game_manager.h"

namespace {

TEST(GameManager, StartsAsANewGameScreenWould) {
  GameManager game;
  EXPECT_EQ(game.world.turnCounter, 1);
  EXPECT_EQ(game.world.planePlaneCrashTimer, 5);
  EXPECT_EQ(game.quests.questList, (std::array<int, kQuestSlotCount>{}));
  // -1 means that no quest is selected, since 0 is a usable index. The tutorial box below starts
  // with the same marker.
  EXPECT_EQ(game.quests.mainQuestSelected, -1);
  EXPECT_EQ(game.settings.autoFeedTrigger, 1);
  EXPECT_EQ(game.language(), Language::English);
  EXPECT_TRUE(game.world.pendingEvent.IsNone());
  EXPECT_FALSE(game.ui.isTurnRunning);
  EXPECT_EQ(game.ui.tutorial.boxShown, -1);
  EXPECT_EQ(game.routines.Count(), 0u);
}

TEST(GameManager, CuesAreDrainedInOrder) {
  GameManager game;
  game.cues.Push(cue::Sound{"itemFound"});
  game.cues.Push(cue::Hop{.group = {2, 1}, .from = {0, 0}, .to = {1, 0}});
  ASSERT_FALSE(game.cues.Empty());
  // std::get throws if the cue holds another type, so this line checks the kind and the order
  // together.
  EXPECT_EQ(std::get<cue::Sound>(game.cues.Pop()).name, "itemFound");
  EXPECT_EQ(std::get<cue::Hop>(game.cues.Pop()).to, (engine::HexPoint{1, 0}));
  EXPECT_TRUE(game.cues.Empty());
}

TEST(MapGenerator, FindsCellsByPointOnTheGrid) {
  MapGenerator world;
  world.grid = engine::HexGrid(3);
  // The grid only converts between points and indexes. The cells are stored separately and must be
  // sized and given their points before a lookup by point can work.
  world.cells.resize(static_cast<std::size_t>(world.grid.Count()));
  for (int i = 0; i < world.CellCount(); ++i) {
    world.cells[static_cast<std::size_t>(i)].numberInGrid = i;
    world.cells[static_cast<std::size_t>(i)].myHexPoint = world.grid.PointAt(i);
  }
  // Size 3 counts the centre as the first ring: 1 + 6 + 12 = 19 cells. The point five steps out is
  // off the grid and gives a null pointer.
  EXPECT_EQ(world.CellCount(), 19);
  ASSERT_NE(world.Cell({0, 0}), nullptr);
  EXPECT_EQ(world.Cell({0, 0})->numberInGrid, world.MiddleCellIndex());
  EXPECT_EQ(world.Cell({5, 0}), nullptr);
}

TEST(Location, StartsWithTheBuildingTables) {
  const Location place;
  EXPECT_EQ(place.buildingCondition[Index(Building::MotionSensors)], 600);
  EXPECT_EQ(place.buildingCurrentCondition[Index(Building::Wall)], 200);
  EXPECT_EQ(place.currentTimesBuildings[Index(Building::Garage)], 100);
  EXPECT_EQ(place.groupNameAndFlagAssociatedWithEncampment, -1);
}

TEST(Location, TakesTheFirstFoodOfItsStorage) {
  Location camp;
  camp.itemsInInventory = {Item(ItemId::Knife), Item(ItemId::Apple), Item(ItemId::CannedFood)};
  EXPECT_TRUE(camp.HasAnyFood());
  // Each call removes the item it returns. The knife ahead of the apple is skipped and is the one
  // item left, and a storage without food answers with None.
  EXPECT_EQ(camp.ConsumeFirstFood(), ItemId::Apple);
  EXPECT_EQ(camp.ConsumeFirstFood(), ItemId::CannedFood);
  EXPECT_EQ(camp.ConsumeFirstFood(), ItemId::None);
  EXPECT_EQ(camp.itemsInInventory.size(), 1u);
  camp.hasThisBuilding[Index(Building::WatchTower)] = true;
  camp.hasThisBuilding[Index(Building::MotionSensors)] = true;
  EXPECT_EQ(camp.GetLineOfSightBonus(), 2);
}

}  // namespace
