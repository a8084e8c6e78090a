#include "rules/events/late_save.h"

#include "model/game_manager.h"
#include "save/save_file.h"

namespace {

constexpr auto kSaveDelay = engine::Seconds{0.2};
// The same owner and name as the save after an event answer, so that only one is ever waiting.
constexpr const char* kSaveRoutine = "SaveLateGame";

}  // namespace

void SaveLateGameFunction(GameManager& game) {
  game.routines.Stop(&game.event, kSaveRoutine);
  game.routines.Start(&game.event, kSaveRoutine, SaveLateGame(game));
}

engine::Routine SaveLateGame(GameManager& game) {
  co_await engine::WaitRealSeconds{kSaveDelay};
  if (game.store) FullSave(game, *game.store);
}
