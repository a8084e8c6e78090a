// What a change on the options' pages does, the same from the menu and from the game: the choice
// goes into the settings, into the settings file when there is one, and, for the display's
// choices, to the window. Each panel adds its own click, refresh and side effects.
#pragma once

#include <string>
#include <string_view>

#include "save/settings.h"

struct Settings;
namespace engine {
class App;
class Store;
}  // namespace engine

namespace options {

inline constexpr float kSliderWidth = 400;
inline constexpr float kMinScale = kMinUiScale, kMaxScale = kMaxUiScale;
// The video page offers the first rows of the resolution table.
inline constexpr int kOfferedResolutions = 6;

// An on and off pair passes 0 for on and 1 for off.
void SetSwitch(bool& field, std::string_view tag, int pressed, engine::Store* files);
void SetLevel(float& field, std::string_view tag, float value, engine::Store* files);

void SetFullScreen(Settings& settings, engine::App& app, int pressed, engine::Store* files);
void SetResolution(Settings& settings, engine::App& app, int choice, engine::Store* files);
void SetVSync(Settings& settings, engine::App& app, int pressed, engine::Store* files);
void SetInterfaceScale(Settings& settings, engine::App& app, float value, engine::Store* files);
// The top of the scale slider: the scale past which the window would no longer hold the whole
// interface, within the slider's range, so that every step of the slider changes what is seen.
float LargestScale(const engine::App& app);

// A volume or a scale as its label shows it: hundredths, cut toward zero.
std::string Percent(float value);
// A row of the resolution table as its button names it, "1366 x 768".
std::string ResolutionLabel(int choice);

}  // namespace options
