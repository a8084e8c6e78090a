// What the turn corner's redraw does to the game, run right after the turn counter has risen
// and when a saved game has been loaded: the night's shade over the map follows the hour, the
// forced-camp countdown counts down, and past its last turn the camp is founded by force.
#pragma once

#include "rules/world/map_build.h"  // the last turn before the camp is founded by force

struct GameManager;

// The shade's alpha (of 255) for turn n, or -1 where the shade is left as it was.
int NightTintAlpha(int n);

void RefreshTurnCounter(GameManager& game, int numberOfTurns);
