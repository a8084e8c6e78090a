// The user's data folder, where the settings and the save live: the platform's preference path
// for the game (on Linux under $XDG_DATA_HOME, else ~/.local/share).
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Made when missing; empty when the platform has none to give.
std::filesystem::path UserDataFolder(std::string_view organisation, std::string_view application);

}  // namespace engine
