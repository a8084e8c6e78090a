// A contact sheet for each family of pictures under the art folder: every picture of its
// index.txt at its real size with its name, drawn by the game's own renderer.
#pragma once

#include <filesystem>
#include <string>

namespace gallery {

struct SheetResult {
  int sheets = 0;
  int faults = 0;
};

SheetResult WriteContactSheets(const std::filesystem::path& artFolder,
                               const std::filesystem::path& outFolder);

}  // namespace gallery
