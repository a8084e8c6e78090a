// A game without a window for the save checks: started as the menu starts one, or continued from
// the files of a folder, and played a turn at a time on a hand-driven clock by a plain player who
// walks, fights and answers what the game asks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/hex/random.h"

namespace engine {
class Store;
}
struct GameManager;

namespace savecheck {

struct NewGame {
  int size = 0;
  int difficulty = 0;
  std::uint64_t seed = 1;
};

// A new map on the settings of `store`, with the game's random numbers on the seed.
std::unique_ptr<GameManager> StartNewGame(engine::Store& store, const NewGame& setup);

// The saved game of `store`, continued as the menu's continue does; null when it cannot be read.
std::unique_ptr<GameManager> ContinueGame(engine::Store& store, std::string& reason);

// Orders for a few groups, then the next turn until it has run. False when the turn never came
// back within a generous game time: the game hangs.
bool PlayTurn(GameManager& game, engine::Random& random);

}  // namespace savecheck
