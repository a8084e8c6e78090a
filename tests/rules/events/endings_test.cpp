/*
 * Runs the lost and won endings against a real save in a temporary folder and advances the game's
 * clock to see what happens when. Losing deletes the save before the lose screen appears; an
 * ending keeps it and lets the player go on, which can open the chopper's crash.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/store/store.h"
#include "quest_fixture.h"
#include "rules/events/endings.h"
#include "rules/turns/next_turn.h"
#include "rules/world/map_queries.h"
#include "save/save_file.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "save/world_record.h"

namespace {

namespace fs = std::filesystem;

class Endings : public test::QuestWorld {
 protected:
  // The process id and the test's name keep tests that run at the same time out of each other's
  // folder.
  fs::path folder =
      fs::temp_directory_path() / ("endings_" + std::to_string(::getpid()) + "_" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<engine::Store> store;

  void SetUp() override {
    fs::remove_all(folder);
    store = std::make_unique<engine::Store>(folder);
    game.store = store.get();
    // A save must exist before a test begins, or the later checks that it was deleted would pass
    // without proving anything.
    ASSERT_EQ(FullSave(game, *store), SaveResult::Saved);
    ASSERT_TRUE(store->HasFile(kSaveFile));
  }
  void TearDown() override {
    // The game drops its pointer before the store is destroyed, and the folder goes last, when no
    // store uses it any more.
    game.store = nullptr;
    store.reset();
    fs::remove_all(folder);
  }
  // Needs both the flag in the settings and the file itself; a flag that was never written counts
  // as no save.
  bool HasSavedGame() {
    SettingsStore settings(*store);
    return settings.LoadBool(settings_tag::hasSavedGame).value_or(false) && store->HasFile(kSaveFile);
  }
};

TEST_F(Endings, BothWaysOfLosingDeleteTheSaveBeforeTheLoseScreen) {
  for (const bool vip : {false, true}) {
    SCOPED_TRACE(vip);
    game.ui.isGameLost = game.ui.hasVIPDied = false;
    game.ui.ending = EndingScreen{};
    // The previous pass deleted the save, so it is written again after the ending's state has been
    // reset.
    ASSERT_EQ(FullSave(game, *store), SaveResult::Saved);
    ASSERT_TRUE(HasSavedGame());
    if (vip) {
      SetEndingLoseByVIPDeath(game);
    } else {
      SetEndingLoseBySurvivorsAllDeath(game);
    }
    EXPECT_TRUE(IsGameLost(game));
    // Run adds up: at 0.5 nothing has happened, at 1.1 the save is gone and the screen is up, and
    // at 2.2 its buttons are there.
    Run(0.5);
    EXPECT_TRUE(HasSavedGame());
    EXPECT_FALSE(game.ui.ending.isLoseShown);
    Run(0.6);
    EXPECT_FALSE(HasSavedGame());
    EXPECT_TRUE(game.ui.ending.isLoseShown);
    EXPECT_FALSE(game.ui.ending.areLoseButtonsShown);
    Run(1.1);
    EXPECT_TRUE(game.ui.ending.areLoseButtonsShown);
    EXPECT_EQ(game.ui.ending.isVipLoss, vip);
    EXPECT_EQ(game.ui.hasVIPDied, vip);
  }
}

TEST_F(Endings, TheLastGroupGoneLosesTheGame) {
  Player().isCharacterGroupActive = false;
  CheckForLose(game);
  Run(2.5);
  EXPECT_TRUE(game.ui.ending.areLoseButtonsShown);
  EXPECT_FALSE(HasSavedGame());
}

TEST_F(Endings, AnEndingShowsItsButtonsAfterThreeSecondsAndWritesNoSave) {
  SetFinal2Ending(game);
  EXPECT_TRUE(game.ui.ending.isFaderShown);
  EXPECT_EQ(game.ui.ending.picture, EndingShown::Chopper);
  Run(2.9);
  EXPECT_FALSE(game.ui.ending.areButtonsShown);
  PressContinuePlayingAfterEnding(game);  // not up yet: nothing
  // 2.9 and 0.2 make 3.1, just past the three seconds. The press before that must not have
  // counted.
  Run(0.2);
  EXPECT_TRUE(game.ui.ending.areButtonsShown);
  EXPECT_TRUE(HasSavedGame());

  // Playing on with nobody left on the city's cell closes the cover and opens nothing.
  PressContinuePlayingAfterEnding(game);
  Run(4);
  EXPECT_FALSE(game.ui.ending.isFaderShown);
  EXPECT_FALSE(game.ui.panels.ending);
  EXPECT_EQ(Open(), EventId::None);
}

TEST_F(Endings, PlayingOnAfterTheChopperOpensItsCrashOnTheCitysGroup) {
  // The crash needs a group on the city's cell; without one, as in the test above, playing on
  // opens nothing.
  MovePlayerTo(test::kCityCell);
  SetFinal2Ending(game);
  Run(3.1);
  PressContinuePlayingAfterEnding(game);
  // After 3.6 nothing is open yet and at 4.0 the event is, which places the delay between the two.
  Run(3.6);
  EXPECT_EQ(Open(), EventId::None);
  Run(0.4);
  ASSERT_EQ(Open(), EventId::ChopperZombieCrash);
  EXPECT_EQ(game.world.pendingEvent.group, Player().Handle());
  Answer(0);
  ASSERT_EQ(Open(), EventId::ChopperSurvivedCrash);
  const TempLocation* site = GetTempLocationWithThePoint(game.world, Player().currentPositionCell);
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->typeOfTempLocation, TempLocationKind::ChopperCrash);
}

}  // namespace
