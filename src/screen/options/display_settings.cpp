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

void ApplyDisplaySettings(engine::App& app, const Settings& settings) {
  if (!settings.isFullScreen) {
    if (const auto size = ResolutionFor(settings.currentResolution)) app.SetResolution(*size);
  }
  app.SetFullScreen(settings.isFullScreen);
  app.SetVsync(settings.isVSync);
}
