// What the gallery's tutorial pages show: the first box over its cover, the group panel's box with
// its pointers, the weapons box over the inventory and the card, and a one-time tooltip.
#pragma once

#include "rules/world/tutorial.h"

struct GameManager;

namespace driver {
class Driver;
}

namespace gallery {

// Walks a new game's tutorial on to the box numbered `box`, pressing its widgets where a player
// would and opening the inventory and a card on the way.
void ArrangeTutorial(driver::Driver& game, GameManager& manager, int box);
// A one-time tooltip as the rules show it the first time its case arises.
// The tutorial at a box with the camp manager open, the boxes kept clear of it.
void ArrangeTutorialWithCamp(driver::Driver& game, GameManager& manager, int box);
void ArrangeTutorialTooltip(driver::Driver& game, GameManager& manager, TutorialTooltip tooltip);

}  // namespace gallery
