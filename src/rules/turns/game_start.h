// How a game screen starts: the controller reads its settings when it is created, then either
// builds a new map with the tutorial ahead, or continues the saved game with the tutorial off.
#pragma once

#include <string>

#include "rules/world/tutorial.h"

struct GameManager;
class SettingsStore;

// The creation phase: every setting the game screen keeps, with the seeds of missing ones
// written back, and the free portrait ids. The static tables are constant and need no filling.
void CreateGameScreen(GameManager& game, SettingsStore& settings);

struct GameStartResult {
  bool isNewGame = true;
  std::string loadFault;  // why a continued game could not be read; a new map was built instead
};

// The start phase. `isNewGameFlag` is the menu's hand-over flag: 1 (or absent) builds a new
// map, any other value continues the save in the manager's store.
GameStartResult StartGameScreen(GameManager& game, int isNewGameFlag);
