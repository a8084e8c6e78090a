// What the menu knows of the saved game: whether there is one to continue, forgetting it when a
// new game is set up, and the way back to the menu when it cannot be read.
#pragma once

#include <string_view>

namespace engine {
class Store;
}
class Application;
class SettingsStore;

inline constexpr std::string_view kSaveFile = "savegame.txt";

// The settings say a game was saved and the file is there.
bool HasContinuableGame(engine::Store& store, SettingsStore& settings);
// The save file goes and the menu no longer offers to continue.
void ForgetSavedGame(engine::Store& store);
// The game screen could not continue the saved game: the file is left as it is, and the menu
// opens with a message that says so.
void ReturnToMenuAfterFailedLoad(Application& application);
