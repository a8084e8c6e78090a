// Continuing a saved game: every record of the save file is read and checked before anything of
// the running game is touched, and only a save that reads whole replaces the world.
#pragma once

#include <optional>
#include <string>

#include "model/event_state.h"

namespace engine {
class Store;
}
struct GameManager;

struct LoadResult {
  bool ok = false;
  std::string reason;                         // why the save cannot be continued; empty once loaded
  std::optional<PendingEvent> reopenedEvent;  // the question left open when the game was saved
};

// Rebuilds the world, the quests and the pending event from "savegame.txt" on the map size of
// the settings. On failure the game and the file are left as they were. The game screen's start
// then runs what the load cannot reach from here (see the end of LoadGame).
LoadResult LoadGame(GameManager& game, engine::Store& store);
