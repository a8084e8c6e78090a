// The short texts that float over a token after an attack: damage dealt, a miss, zombies killed.
#pragma once

#include <string>

#include "model/text.h"

std::string FloatingDamageText(Language language, int damage);
std::string FloatingKillText(Language language, int killed);
// Over the token that has just planted a mine.
std::string FloatingMinePlantedText(Language language);
