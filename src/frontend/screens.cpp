#include "frontend/screens.h"

#include <memory>
#include <string>

#include "frontend/application.h"
#include "frontend/loading_screen.h"
#include "frontend/menu_screen.h"
#include "rules/world/map_build.h"
#include "screen/game_screen.h"

void RegisterScreens(Application& application) {
  auto& app = application.app;
  app.RegisterScreen(std::string(kLoadingScreen),
                     [&application](engine::App&) { return std::make_unique<Loading>(application); });
  app.RegisterScreen(std::string(kMenuScreen),
                     [&application](engine::App&) { return std::make_unique<MainMenu>(application); });
  app.RegisterScreen(std::string(kGameScreen), [](engine::App& a) {
    return std::make_unique<GameScreen>(a, [](GameManager& game) { BuildGrid(game); });
  });
}
