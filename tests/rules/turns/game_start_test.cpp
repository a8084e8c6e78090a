/*
 * Starts the game screen as a new game, as a continued game and as a continued game without a
 * save, and checks the map, the next-turn button and the tutorial after each. The managers of one
 * test share the fixture's store, which is how a second manager reads what the first one saved.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/store.h"
#include "model/game_manager.h"
#include "rules/turns/game_start.h"
#include "rules/turns/previews.h"
#include "save/save_file.h"

namespace {

int PlayerGroups(GameManager& game) {
  int n = 0;
  for (const CharacterGroup& g : game.world.listOfCharacterGroups)
    n += g.isCharacterGroupActive && g.IsPlayerGroup();
  return n;
}

class GameStart : public testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the name of the running test, so two tests do not read each other's save.
    folder = std::filesystem::temp_directory_path() /
             ("game_start_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    store = std::make_unique<engine::Store>(folder);
  }
  void TearDown() override {
    // The store is released before the folder it works on is deleted.
    store.reset();
    std::filesystem::remove_all(folder);
  }
  std::unique_ptr<GameManager> NewManager() {
    auto game = std::make_unique<GameManager>();
    // The manager gets a plain pointer; the fixture keeps ownership, so a manager must not use the
    // store after TearDown.
    game->store = store.get();
    game->settings.mapSize = 0;
    game->random.Seed(7);
    return game;
  }
  std::filesystem::path folder;
  std::unique_ptr<engine::Store> store;
};

}  // namespace

TEST_F(GameStart, ANewGameBuildsTheMapAndHoldsTheNextTurnForTheTutorial) {
  auto game = NewManager();
  const GameStartResult started = StartGameScreen(*game, 1);
  EXPECT_TRUE(started.isNewGame);
  EXPECT_EQ(PlayerGroups(*game), 1);
  EXPECT_FALSE(game->ui.isNextTurnButtonShown);
  EXPECT_EQ(game->ui.tutorial.boxShown, 1);
  EXPECT_FALSE(game->ui.tutorial.skippedTutorial);
}

TEST_F(GameStart, AContinuedGameReadsTheSaveWithTheTutorialOff) {
  auto first = NewManager();
  StartGameScreen(*first, 1);
  // A value set by hand, so that finding 57 later shows the turn was read from the save.
  first->world.turnCounter = 57;
  ASSERT_EQ(FullSave(*first, *store), SaveResult::Saved);
  store->Flush();

  auto game = NewManager();
  const GameStartResult started = StartGameScreen(*game, 0);
  EXPECT_FALSE(started.isNewGame) << started.loadFault;
  EXPECT_EQ(game->world.turnCounter, 57);
  EXPECT_EQ(PlayerGroups(*game), 1);
  EXPECT_TRUE(game->ui.isNextTurnButtonShown);
  EXPECT_TRUE(game->ui.tutorial.skippedTutorial);
  EXPECT_EQ(game->ui.tutorial.boxShown, -1);
}

TEST_F(GameStart, AnUnreadableSaveGivesANewGameAndSaysWhy) {
  auto game = NewManager();
  // Nothing was saved into the folder that SetUp cleared, so the request to continue (0) has to
  // fall back to a new map.
  const GameStartResult started = StartGameScreen(*game, 0);
  EXPECT_TRUE(started.isNewGame);
  EXPECT_FALSE(started.loadFault.empty());
  EXPECT_EQ(PlayerGroups(*game), 1);
}
