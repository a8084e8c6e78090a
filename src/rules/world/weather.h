// The rain: once a turn it may be scheduled, start, go on or stop, and the screen steps through
// the lighter rain on its way to the level chosen. Heavy rain shortens the player's sight.
#pragma once

#include <chrono>

#include "model/weather.h"

struct GameManager;
struct MapGenerator;

// How long the screen shows each lighter level on its way up, and how long a rain sound fades in.
inline constexpr std::chrono::duration<double> kRainStep{1.5};
// How long a rain sound fades out when the rain stops.
inline constexpr std::chrono::duration<double> kRainStopFade{1.0};

RainLevel GetCurrentRainLevel(const MapGenerator& world);

// The turn's weather; the turn sequence calls it once, before the turn counter rises.
void CheckForRain(GameManager& game);

// Forces a level (the developer panel): 0 dry, 1 light, 2 medium, 3 heavy for 40 turns.
void SetRainingLevel(GameManager& game, int levelRain);

// Shows a level of rain, the lighter ones first, as a loaded game does for its saved rain. Any
// rain routine still running is cancelled, and heavier rain on show is hidden and faded out.
void StartRain(GameManager& game, RainLevel level);
// Hides the rain from the heaviest level shown down, cancelling any rain routine still running.
void StopRain(GameManager& game);
