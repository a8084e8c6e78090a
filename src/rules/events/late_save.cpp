#include "rules/events/late_save.h"

#include "model/game_manager.h"
#include "save/save_file.h"

namespace {

constexpr auto kSaveDelay = engine::Seconds{0.2};

}  // namespace

void SaveLateGameFunction(GameManager& game) {
  game.routines.Start(&game, "SaveLateGame", SaveLateGame(game));
}

engine::Routine SaveLateGame(GameManager& game) {
  co_await engine::WaitRealSeconds{kSaveDelay};
  if (game.store) FullSave(game, *game.store);
}
