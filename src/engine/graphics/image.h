// A picture read back from the screen: what a screenshot holds and what tests look at.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/graphics/color.h"

namespace engine {

struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // one 0xAARRGGBB word a pixel, rows from the top

  Color At(int x, int y) const;
  // Writes a PNG; false when the file cannot be written.
  bool WritePng(const std::filesystem::path& path) const;
};

}  // namespace engine
