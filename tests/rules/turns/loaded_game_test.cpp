#include "rules/turns/loaded_game.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/store/store.h"
#include "save/filled_world.h"
#include "save/load_game.h"
#include "save/save_file.h"

namespace {

namespace fs = std::filesystem;

struct LoadedGame : testing::Test {
  fs::path folder =
      fs::temp_directory_path() / ("loaded_game_" + std::to_string(::getpid()) + "_" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::remove_all(folder); }
  void TearDown() override { fs::remove_all(folder); }
};

Location& PlayerCamp(MapGenerator& world) {
  for (Location& place : world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::PlayerCamp) return place;
  }
  throw std::logic_error("no camp");
}

TEST_F(LoadedGame, TheCampsDefenceIsRecomputedAndTheMapKeepsItsMountains) {
  GameManager game;
  filled_world::Fill(game, 0);
  Location& camp = PlayerCamp(game.world);
  camp.hasThisBuilding[Index(Building::Wall)] = true;
  camp.buildingCurrentCondition[Index(Building::Wall)] = 77;
  camp.hasThisBuilding[Index(Building::WireFence)] = true;
  camp.buildingCurrentCondition[Index(Building::WireFence)] = 20;
  camp.currentDefensePoints = 5;  // stale: the badge is not saved
  {
    engine::Store store(folder);
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
  }
  GameManager loaded;
  loaded.settings.mapSize = 0;
  engine::Store store(folder);
  ASSERT_TRUE(LoadGame(loaded, store).ok);
  DressLoadedGame(loaded);
  EXPECT_EQ(PlayerCamp(loaded.world).currentDefensePoints, 77 + 20);
  EXPECT_FALSE(loaded.world.allEndPointsLocationNumbers.empty());
  for (std::size_t i = 0; i < loaded.world.cells.size(); ++i) {
    EXPECT_EQ(loaded.world.cells[i].isWalkable, game.world.cells[i].isWalkable) << i;
  }
  // Dressing twice builds the borders once.
  const std::size_t borders = loaded.world.allEndPointsLocationNumbers.size();
  DressLoadedGame(loaded);
  EXPECT_EQ(loaded.world.allEndPointsLocationNumbers.size(), borders);
}

}  // namespace

TEST_F(LoadedGame, ThePlacesLabelShowsTheGroupThatStandsInIt) {
  GameManager game;
  filled_world::Fill(game, 0);
  Location& camp = PlayerCamp(game.world);
  CharacterGroup* group = nullptr;
  for (CharacterGroup& g : game.world.listOfCharacterGroups) {
    if (g.isCharacterGroupActive && g.isControllable && !g.isInsideCar) group = &g;
  }
  ASSERT_NE(group, nullptr);
  group->currentPositionCell = camp.myHexPoint;
  group->isInsidePlace = false;  // not kept in the save
  DressLoadedGame(game);
  EXPECT_EQ(camp.groupShownInside, group->Handle());
  // Inside, the group is its portrait on the label; its token would stand on the place as well.
  EXPECT_TRUE(group->isInsidePlace);
}
