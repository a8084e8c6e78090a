// What must hold after every turn of a soaked game: occupancy, counters in their ranges, no
// empty group, and a save that loads and saves again into the same file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct GameManager;

namespace soak {

// Each fault is one line that says what broke.
std::vector<std::string> CheckWorld(GameManager& game);

// Writes the whole game into `folder`, loads it into a fresh game and writes that again beside
// it; the two files must match. The running game is left as it was.
std::vector<std::string> CheckSaveRoundTrip(GameManager& game, const std::filesystem::path& folder);

// The save that the game wrote itself at the end of the turn loads, and the game it loads into
// saves and loads again into the same file.
std::vector<std::string> CheckOwnSave(GameManager& game, const std::filesystem::path& folder);

}  // namespace soak
