/*
 * Writes the red console line saying that something needs power; the caller checks the power
 * first, since nothing here does.
 */
#include "texts/camp/camp_controls.h"

#include "texts/console/line_format.h"

namespace {

constexpr Text kRequiresPowerLine{"<color=#ff0002>Requires power to function</color>",
                                  "<color=#ff0002>Requiere electricidad para funcionar</color>",
                                  "<color=#ff0002>Requer eletricidade para funcionar</color>"};

}  // namespace

void SetMessageRequiresPower(GameManager& game) { console_line::Write(game, kRequiresPowerLine); }
