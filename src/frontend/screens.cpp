#include "frontend/screens.h"

#include <memory>
#include <string>

#include "frontend/application.h"
#include "frontend/game_exit.h"
#include "frontend/intro_curtain.h"
#include "frontend/loading_screen.h"
#include "frontend/menu_screen.h"
#include "frontend/saved_game.h"
#include "model/game_manager.h"
#include "rules/turns/game_start.h"
#include "rules/turns/turn_counter.h"
#include "rules/world/intro_cover.h"
#include "rules/world/map_queries.h"
#include "save/hand_over_flags.h"
#include "screen/game_screen.h"

namespace {

// The black curtain over the opening game screen plays the intro the start asked for; it lets
// presses through, and Space lifts it through the game's state.
void MountIntroCurtain(Application& application, GameScreen& screen) {
  auto curtain = std::make_shared<IntroCurtain*>(nullptr);
  screen.SetOverlayHooks(
      [&application, &screen, curtain] {
        GameManager& game = screen.Game();
        if (game.ui.intro == IntroKind::None || !game.ui.isIntroCurtainShown) return;
        auto& node = screen.Interface().Top().Add<IntroCurtain>(
            "introCurtain", application.routines, application.tweens,
            IntroHooks{.refreshTurnCounter = [&game](int turn) { RefreshTurnCounter(game, turn); },
                       .curtainLifted = [&game] { LiftIntroCurtain(game); }});
        node.SetBlocksPointer(false);
        *curtain = &node;
        const int language = static_cast<int>(game.language());
        if (game.ui.intro == IntroKind::NewGame) {
          node.SetInitialBlackFade(language);
        } else {
          node.SetInitialNotFirstTimeBlackFade(language, game.world.turnCounter,
                                               HasPlayerBuiltAnEncampment(game.world));
        }
      },
      [&screen, curtain] {
        if (*curtain && !screen.Game().ui.isIntroCurtainShown) (*curtain)->Lift();
      });
}

// Each game plays on seeds drawn from the run's, so that one seed and the same presses play the
// same games. The sounds have their own, so that turning them off leaves the game as it is.
void SeedGame(Application& application, GameManager& game) {
  game.random.Seed(application.random.NextSeed());
  game.soundRandom.Seed(application.random.NextSeed());
}

}  // namespace

void RegisterScreens(Application& application) {
  auto& app = application.app;
  app.RegisterScreen(std::string(kLoadingScreen),
                     [&application](engine::App&) { return std::make_unique<Loading>(application); });
  app.RegisterScreen(std::string(kMenuScreen),
                     [&application](engine::App&) { return std::make_unique<MainMenu>(application); });
  app.RegisterScreen(std::string(kGameScreen), [&application](engine::App& a) {
    auto screen = std::make_unique<GameScreen>(a, [&application](GameManager& game) {
      SeedGame(application, game);
      game.store = &application.store;
      CreateGameScreen(game, application.settingsStore);
      const GameStartResult started = StartGameScreen(
          game, application.store.LoadInt(kPreferencesFile, preference_tag::isNewGame).value_or(1));
      // A save that cannot be read is left as it is, and the menu says so.
      if (!started.loadFault.empty()) ReturnToMenuAfterFailedLoad(application);
    });
    MountIntroCurtain(application, *screen);
    // One exit for the screen: the options leave through it, and so does the ending cover, which
    // deletes the save of a lost game. It lives as long as the actions that hold it.
    auto exit =
        std::make_shared<GameExit>(application, screen->Game(), screen->Interface().Top(), ExitHooks{});
    exit->SetTexts();
    screen->SetExitActions(
        {.saveAndExit = [exit] { exit->PressSaveGame(); },
         .exitToMenu =
             [exit](std::function<void()> answeredNo) { exit->PressExitToMenu(std::move(answeredNo)); }});
    screen->SetEndingHooks([exit](GameManager&, ui::Node&) {
      return EndingPanelHooks{.backToMenu = [exit] { exit->PressBackToMenuFromEnding(); },
                              .tryAgain = [exit] { exit->PressTryAgain(); }};
    });
    return screen;
  });
}
