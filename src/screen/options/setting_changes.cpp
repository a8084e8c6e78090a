/*
 * Applies one changed option at a time. A setter stores the new value in the settings object,
 * saves it under its tag when a store is passed, and hands display choices on to the app. The
 * field has to be written first where the app step reads it back, as full screen and vsync do.
 * With a null store the change lives only in memory. The last functions turn values into slider
 * limits and label text.
 */
#include "screen/options/setting_changes.h"

#include <algorithm>

#include "engine/app/app.h"
#include "model/settings.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/options/display_settings.h"

namespace options {

void SetSwitch(bool& field, std::string_view tag, int pressed, engine::Store* files) {
  // The pressed index is inverted: 0, the first button, stores true, and every other index stores
  // false.
  field = pressed == 0;
  if (files) SettingsStore(*files).WriteBool(tag, field);
}

void SetLevel(float& field, std::string_view tag, float value, engine::Store* files) {
  field = value;
  if (files) SettingsStore(*files).WriteFloat(tag, value);
}

void SetFullScreen(Settings& settings, engine::App& app, int pressed, engine::Store* files) {
  SetSwitch(settings.isFullScreen, settings_tag::isFullScreen, pressed, files);
  ApplyDisplaySettings(app, settings);
}

void SetResolution(Settings& settings, engine::App& app, int choice, engine::Store* files) {
  settings.currentResolution = choice;
  // The chosen size holds in full screen too, stretched over the display.
  if (const auto size = ResolutionFor(choice)) {
    app.SetResolution(*size);
    app.SetFullScreen(settings.isFullScreen);
  }
  // An index with no table row leaves the window as it is, yet it is still stored and saved.
  if (files) SettingsStore(*files).WriteInt(settings_tag::currentResolution, choice);
}

void SetVSync(Settings& settings, engine::App& app, int pressed, engine::Store* files) {
  SetSwitch(settings.isVSync, settings_tag::isVSync, pressed, files);
  app.SetVsync(settings.isVSync);
}

void SetInterfaceScale(Settings& settings, engine::App& app, float value, engine::Store* files) {
  SetLevel(settings.uiScale, settings_tag::uiScale, value, files);
  app.SetInterfaceScale(value);
}

// A fitting scale below the minimum still gives the minimum, so the slider's range never turns
// inside out.
float LargestScale(const engine::App& app) { return std::clamp(app.FittingScale(), kMinScale, kMaxScale); }

// The cast drops the fraction: 0.758 becomes 75.8 and reads "75". The caller adds any percent
// sign.
std::string Percent(float value) { return std::to_string(static_cast<int>(value * 100)); }

std::string ResolutionLabel(int choice) {
  const auto size = ResolutionFor(choice);
  return size ? std::to_string(size->width) + " x " + std::to_string(size->height) : std::string();
}

}  // namespace options
