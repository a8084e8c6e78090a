// Every screen of the game, by the name it is loaded with.
#pragma once

#include <string_view>

class Application;

inline constexpr std::string_view kLoadingScreen = "loading";
inline constexpr std::string_view kMenuScreen = "menu";
inline constexpr std::string_view kGameScreen = "gameplay";

void RegisterScreens(Application& application);
