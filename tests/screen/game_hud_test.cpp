/*
 * Plays a new game through the test driver and checks the game screen's HUD: the group's cards,
 * the turn button, walking by a press on a cell, the day box's tooltips and the home button. Each
 * test makes its own NewGame, which ends with the tutorial dismissed. Tests act through presses or
 * by changing the model directly, then let frames pass so that the interface catches up, and read
 * nodes by their path.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/locations/jobs.h"
#include "rules/world/map_queries.h"
#include "rules/world/time_of_day.h"
#include "rules/world/weather.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

using driver::Driver;

namespace {

// A first run taken through the menu and the new-game setup to the real game screen.
struct NewGame {
  NewGame() {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");  // a new game opens on the tutorial
  }
  // The cast is to a reference, so it throws if the driver is on another screen, which stops a
  // test whose setup did not reach the game.
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  CharacterGroup& FirstPlayerGroup() { return test::FirstPlayerGroup(World()); }
  Driver game;
};

}  // namespace

TEST(GameHud, APressOnTheGroupShowsItsCards) {
  NewGame at;
  EXPECT_FALSE(at.game.Find("hud/group")->IsShown());
  CharacterGroup& group = at.FirstPlayerGroup();
  at.game.PressCell(group.currentPositionCell);
  at.game.Frames(2);
  ASSERT_TRUE(at.game.Find("hud/group")->IsShown());
  const int members = static_cast<int>(group.listOfCharacters.size());
  for (int i = 0; i < members; ++i)
    EXPECT_TRUE(at.game.Find("hud/group/cards/card" + std::to_string(i))->IsShown());
  // The card after the last member's must stay hidden: with three members, card0 to card2 show and
  // card3 does not.
  EXPECT_FALSE(at.game.Find("hud/group/cards/card" + std::to_string(members))->IsShown());
  EXPECT_EQ(at.game.LabelText("hud/group/members"), std::to_string(members) + "/30");
}

TEST(GameHud, TheNextTurnButtonRunsATurnAndComesBack) {
  NewGame at;
  EXPECT_EQ(at.game.LabelText("hud/turn/nextTurn/detail"), "Turn: 1");
  at.game.Press("hud/turn/nextTurn");
  // The turn plays out over a number of frames, so the label and the counter are read only once
  // the button is back.
  ASSERT_TRUE(at.game.RunUntil([&] { return at.game.Find("hud/turn/nextTurn")->IsShown(); }, 10));
  EXPECT_EQ(at.game.LabelText("hud/turn/nextTurn/detail"), "Turn: 2");
  EXPECT_EQ(at.World().world.turnCounter, 2);
}

TEST(GameHud, APressedAndReleasedFreeCellWalksTheSelectedGroup) {
  NewGame at;
  CharacterGroup& group = at.FirstPlayerGroup();
  const engine::HexPoint from = group.currentPositionCell;
  at.game.PressCell(from);
  at.game.Frames(2);
  // Starting from the group's own cell marks "none found": if no neighbour qualifies, target still
  // equals from and the assertion after the loop stops the test.
  engine::HexPoint target = from;
  for (const engine::HexPoint p : at.World().world.grid.Neighbours(from)) {
    const WalkableNodeCell* cell = at.World().world.Cell(p);
    // A neighbour may have no cell, hence the null check. Forests, mountains and locations are
    // passed over so that the press means a plain walk of one step.
    if (cell && cell->isWalkable && !cell->isOccupied && !cell->isForest && !cell->isMountain &&
        !cell->isLocation && !cell->isTempLocation) {
      target = p;
      break;
    }
  }
  ASSERT_NE(target, from);
  at.game.PressCell(target);
  ASSERT_TRUE(at.game.RunUntil([&] { return group.currentPositionCell == target; }, 3));
}

namespace {

// The text of the tooltip that shows once the pointer has rested on the node, or "(none)".
std::string TooltipAfterRest(NewGame& at, std::string_view path) {
  at.game.Hover(path);
  at.game.Seconds(1);
  const ui::Root& root = at.game.Screen().Interface();
  if (root.TooltipLayer().Children().empty()) return "(none)";
  // A tooltip without a label called "text" also reads as "(none)", the same as no tooltip at all.
  auto* label = root.TooltipLayer().Children().front()->FindAs<ui::Label>("text");
  return label ? std::string(label->Text()) : "(none)";
}

}  // namespace

TEST(GameHud, TheDayBoxTellsWhatTheRainAndTheNightCost) {
  NewGame at;
  GameManager& world = at.World();
  EXPECT_FALSE(at.game.Find("hud/turn/day/rain")->IsShown());
  EXPECT_EQ(TooltipAfterRest(at, "hud/turn/day/icon"), "(none)");  // the sun says nothing
  // The level is stored in the weather and the rain is started as well, then two seconds pass
  // before the rain icon is looked for.
  world.world.weather.currentRainLevel = RainLevel::Heavy;
  StartRain(world, RainLevel::Heavy);
  at.game.Seconds(2);
  ASSERT_TRUE(at.game.Find("hud/turn/day/rain")->IsShown());
  EXPECT_EQ(TooltipAfterRest(at, "hud/turn/day/rain"),
            "Heavy Rain\n-20% melee damage\n-25% firearm damage\n-1 line of sight");
  world.settings.isNightOn = true;
  // Moves the counter on by hand instead of playing turns. The heavy rain is still set, yet the
  // icon's tooltip must list the night's own cost alone.
  world.world.turnCounter = kTurnsPerDay + 2;
  at.game.Frames(2);
  EXPECT_EQ(TooltipAfterRest(at, "hud/turn/day/icon"), "Night\n-1 line of sight");
}

TEST(GameHud, TheFindHomeButtonShowsOnceTheCampStands) {
  NewGame at;
  // The home button is only a fair test if the new game really starts with no camp.
  ASSERT_EQ(GetPlayerEncampment(at.World().world), nullptr);
  EXPECT_FALSE(at.game.Find("hud/hudButtons/corner/home")->IsShown());
  // The camp is put straight into the model, so frames have to pass before the HUD can show it.
  SetEncampment(at.World(), at.FirstPlayerGroup().currentPositionCell);
  at.game.Frames(2);
  EXPECT_TRUE(at.game.Find("hud/hudButtons/corner/home")->IsShown());
}
