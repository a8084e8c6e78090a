/*
 * Fills the chosen language's countdown pattern with the turns left; the pattern is picked at run
 * time, hence fmt::runtime.
 */
#include "texts/hud/camp_countdown.h"

#include <fmt/format.h>

std::string CampCountdownLine(Language language, int turnsLeft) {
  return fmt::format(fmt::runtime(kCampCountdown.In(language)), turnsLeft);
}
