// The line over the map that counts down the turns until the camp is founded by force.
#pragma once

#include <string>

#include "model/text.h"

inline constexpr Text kCampCountdown{"The encampment will be built in: {} Turns",
                                     "El campamento se construirá en: {} Turnos",
                                     "O acampamento será construído em: {} Turnos"};

std::string CampCountdownLine(Language language, int turnsLeft);
