/*
 * Keeps the state of the opening in the UI data: starting an intro sets its kind and the curtain
 * together, and lifting changes the curtain alone.
 */
#include "rules/world/intro_cover.h"

#include "model/game_manager.h"

namespace {

void StartIntro(GameManager& game, IntroKind kind) {
  game.ui.intro = kind;
  game.ui.isIntroCurtainShown = true;
}

}  // namespace

void SetInitialBlackFade(GameManager& game) { StartIntro(game, IntroKind::NewGame); }

void SetInitialNotFirstTimeBlackFade(GameManager& game) { StartIntro(game, IntroKind::ContinuedGame); }

void LiftIntroCurtain(GameManager& game) { game.ui.isIntroCurtainShown = false; }
