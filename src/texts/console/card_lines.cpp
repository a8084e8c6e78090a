/*
 * Writes the character card's one warning, that the survivor has no second weapon to change to, as
 * a fixed text with nothing to fill in.
 */
#include "texts/console/card_lines.h"

#include "texts/console/line_format.h"

using namespace console_line;

namespace {

constexpr Text kNoAlternativeWeapon{
    "<color=#ff0002>Survivor has no alternative weapon equipped.</color>",
    "<color=#ff0002>El superviviente no tiene un arma alternativa equipada.</color>",
    "<color=#ff0002>O sobrevivente não tem uma arma alternativa equipada.</color>"};

}  // namespace

void SetMessageNoAlternativeWeapon(GameManager& game) { Write(game, kNoAlternativeWeapon); }
