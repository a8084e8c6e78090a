#include "rules/turns/game_start.h"

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/founding.h"
#include "rules/turns/first_hordes.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/loaded_game.h"
#include "rules/turns/turn_counter.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_build.h"
#include "save/settings.h"

namespace {

void StartNewGame(GameManager& game) {
  StartTutorial(game);  // it shows the next-turn control in its time
  BuildNewGameMap(game);
  game.cues.Push(cue::Sound{std::string(sound::kMusicGame2)});
}

}  // namespace

void CreateGameScreen(GameManager& game, SettingsStore& settings) {
  ReadGameScreenSettings(settings, game.settings, game.totals);
  SetPossiblePlayerIDs(game);
}

GameStartResult StartGameScreen(GameManager& game, int isNewGameFlag) {
  GameStartResult result;
  if (isNewGameFlag == 1 || game.store == nullptr) {
    StartNewGame(game);
    return result;
  }
  result.isNewGame = false;
  DisableTutorial(game);
  const LoadResult loaded = BuildLoadGame(game, *game.store);
  if (!loaded.ok) {
    // A save that cannot be read would leave no game at all; the player gets a new one.
    result.isNewGame = true;
    result.loadFault = loaded.reason;
    game.ui.tutorial.skippedTutorial = false;
    StartNewGame(game);
    return result;
  }
  RefreshTurnCounter(game, game.world.turnCounter);
  ShowAndRefreshCharacterGroupInfo(game);
  return result;
}
