// The rain over the map.
#pragma once

#include <cstdint>

enum class RainLevel : std::int32_t { Dry = 0, Light = 1, Medium = 2, Heavy = 3 };

struct Weather {
  RainLevel currentRainLevel = RainLevel::Dry;
  int turnsUntilRain = 0;  // while rain is scheduled
  int rainTurnsLeft = 0;
  bool willRain = false;
};
