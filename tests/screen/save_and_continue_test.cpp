// A game saved with the options' save button and continued from the menu comes back as it was
// left: the same turn, the points not yet spent, and the view where the player had moved it.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/application.h"
#include "model/game_manager.h"
#include "rules/world/map_queries.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "screen/map/map_camera.h"
#include "support/driver.h"
#include "support/new_game.h"

using driver::Driver;

namespace {

GameManager& W(Driver& game) { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
mapview::MapCamera& Camera(Driver& game) { return dynamic_cast<GameScreen&>(game.Screen()).Camera(); }

void EnterGame(Driver& game) {
  if (!game.RunUntilScreen("gameplay", 5)) throw driver::DriverError("no game screen");
  game.Frames(2);
  game.PressKey("Space");  // past the intro
  game.Frames(2);
}

void SaveAndContinue(Driver& game) {
  for (int i = 0; i < 3 && !game.Get("options/leave/saveAndExit").IsShown(); ++i) {
    game.PressKey("Escape");
    game.Frames(2);
  }
  game.Press("options/leave/saveAndExit");
  if (!game.RunUntilScreen("menu", 5)) throw driver::DriverError("the save never left for the menu");
  game.Seconds(1.1);
  game.Press("main/continue");
  EnterGame(game);
}

}  // namespace

TEST(SaveAndContinue, TheTurnItsPointsLeftAndTheViewComeBack) {
  Driver game({.storedSettings = [](SettingsStore& s) { s.WriteInt(settings_tag::mapSize, 0); }});
  test::PlayNewGame(game);
  game.PressKey("Space");
  game.Frames(2);
  EXPECT_FLOAT_EQ(Camera(game).View().zoom, 218);
  EXPECT_FLOAT_EQ(Camera(game).TargetZoom(), 218);
  // Turn 8 with one point left, the view panned away from the group with a held arrow key.
  W(game).world.turnCounter = 8;
  CharacterGroup& group = test::FirstPlayerGroup(W(game));
  group.actionPoints = 1;
  const engine::HexPoint cell = group.currentPositionCell;
  game.App().SendKey({"Right", true});
  game.Seconds(0.6);
  game.App().SendKey({"Right", false});
  game.Seconds(1.5);  // the view comes to rest
  const engine::Vec2 panned = Camera(game).Target();
  const engine::HexPoint seen = engine::WorldToHex({panned.x, panned.y});
  ASSERT_NE(seen, cell);

  SaveAndContinue(game);
  EXPECT_EQ(W(game).world.turnCounter, 8);
  CharacterGroup& back = test::FirstPlayerGroup(W(game));
  EXPECT_EQ(back.currentPositionCell, cell);
  EXPECT_EQ(back.actionPoints, 1);
  const engine::Vec2 target = Camera(game).Target();
  EXPECT_NEAR(target.x, panned.x, 1);
  EXPECT_NEAR(target.y, panned.y, 1);
  EXPECT_NEAR(Camera(game).View().position.x, panned.x, 1);
  EXPECT_FLOAT_EQ(Camera(game).View().zoom, 218);
}

TEST(SaveAndContinue, ASavePressedWhileTheTurnPlaysKeepsTheWholeTurn) {
  Driver game({.storedSettings = [](SettingsStore& s) { s.WriteInt(settings_tag::mapSize, 0); }});
  test::PlayNewGame(game);
  game.Press("tutorial/box1/buttons/skip");
  game.Frames(2);
  W(game).world.turnCounter = 8;
  CharacterGroup& group = test::FirstPlayerGroup(W(game));
  group.actionPoints = 1;
  // A destination two cells away, walked on at the start of the turn before the rest of it.
  const engine::HexPoint from = group.currentPositionCell;
  for (const engine::HexPoint next : W(game).world.grid.Neighbours(from)) {
    if (W(game).world.Cell(next) && !ReturnCharacterGroupIn(W(game).world, next))
      group.currentPositionToGo = next;
  }
  group.hasPointToGo = true;
  game.Press("hud/turn/nextTurn");
  game.Frames(2);
  ASSERT_TRUE(W(game).ui.isTurnRunning);
  SaveAndContinue(game);
  EXPECT_EQ(W(game).world.turnCounter, 9);
  EXPECT_FALSE(W(game).ui.isTurnRunning);
  EXPECT_GT(test::FirstPlayerGroup(W(game)).actionPoints, 1) << "the turn's points were given";
}

TEST(SaveAndContinue, TheSavingNoticeSpeaksTheGamesLanguage) {
  const struct {
    int language;
    const char* notice;
  } cases[] = {{1, "Guardando la partida"}, {2, "Salvando"}, {0, "Game is saving"}};
  for (const auto& c : cases) {
    Driver game({.storedSettings = [&c](SettingsStore& s) {
      s.WriteInt(settings_tag::mapSize, 0);
      s.WriteInt(settings_tag::language, c.language);
    }});
    test::PlayNewGame(game);
    game.PressKey("Space");
    game.Frames(2);
    game.PressKey("Escape");
    game.Frames(2);
    game.Press("options/leave/saveAndExit");
    game.Step();
    ASSERT_TRUE(game.Get("savingGame").IsShown());
    EXPECT_EQ(game.LabelText("savingGame").rfind(c.notice, 0), 0u) << game.LabelText("savingGame");
  }
}
