// Finds the assets folder: $STRAGGLERS_ASSETS when set, else an "assets" folder beside the
// executable or one level above it (build/ inside the source tree), else "assets" in the
// working folder.
#pragma once

#include <filesystem>

namespace engine {

std::filesystem::path FindAssetsFolder();

}  // namespace engine
