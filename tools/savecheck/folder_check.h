// The folder check: the whole game, without a display, on a copy of a player's data folder. It
// continues the saved game from the menu, draws frames, ends a turn, saves and leaves through the
// pause panel, and continues again from its own save. Built with the sanitisers, it also stops
// at the first undefined behaviour that the files lead the game into.
#pragma once

#include <filesystem>

namespace savecheck {

// Prints one line that ends in "0 faults" or names the fault; returns the number of faults.
int RunFolderCheck(const std::filesystem::path& source, const std::filesystem::path& scratch);

}  // namespace savecheck
