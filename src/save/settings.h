// The options that outlive a game, as each screen holds them, and the order and seeds in which
// the loading screen, the main menu and the game screen read them from the settings file.
#pragma once

#include <optional>

#include "model/settings.h"

class SettingsStore;

// The interface scale that the options' slider offers; a stored scale outside it is brought to
// its nearer end, so that an edited file cannot make the menu too small or too large to use.
inline constexpr float kMinUiScale = 0.5f, kMaxUiScale = 1.5f;

// The interface scale for a screen this many pixels wide.
float UiScaleForScreenWidth(int width);

// The stored "uiScale", brought into the slider's range; none when it is missing or not a finite
// number.
std::optional<float> LoadUiScale(const SettingsStore& store);
// Reads "uiScale" into `field` as LoadUiScale finds it; without one, `seed` is written and kept.
void ReadUiScale(SettingsStore& store, float& field, float seed);

// The loading screen's three display tags (it reads the scale itself). On a first run the display
// stays in full screen, and that is stored.
void ReadLoadingScreenSettings(SettingsStore& store, Settings& settings);

// The menu's values before it reads anything.
Settings MenuSettings();
// What the menu reads when it starts, except the language, which it reads itself because a
// missing one is chosen from the system language.
void ReadMenuSettings(SettingsStore& store, Settings& settings);

// Everything the game screen reads when it is created, in its order.
void ReadGameScreenSettings(SettingsStore& store, Settings& settings, LifetimeTotals& totals);
