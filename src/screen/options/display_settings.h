// The display choices of the options: the resolutions offered, and applying the stored full-screen,
// resolution and vertical-sync choices to the window.
#pragma once

#include <array>
#include <optional>

#include "engine/app/app.h"

struct Settings;

inline constexpr std::array<engine::PixelSize, 7> kResolutions{{
    {1366, 768},
    {1440, 900},
    {1600, 900},
    {1680, 1050},
    {1920, 1080},
    {2560, 1440},
    {3840, 2160},
}};

// How far the map camera sees (half the height of the world shown) when a resolution is chosen in
// the game: more of the map on a taller screen.
inline constexpr std::array<float, 7> kCameraSizes{288, 337.5f, 337.5f, 393.75f, 405, 432, 432};

// The row of the resolution table for a stored choice; none outside it.
std::optional<engine::PixelSize> ResolutionFor(int choice);

// The resolution choice the video page marks, of the first `offered` rows: the stored choice while
// the screen is drawn at its size, else the offered row the screen is at, else -1 (none marked). A
// stored choice outside the offered rows is returned as it is, so the marks stay as they were.
int ShownResolutionChoice(int choice, engine::PixelSize screen, int offered);

// Full screen fills the display at its own size; a window takes the chosen resolution (a choice
// outside the table keeps the window's size). Vertical sync follows its choice.
void ApplyDisplaySettings(engine::App& app, const Settings& settings);
// The camera size for a chosen resolution; none outside the table.
std::optional<float> CameraSizeFor(int choice);
