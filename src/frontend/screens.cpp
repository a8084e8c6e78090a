#include "frontend/screens.h"

#include <memory>
#include <string>

#include "frontend/application.h"
#include "frontend/game_exit.h"
#include "frontend/loading_screen.h"
#include "frontend/menu_screen.h"
#include "model/game_manager.h"
#include "rules/turns/game_start.h"
#include "save/hand_over_flags.h"
#include "screen/game_screen.h"

void RegisterScreens(Application& application) {
  auto& app = application.app;
  app.RegisterScreen(std::string(kLoadingScreen),
                     [&application](engine::App&) { return std::make_unique<Loading>(application); });
  app.RegisterScreen(std::string(kMenuScreen),
                     [&application](engine::App&) { return std::make_unique<MainMenu>(application); });
  app.RegisterScreen(std::string(kGameScreen), [&application](engine::App& a) {
    auto screen = std::make_unique<GameScreen>(a, [&application](GameManager& game) {
      game.store = &application.store;
      CreateGameScreen(game, application.settingsStore);
      StartGameScreen(game,
                      application.store.LoadInt(kPreferencesFile, preference_tag::isNewGame).value_or(1));
    });
    // One exit for the screen: the options leave through it, and so does the ending cover, which
    // deletes the save of a lost game. It lives as long as the actions that hold it.
    auto exit =
        std::make_shared<GameExit>(application, screen->Game(), screen->Interface().Top(), ExitHooks{});
    exit->SetTexts();
    screen->SetExitActions({.saveAndExit = [exit] { exit->PressSaveGame(); },
                            .exitToMenu = [exit] { exit->PressExitToMenu(); }});
    screen->SetEndingHooks([exit](GameManager&, ui::Node&) {
      return EndingPanelHooks{.backToMenu = [exit] { exit->PressBackToMenuFromEnding(); },
                              .tryAgain = [exit] { exit->PressTryAgain(); }};
    });
    return screen;
  });
}
