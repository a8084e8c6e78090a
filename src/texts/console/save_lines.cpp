/*
 * Writes the red notice that a save failed, in the current language; it neither saves nor checks
 * anything, so the caller detects the failure.
 */
#include "texts/console/save_lines.h"

#include "texts/console/line_format.h"

namespace {

constexpr Text kSaveFailed{
    "<color=#ff0002>The game could not be saved. The last save is kept.</color>",
    "<color=#ff0002>No se pudo guardar la partida. Se conserva la última.</color>",
    "<color=#ff0002>Não foi possível salvar o jogo. O último salvamento foi mantido.</color>"};

}  // namespace

void SetMessageSaveFailed(GameManager& game) { console_line::Write(game, kSaveFailed); }
