// Continuing a saved game: the save read back, then what the save does not hold (the map's
// border and road pictures, the groups' rewards, the camps' defence and sight, the players' sight,
// a running rain, the rescue countdowns) made again, and the continued game's intro started.
#pragma once

#include "save/load_game.h"

namespace engine {
class Store;
}
struct GameManager;

// The whole load of a continued game. On failure the game and the file are as they were, and
// nothing is dressed or started.
LoadResult BuildLoadGame(GameManager& game, engine::Store& store);

// The second half of the load, for a world already read.
void DressLoadedGame(GameManager& game);
