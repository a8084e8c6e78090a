/*
 * Plays from the menu into a new game, opens the options over the map and closes them with a click
 * that has no frame between press and release. The selected group's cell and action points, noted
 * before, must be the same a second later.
 */
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/ui/node.h"
#include "model/game_manager.h"
#include "screen/game_screen.h"
#include "support/driver.h"

namespace {

// A click whose press and release come in one frame, as a quick tap or a scripted click does.
void QuickClick(driver::Driver& game, engine::Vec2 at) {
  // Frames run after the loop; one run between these events would turn this into an ordinary slow
  // click.
  for (const auto kind :
       {engine::PointerEvent::Kind::Move, engine::PointerEvent::Kind::Down, engine::PointerEvent::Kind::Up}) {
    engine::PointerEvent event;
    event.kind = kind;
    event.position = at;
    game.App().SendPointer(event);
  }
  game.Frames(3);
}

TEST(QuickClick, ClosingAPanelOrdersNothingOnTheMapBeneathIt) {
  driver::Driver game;
  ASSERT_TRUE(game.RunUntilScreen("menu", 15));
  game.Seconds(1.1);
  game.Press("main/newGame");
  game.Press("setup/difficulty/buttons/next");
  game.Press("setup/survivors/buttons/start");
  ASSERT_TRUE(game.RunUntilScreen("gameplay", 3));
  game.Seconds(1);
  GameManager& world = dynamic_cast<GameScreen&>(game.Screen()).Game();
  CharacterGroup* group = nullptr;
  // Without a break, the last active player group is the one taken.
  for (CharacterGroup& g : world.world.listOfCharacterGroups) {
    if (g.isCharacterGroupActive && g.IsPlayerGroup()) group = &g;
  }
  ASSERT_NE(group, nullptr);
  // A selected group gives a click that reached the map something to order.
  world.ui.selectedGroup = group->Handle();
  const engine::HexPoint start = group->currentPositionCell;
  const int points = group->actionPoints;

  game.PressKey("Escape");
  ASSERT_TRUE(game.Find("options")->IsShown());
  QuickClick(game, game.Get("options/leave/continueGame").Bounds().Center());
  EXPECT_FALSE(game.Find("options")->IsShown());
  game.Seconds(1);
  EXPECT_EQ(group->currentPositionCell, start);
  EXPECT_EQ(group->actionPoints, points);
}

}  // namespace
