#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "engine/ui/node.h"
#include "frontend/application.h"
#include "frontend/saved_game.h"
#include "model/game_manager.h"
#include "rules/events/endings.h"
#include "save/hand_over_flags.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

using driver::Driver;

GameManager& World(Driver& game) { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }

void AskToQuit(Driver& game) {
  game.PressKey("Escape");
  game.Press("options/leave/exitToMenu");
  game.Frames(2);
}

// From a first run's new game through the pause panel's exit to the menu, pressing only what a
// player sees: the quit question must come up above the pause panel.
TEST(ExitFromTheOptions, TheQuitQuestionShowsAboveThePausePanelAndLeaves) {
  Driver game;
  ASSERT_TRUE(game.RunUntilScreen("menu", 15));
  game.Seconds(1.1);
  game.Press("main/newGame");
  game.Press("setup/difficulty/buttons/next");
  game.Press("setup/survivors/buttons/start");
  ASSERT_TRUE(game.RunUntilScreen("gameplay", 3));
  game.Seconds(1);
  AskToQuit(game);
  ASSERT_TRUE(game.Get("quitConfirmation").IsShown());
  game.Press("quitConfirmation/answers/yes");
  EXPECT_TRUE(game.RunUntilScreen("menu", 5));
}

// No leaves the game as it was, back in the pause panel on its page, with nothing written; Yes,
// before the first turn has ended, writes the game before the menu comes, and Continue brings it
// back.
TEST(ExitFromTheOptions, NoWritesNothingAndYesSavesTheFirstTurnBeforeTheMenu) {
  Driver game({.storedSettings = [](SettingsStore& s) { s.WriteInt(settings_tag::mapSize, 0); }});
  test::PlayNewGame(game);
  game.Press("tutorial/box1/buttons/skip");
  game.Frames(2);
  CharacterGroup& group = test::FirstPlayerGroup(World(game));
  const engine::HexPoint cell = group.currentPositionCell;
  group.actionPoints = 3;
  const auto saved = [&game] { return game.Game().store.LoadInt(kSaveFile, "turnCounter"); };
  const auto flag = [&game] { return game.Settings().LoadBool(settings_tag::hasSavedGame); };
  const auto savedBefore = saved();
  const auto flagBefore = flag();
  game.PressKey("Escape");
  game.Press("options/tabs/video");
  game.Press("options/leave/exitToMenu");
  game.Frames(2);
  game.Press("quitConfirmation/answers/no");
  game.Seconds(1);
  EXPECT_EQ(game.ScreenName(), "gameplay");
  EXPECT_FALSE(game.Get("quitConfirmation").IsShown());
  EXPECT_FALSE(World(game).ui.panels.quitConfirmation);
  EXPECT_TRUE(game.Get("options/videoPage").IsShown()) << "back where the player asked";
  EXPECT_EQ(saved(), savedBefore);
  EXPECT_EQ(flag(), flagBefore);

  game.Press("options/leave/exitToMenu");
  game.Press("quitConfirmation/answers/yes");
  game.Seconds(0.1);
  EXPECT_EQ(game.ScreenName(), "gameplay") << "the menu waits for the save";
  ASSERT_TRUE(game.RunUntilScreen("menu", 3));
  EXPECT_EQ(saved(), 1);
  EXPECT_EQ(flag(), true);
  game.Seconds(1.1);
  game.Press("main/continue");
  ASSERT_TRUE(game.RunUntilScreen("gameplay", 3));
  game.Seconds(1);
  EXPECT_EQ(World(game).world.turnCounter, 1);
  EXPECT_EQ(test::FirstPlayerGroup(World(game)).currentPositionCell, cell);
  EXPECT_EQ(test::FirstPlayerGroup(World(game)).actionPoints, 3);
}

// Try again after a lost game: the save is gone, and the menu opens the setup at once, once.
TEST(ExitFromTheOptions, TryAgainAfterALostGameOpensTheSetupWithNothingToContinue) {
  Driver game({.storedSettings = [](SettingsStore& s) { s.WriteInt(settings_tag::mapSize, 0); }});
  test::PlayNewGame(game);
  game.Press("tutorial/box1/buttons/skip");
  game.Press("hud/turn/nextTurn");  // the end of the turn saves
  ASSERT_TRUE(game.RunUntil([&] { return !World(game).ui.isTurnRunning; }, 30));
  ASSERT_TRUE(game.Game().store.HasFile(kSaveFile));
  SetEndingLoseByVIPDeath(World(game));
  ASSERT_TRUE(game.RunUntil([&] { return game.Get("ending/body/loseButtons").IsShown(); }, 4));
  game.Press("ending/body/loseButtons/tryAgain");
  ASSERT_TRUE(game.RunUntilScreen("menu", 3));
  game.Seconds(1.1);
  EXPECT_TRUE(game.Get("setup").IsShown());
  EXPECT_FALSE(game.Game().store.HasFile(kSaveFile));
  EXPECT_EQ(game.Settings().LoadBool(settings_tag::hasSavedGame), false);
  EXPECT_EQ(game.Game().store.LoadInt(kPreferencesFile, preference_tag::isFromRetry), 0);
  game.Press("setup/header/close");
  EXPECT_FALSE(game.Get("main/continue").IsEnabled());
}

}  // namespace
