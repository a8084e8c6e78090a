// What the player is told while the game saves on the way out, and when the save fails.
#pragma once

#include "model/text.h"

struct GameManager;

namespace save_text {

inline constexpr Text kSavingGame{"Game is saving, please wait...", "Guardando la partida, espera...",
                                  "Salvando o jogo, aguarde..."};

}  // namespace save_text

// The save could not be written; the previous one is kept.
void SetMessageSaveFailed(GameManager& game);
