/*
 * Pins down two figures that depend on the turn: the alpha of the night shade and the countdown to
 * a forced camp.
 */
#include <gtest/gtest.h>

#include "model/game_manager.h"
#include "rules/turns/turn_counter.h"

// The shade changes by 16 a turn: 16 at turn 40, 64 at 43, 128 at 47, then down from 112 at 56 to
// 0 at 63. The next evening reaches 128 at turn 96, 48 turns after turn 48, while the first is
// there one turn early, at 47.
TEST(TurnCounter, TheNightShadeFollowsTheHourAndTheFirstEveningComesEarly) {
  struct Case {
    int turn, alpha;
  };
  for (const Case c : {Case{39, -1},
                       {40, 16},
                       {42, 48},
                       {43, 64},
                       {47, 128},
                       {48, 128},
                       {55, 128},
                       {56, 112},
                       {59, 64},
                       {60, 48},
                       {63, 0},
                       {88, 0},
                       {89, 16},
                       {91, 48},
                       {92, 64},
                       {95, 112},
                       {96, 128}}) {
    EXPECT_EQ(NightTintAlpha(c.turn), c.alpha) << c.turn;
  }
}

TEST(TurnCounter, TheShadeIsLeftAloneWithoutNightsOrBeforeTheFirstEvening) {
  GameManager game;
  game.settings.isNightOn = false;
  // Turn 50 would give 128 with nights on, so -1 shows that the setting held it back.
  RefreshTurnCounter(game, 50);
  EXPECT_EQ(game.ui.nightTint, -1);
  game.settings.isNightOn = true;
  RefreshTurnCounter(game, 30);
  EXPECT_EQ(game.ui.nightTint, -1);
  RefreshTurnCounter(game, 43);
  EXPECT_EQ(game.ui.nightTint, 64);
}

TEST(TurnCounter, TheForcedCampCountdownCountsToTheLastTurn) {
  GameManager game;
  game.settings.forcePlayerSetEncampment = true;
  game.world.turnCounter = 10;
  RefreshTurnCounter(game, 10);
  EXPECT_EQ(game.ui.campCountdownTurnsLeft, 1);
  // A further turn does not bring the figure to 0.
  game.world.turnCounter = 11;
  RefreshTurnCounter(game, 11);
  EXPECT_EQ(game.ui.campCountdownTurnsLeft, 1);  // it keeps its last figure
}
