#include "tutorial_page.h"

#include <string>

#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/jobs.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"
#include "support/driver.h"

namespace gallery {

namespace {

// The boxes passed with their continue button; the others wait for the player to act.
bool HasContinue(int box) { return box == 1 || box == 2 || box == 4 || box == 5 || box == 7 || box == 9; }

}  // namespace

void ArrangeTutorial(driver::Driver& game, GameManager& manager, int box) {
  game.Seconds(0.5);
  while (manager.ui.tutorial.boxShown > 0 && manager.ui.tutorial.boxShown < box) {
    const int shown = manager.ui.tutorial.boxShown;
    if (HasContinue(shown)) {
      game.Press("tutorial/box" + std::to_string(shown) + "/buttons/continue");
    } else if (shown == 6) {
      game.PressKey("E");
    } else if (shown == 8) {
      game.Press("hud/group/cards/card0");
    } else {
      PressContinueTutorial(manager, shown - 1);  // a walk or a turn, which a page need not wait for
    }
    game.Seconds(0.3);
  }
  game.Seconds(1.0);
}

void ArrangeTutorialWithCamp(driver::Driver& game, GameManager& manager, int box) {
  ArrangeTutorial(game, manager, box);
  CharacterGroup* group = manager.world.Group(manager.ui.selectedGroup);
  if (!group) return;
  if (!GetLocationWithThePoint(manager.world, group->currentPositionCell))
    SetEncampment(manager, group->currentPositionCell);
  game.Frames(2);
  game.Press("hud/group/actions/manageCamp");  // as the player opens it, which closes the inventory
  game.Seconds(1.0);
}

void ArrangeTutorialTooltip(driver::Driver& game, GameManager& manager, TutorialTooltip tooltip) {
  game.Seconds(0.3);
  ShowTutorialTooltip(manager, tooltip);
  game.Seconds(1.0);
}

}  // namespace gallery
