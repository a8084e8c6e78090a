/*
 * Loads the gameplay screen, starts its first group and returns the screen ready for a page to
 * arrange, or throws DriverError.
 */
#include "first_map.h"

#include "rules/world/intro_cover.h"
#include "rules/world/tutorial.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/map_world.h"

namespace gallery {

GameScreen& FirstMap(driver::Driver& game, Tutorial tutorial) {
  game.App().LoadScreen("gameplay");
  if (!game.RunUntilScreen("gameplay", 2)) throw driver::DriverError("the game screen never came");
  auto* screen = dynamic_cast<GameScreen*>(&game.Screen());
  if (!screen) throw driver::DriverError("\"gameplay\" is not the game screen");
  test::StartFirstGroup(screen->Game());
  // Ahead changes nothing here: the tutorial stays as the new game set it.
  if (tutorial == Tutorial::Off) DisableTutorial(screen->Game());
  LiftIntroCurtain(screen->Game());
  screen->CentreOnFirstGroup();
  return *screen;
}

}  // namespace gallery
