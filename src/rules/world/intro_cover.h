// The black curtain of the game screen's opening: which intro it plays and whether it still
// covers the map. The screen runs the intro's lines and lifts the curtain.
#pragma once

struct GameManager;

// A new map was built: the first infection is told.
void SetInitialBlackFade(GameManager& game);
// A saved game was continued: the day and the camp are told.
void SetInitialNotFirstTimeBlackFade(GameManager& game);
// The curtain is gone, at the end of the intro or when the player skips it.
void LiftIntroCurtain(GameManager& game);
