#include <gtest/gtest.h>

#include "engine/ui/node.h"
#include "support/driver.h"

namespace {

using driver::Driver;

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
  game.PressKey("Escape");
  game.Press("options/leave/exitToMenu");
  game.Frames(2);
  ASSERT_TRUE(game.Get("quitConfirmation").IsShown());
  game.Press("quitConfirmation/answers/yes");
  EXPECT_TRUE(game.RunUntilScreen("menu", 5));
}

}  // namespace
