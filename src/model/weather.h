// The rain over the map, and what the screen shows and plays of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class RainLevel : std::int32_t { Dry = 0, Light = 1, Medium = 2, Heavy = 3 };

// One looping rain sound; its volume is already scaled by the ambient volume setting.
struct RainSound {
  bool playing = false;
  float volume = 0;
};

// The rain effects on the map and the rain icon. The rain routines change these and never the
// rain state itself, so the screen may step through the lighter rain on its way to a heavy one.
struct RainView {
  bool iconShown = false;
  RainLevel iconLevel = RainLevel::Light;  // which of the three icon pictures
  std::array<bool, 3> shown{};             // light, medium, heavy (the heavy one with its mist)
  std::array<RainSound, 3> sounds{};       // light, medium, heavy

  static constexpr std::size_t Slot(RainLevel level) { return static_cast<std::size_t>(level) - 1; }
  bool IsShown(RainLevel level) const { return shown[Slot(level)]; }
  RainSound& Sound(RainLevel level) { return sounds[Slot(level)]; }
};

struct Weather {
  RainLevel currentRainLevel = RainLevel::Dry;
  int turnsUntilRain = 0;  // while rain is scheduled
  int rainTurnsLeft = 0;
  bool willRain = false;
  RainView view;
};
