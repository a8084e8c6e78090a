// Continuing a saved game: every record of the save file is read and checked before anything of
// the running game is touched, and only a save that reads whole replaces the world.
#pragma once

#include <string>

namespace engine {
class Store;
}
struct GameManager;

struct LoadResult {
  bool ok = false;
  std::string reason;  // why the save cannot be continued; empty once loaded
};

// Rebuilds the world, the quests and the pending event from "savegame.txt" on the map size of
// the settings. On failure the game and the file are left as they were.
LoadResult LoadGame(GameManager& game, engine::Store& store);
