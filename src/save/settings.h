// The options that outlive a game, as each screen holds them, and the order and seeds in which
// the loading screen, the main menu and the game screen read them from the settings file.
#pragma once

#include "model/settings.h"

class SettingsStore;

// The interface scale that the options' slider offers; a stored scale outside it is brought to
// its nearer end, so that an edited file cannot make the menu too small or too large to use.
inline constexpr float kMinUiScale = 0.5f, kMaxUiScale = 1.5f;

// The interface scale for a screen this many pixels wide.
float UiScaleForScreenWidth(int width);

// Reads "uiScale" into `field`, brought into the slider's range; a missing scale, or one that is
// not a finite number, gets `seed` written and kept.
void ReadUiScale(SettingsStore& store, float& field, float seed);

// The loading screen's four tags. A missing scale is chosen from the screen width and kept; on a
// first run the display stays in full screen, and that is stored.
void ReadLoadingScreenSettings(SettingsStore& store, Settings& settings, int screenWidth);

// The menu's values before it reads anything.
Settings MenuSettings();
// What the menu reads when it starts, except the language, which it reads itself because a
// missing one is chosen from the system language.
void ReadMenuSettings(SettingsStore& store, Settings& settings);

// Everything the game screen reads when it is created, in its order.
void ReadGameScreenSettings(SettingsStore& store, Settings& settings, LifetimeTotals& totals);
