/*
 * Turns a stored choice number into a row of the size tables, with both ends of the range checked
 * before the index is used, and applies the window settings to the app.
 */
#include "screen/options/display_settings.h"

#include "model/settings.h"

std::optional<engine::PixelSize> ResolutionFor(int choice) {
  if (choice < 0 || choice >= static_cast<int>(kResolutions.size())) return std::nullopt;
  return kResolutions[static_cast<std::size_t>(choice)];
}

std::optional<float> CameraSizeFor(int choice) {
  if (choice < 0 || choice >= static_cast<int>(kCameraSizes.size())) return std::nullopt;
  return kCameraSizes[static_cast<std::size_t>(choice)];
}

int ShownResolutionChoice(int choice, engine::PixelSize screen, int offered) {
  if (choice < 0 || choice >= offered) return choice;
  if (ResolutionFor(choice) == screen) return choice;
  // Choice 4 with 7 rows offered and a screen of 2560 by 1440 gives 5; with only 5 rows offered it
  // gives -1.
  for (int i = 0; i < offered; ++i) {
    if (ResolutionFor(i) == screen) return i;
  }
  return -1;
}

void ApplyDisplaySettings(engine::App& app, const Settings& settings) {
  if (!settings.isFullScreen) {
    if (const auto size = ResolutionFor(settings.currentResolution)) app.SetResolution(*size);
  }
  app.SetFullScreen(settings.isFullScreen);
  app.SetVsync(settings.isVSync);
}
